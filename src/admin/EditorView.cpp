/*
 * Gives the editors their shared frame: a code label in a scrolling form, a save button, a message
 * label and a database connection. A derived class can build lists with makeList(), fill them with
 * setRows() and query through db(). viewActivate() drops the old connection before it calls
 * FillCategoies(), so whatever that loads through db() comes from a new one.
 */
#include "admin/EditorView.h"

#include "core/Connection.h"
#include "core/Sql.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QStandardItemModel>

EditorView::EditorView() {
    auto *root = new QHBoxLayout(content());
    root->setContentsMargins(24, 18, 24, 18);
    root->setSpacing(24);
    // The form scrolls by finger where its rows are more than the screen's height.
    auto *scroll = new QScrollArea(content());
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    QScroller::grabGesture(scroll->viewport(), QScroller::LeftMouseButtonGesture);
    auto *page = new QWidget(scroll);
    m_form = new QFormLayout(page);
    scroll->setWidget(page);
    TxtCode = new QLabel(content());
    TxtCode->setObjectName(QStringLiteral("TxtCode"));
    m_form->addRow(QStringLiteral("الرمز"), TxtCode);
    // The button and the message label are only created here; placing them in a layout is left to
    // the derived class.
    CmdSave = new QPushButton(QStringLiteral("حفظ"), content());
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    CmdSave->setMinimumHeight(56);
    m_message = new QLabel(content());
    m_message->setObjectName(QStringLiteral("LblMessage"));
    m_message->setStyleSheet(QStringLiteral("color: #b3261e;"));
    root->addWidget(scroll, 2);
}

EditorView::~EditorView() = default;

// Opens the connection on first use. The reference holds only until the next activation, which
// destroys the object.
const Sql::OwnConnection &EditorView::db() {
    if (!m_db) m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    return *m_db;
}

QListView *EditorView::makeList(const char *name) {
    auto *list = new QListView(content());
    list->setObjectName(QLatin1String(name));
    list->setModel(new QStandardItemModel(list));
    list->setUniformItemSizes(true);
    QScroller::grabGesture(list->viewport(), QScroller::LeftMouseButtonGesture);
    return list;
}

// The cast is valid only for a list from makeList(), which gives it this model type. The code is
// also stored under Qt::UserRole, so it can be read back without splitting the label.
void EditorView::setRows(QListView *list, const QList<WsItem> &rows) {
    auto *model = static_cast<QStandardItemModel *>(list->model());
    model->clear();
    for (const WsItem &w : rows) {
        auto *item = new QStandardItem(w.Code + QStringLiteral("  ") + w.Name);
        item->setData(w.Code, Qt::UserRole);
        model->appendRow(item);
    }
}

void EditorView::tell(const QString &text) { m_message->setText(text); }

void EditorView::viewActivate() {
    m_db.reset();  // a connection of its own at each activation
    FillCategoies();
}
