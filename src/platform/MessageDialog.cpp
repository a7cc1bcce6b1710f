/*
 * Builds a box from an optional title, a scrolling message and up to two keys, then sizes and
 * places it when it is shown. The constructor only makes the widgets; showEvent calls fit, which
 * needs their finished layout to measure. A pressed key stores itself in m_clicked and closes the
 * box, so whoever listens for the close can ask which key it was.
 */
#include "platform/MessageDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

namespace {
constexpr int BoxWidth = 560;
constexpr int Margin = 40;  // kept free around the box on every side
}  // namespace

MessageDialog::MessageDialog(QWidget *owner, const QString &title, const QString &message, const QString &yes,
                             const QString &no)
    : QDialog(owner), m_message(new QLabel(message)) {
    setObjectName(QStringLiteral("MessageDialog"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    if (!title.isEmpty()) {
        auto *head = new QLabel(title);
        head->setObjectName(QStringLiteral("MessageTitle"));
        head->setTextFormat(Qt::PlainText);
        head->setWordWrap(true);
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
        layout->addWidget(head);
    }
    m_message->setObjectName(QStringLiteral("MessageText"));
    // Left to itself, QLabel guesses the format and would render a message that looks like HTML.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("MessageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_message);
    QScroller::grabGesture(scroll->viewport(), QScroller::LeftMouseButtonGesture);
    layout->addWidget(scroll, 1);
    auto *keys = new QHBoxLayout;
    keys->addStretch();
    for (const QString &caption : {yes, no}) {
        if (caption.isEmpty()) continue;
        auto *key = new QPushButton(caption);
        key->setMinimumSize(120, 56);
        // The key is stored before accept(), because accept() emits finished and its listeners
        // read clickedButton(). Both keys accept, so the dialog's result code does not tell yes
        // from no.
        connect(key, &QPushButton::clicked, this, [this, key] {
            m_clicked = key;
            accept();
        });
        keys->addWidget(key);
        m_buttons << key;
    }
    layout->addLayout(keys);
}

QString MessageDialog::message() const { return m_message->text(); }

void MessageDialog::showEvent(QShowEvent *event) {
    fit();
    QDialog::showEvent(event);
}

void MessageDialog::fit() {
    // The room is the owner's window (the tablet's whole screen), else the screen.
    QRect room;
    if (QWidget *w = parentWidget() ? parentWidget()->window() : nullptr)
        room = QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    else if (QScreen *s = screen())
        room = s->availableGeometry();
    // A room 1000 wide gives 560, one 400 wide gives 320, and one 250 wide gives 200, where the
    // floor wins over the margins.
    const int width = qMin(BoxWidth, qMax(200, room.width() - 2 * Margin));
    auto *scroll = findChild<QScrollArea *>(QStringLiteral("MessageScroll"));
    const QMargins m = layout()->contentsMargins();
    const int textWidth = width - m.left() - m.right() - 4;
    const int textHeight = m_message->heightForWidth(textWidth);
    const int others = layout()->sizeHint().height() - scroll->sizeHint().height();
    // With a room 800 high and 120 taken by the rest, at most 600 is left: a text of 900 scrolls,
    // while one of 200 gets just its own height.
    const int most = qMax(80, room.height() - 2 * Margin - others);
    scroll->setFixedHeight(qMin(textHeight, most) + 2);
    // The layout's hint is read again here, since the scroll area's new height has changed it.
    setFixedSize(width, layout()->sizeHint().height());
    if (!room.isEmpty()) move(room.center() - QPoint(this->width() / 2, height() / 2));
}
