/*
 * Puts a keypad on a Calculator and carries its results to a field through a reader and a writer.
 * The field is read once, in the constructor; after that digit and point keys write through, while
 * typing and the clear key change just the entry until OK. okKey and cancelKey both write a final
 * text and emit finished, on which open closes the callout.
 */
#include "entry/CalculatorPad.h"

#include "platform/Callout.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CalculatorPad::CalculatorPad(Reader read, Writer write, std::function<void()> stored,
                             int decimals, QWidget *parent)
    : QWidget(parent), m_calc(decimals), m_read(std::move(read)), m_write(std::move(write)),
      m_stored(std::move(stored)), m_entry(new QLineEdit(this)) {
    setObjectName(QStringLiteral("Calculator"));
    // Digits read left to right as on every keypad, whatever the screen's direction.
    setLayoutDirection(Qt::LeftToRight);
    // Uses m_read, since the parameter read has been moved from. Without a reader the entry starts
    // empty, which OK takes as 0.
    m_calc.open(m_read ? m_read() : QString());
    m_entry->setObjectName(QStringLiteral("TxNumbers"));
    m_entry->setText(m_calc.entry());
    m_entry->setAlignment(Qt::AlignRight);
    m_entry->setMinimumHeight(56);
    connect(m_entry, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_calc.setEntry(t);
        // setText does not emit textEdited, so this cannot loop. It is skipped when the limit cut
        // nothing, as setText would move the cursor to the end.
        if (m_entry->text() != m_calc.entry()) m_entry->setText(m_calc.entry());
    });

    auto *grid = new QGridLayout;
    grid->setSpacing(8);
    auto makeKey = [&](const QString &text, const QString &name, int row, int col) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setMinimumSize(96, 72);
        // A click leaves the keyboard focus where it is, so typing into the entry can go on.
        b->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(b, row, col);
        return b;
    };
    // Column by column: 1 4 7 . | 2 5 8 0 | 3 6 9, then clear, OK and cancel.
    const QString columns[3] = {QStringLiteral("147."), QStringLiteral("2580"), QStringLiteral("369")};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < columns[c].size(); ++r) {
            // The character's place in the string is its grid row: "147." puts the point in row 3,
            // column 0.
            const QChar k = columns[c].at(r);
            const QString name = k == QLatin1Char('.') ? QStringLiteral("KeyPoint") : QStringLiteral("Key") + k;
            connect(makeKey(QString(k), name, r, c), &QPushButton::clicked, this, [this, k] { key(k); });
        }
    connect(makeKey(QStringLiteral("مسح"), QStringLiteral("CmdClear"), 3, 2), &QPushButton::clicked, this,
            [this] {
                m_calc.clear();
                m_entry->setText(m_calc.entry());
            });
    connect(makeKey(QStringLiteral("موافق"), QStringLiteral("CmdOk"), 4, 0), &QPushButton::clicked, this,
            &CalculatorPad::okKey);
    QPushButton *cancel = makeKey(QStringLiteral("إلغاء"), QStringLiteral("CmdCancel"), 4, 1);
    grid->addWidget(cancel, 4, 1, 1, 2);
    connect(cancel, &QPushButton::clicked, this, &CalculatorPad::cancelKey);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_entry);
    layout->addLayout(grid);
}

// The text is written as keyed, not normalised: "5." reaches the field as it is, and OK later
// makes it "5".
void CalculatorPad::key(QChar k) {
    const QString shown = m_calc.press(k);
    m_entry->setText(shown);
    // Typed text that is no keypad value stays in the entry; it never reaches the field.
    if (m_write && Calculator::keyed(shown, m_calc.decimals())) m_write(shown);
}

void CalculatorPad::okKey() {
    // ok resets the entry but keeps the original text, so cancelKey can still restore it.
    const std::optional<QString> taken = m_calc.ok();
    if (!taken) {
        cancelKey();  // typed text that is no keypad value: nothing of it is taken
        return;
    }
    const QString text = *taken;
    m_entry->setText(m_calc.entry());
    // The field is written before m_stored runs, so a callback that reads the field finds the new
    // value.
    if (m_write) m_write(text);
    if (m_stored) m_stored();
    emit finished();
}

void CalculatorPad::cancelKey() {
    const QString before = m_calc.cancel();
    m_entry->setText(m_calc.entry());
    if (m_write) m_write(before);
    emit finished();
}

Callout *CalculatorPad::open(QWidget *anchor, Reader read, Writer write,
                             std::function<void()> stored, int decimals) {
    auto *callout = new Callout(anchor);
    auto *pad = new CalculatorPad(std::move(read), std::move(write), std::move(stored), decimals);
    callout->setContent(pad);
    connect(pad, &CalculatorPad::finished, callout, [callout] { callout->closeWith(); });
    callout->openAnchored();
    return callout;
}

Callout *CalculatorPad::openOn(QWidget *field, std::function<void()> stored, int decimals) {
    // The field may be destroyed while the keypad is open; the QPointer then turns null, reading
    // gives an empty text and writing does nothing.
    QPointer<QWidget> f(field);
    return open(
        field, [f] { return f ? f->property("text").toString() : QString(); },
        [f](const QString &t) {
            if (f) f->setProperty("text", t);
        },
        std::move(stored), decimals);
}
