/*
 * Builds one touch screen that serves every member of DayLists: the member chosen by the kind
 * gives the heading, the columns, the type letter and the detail tab. Each load reads rows through
 * DayLists::read over the view's own connection and puts them into the table model, from which the
 * table draws. Activation, the day arrows and the approved-orders button all end in load. A
 * touched row leaves its code and type in the archive host's fields before the detail tab is
 * selected, because the stock detail reads them from there when it activates.
 */
#include "archive/DayListView.h"

#include "archive/ArchiveHost.h"
#include "archive/DayListModel.h"
#include "core/Connection.h"
#include "platform/CaptionHeaderRenderer.h"
#include "platform/TabbedNavigator.h"
#include "platform/TapLabel.h"
#include "platform/ViewRegistry.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScroller>
#include <QTableView>

namespace {

// Only the total's caption depends on the kind: receipts call it an amount, the other lists a sum.
// The empty return after the switch answers a value outside the enum.
QString caption(DayLists::Column c, DayLists::Kind kind) {
    switch (c) {
    case DayLists::Column::Code: return QStringLiteral("الرقم");
    case DayLists::Column::Name: return QStringLiteral("الزبون");
    case DayLists::Column::Dat: return QStringLiteral("التاريخ");
    case DayLists::Column::Total: return kind == DayLists::Kind::Receipts ? QStringLiteral("المبلغ") : QStringLiteral("المجموع");
    case DayLists::Column::Remarks: return QStringLiteral("ملاحظات");
    }
    return {};
}

QString heading(DayLists::Kind kind) {
    switch (kind) {
    case DayLists::Kind::Orders: return QStringLiteral("طلبيات اليوم");
    case DayLists::Kind::Receipts: return QStringLiteral("سندات القبض");
    case DayLists::Kind::Returns: return QStringLiteral("المرتجعات");
    case DayLists::Kind::Visits: return QStringLiteral("الزيارات");
    case DayLists::Kind::Approved: return QStringLiteral("الطلبيات المصدقة");
    case DayLists::Kind::Invoices: return QStringLiteral("فواتير المبيعات");
    }
    return {};
}

QPushButton *arrow(const QString &text, const QString &name, QWidget *parent) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setMinimumSize(72, 56);
    b->setStyleSheet(QStringLiteral("font-size: 20pt;"));
    return b;
}

}  // namespace

// The member is a reference into the static list of DayLists, so it stays valid for the life of
// the program. No rows are read here: the connection is opened on the first activation, and until
// then load returns at once.
DayListView::DayListView(DayLists::Kind kind, QWidget *parent)
    : View(parent), m_member(DayLists::member(kind)), m_model(new DayListModel(m_member.columns, this)) {
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(20, 12, 20, 12);
    auto *top = new QHBoxLayout;
    LblCustomer1 = new TapLabel(heading(kind), content());
    LblCustomer1->setObjectName(QStringLiteral("LblCustomer1"));
    LblCustomer1->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: #0b5e7e;"));
    // The host is looked up at the tap, not while the view is being built, so a view outside an
    // archive host simply ignores the tap.
    connect(LblCustomer1, &TapLabel::tapped, this, [this] {
        if (ArchiveHost *host = ArchiveHost::of(this)) host->Back();
    });
    top->addWidget(LblCustomer1, 1);
    top->addWidget(new QLabel(QStringLiteral("اليوم"), content()));
    // Right to left, the earlier day stands on the right.
    QPushButton *previous = arrow(QStringLiteral("→"), QStringLiteral("CmdPreviousDay"), content());
    TxtDate = new QDateEdit(QDate::currentDate(), content());
    TxtDate->setObjectName(QStringLiteral("TxtDate"));
    TxtDate->setCalendarPopup(true);
    // Set before the format: right to left, the edit would lay the date out year first.
    TxtDate->setLayoutDirection(Qt::LeftToRight);
    TxtDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    TxtDate->setMinimumSize(200, 56);
    QPushButton *next = arrow(QStringLiteral("←"), QStringLiteral("CmdNextDay"), content());
    connect(previous, &QPushButton::clicked, this, &DayListView::previousDay);
    connect(next, &QPushButton::clicked, this, &DayListView::nextDay);
    top->addWidget(previous);
    top->addWidget(TxtDate);
    top->addWidget(next);
    if (kind == DayLists::Kind::Approved) {
        auto *all = new QPushButton(QStringLiteral("كل الطلبيات المصدقة"), content());
        all->setObjectName(QStringLiteral("CmdAllApproved"));
        all->setMinimumHeight(56);
        connect(all, &QPushButton::clicked, this, &DayListView::showAllApproved);
        top->addWidget(all);
    }
    layout->addLayout(top);

    m_list = new QTableView(content());
    m_list->setObjectName(m_member.grid ? QStringLiteral("partiesGrid") : QStringLiteral("Lst"));
    m_list->setModel(m_model);
    QStringList captions;
    // Captions go by position, so they are built from the same column list, in the same order,
    // that the model was given.
    for (DayLists::Column c : m_member.columns) captions << caption(c, kind);
    CaptionHeaderRenderer::install(m_list, captions)->setSectionResizeMode(QHeaderView::Stretch);
    m_list->horizontalHeader()->setMinimumHeight(48);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(56);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAlternatingRowColors(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A drag with the left button, or a finger that acts as one, scrolls the list. Per-pixel
    // scrolling above lets it glide instead of jumping by whole 56-pixel rows.
    QScroller::grabGesture(m_list->viewport(), QScroller::LeftMouseButtonGesture);
    connect(m_list, &QTableView::clicked, this, [this](const QModelIndex &index) { touchRow(index.row()); });
    layout->addWidget(m_list, 1);
}

DayListView::~DayListView() = default;

const QList<DayListRow> &DayListView::rows() const { return m_model->rows(); }

void DayListView::viewActivate() {
    // The connection is opened once and kept for later activations, while the rows are read again
    // each time. Coming back to the approved list therefore also ends the showing of all approved
    // orders.
    if (!m_db) m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    Display();
}

void DayListView::Display() { load(false); }

void DayListView::showAllApproved() { load(true); }

void DayListView::load(bool allApproved) {
    // Rows are read into a local list and reach the model only when the read succeeds. After a
    // failed query the table keeps what it showed before.
    if (!m_db) return;
    QList<DayListRow> rows;
    if (DayLists::read(*m_db, m_member.kind, TxtDate->date(), &rows, allApproved)) m_model->setRows(std::move(rows));
}

void DayListView::previousDay() {
    // The step is taken from the date in the edit, not from today, and crosses month ends: from 1
    // February it gives 31 January. The approved list ignores the day, so there an arrow only
    // reloads it.
    TxtDate->setDate(TxtDate->date().addDays(-1));
    Display();
}

void DayListView::nextDay() {
    TxtDate->setDate(TxtDate->date().addDays(1));
    Display();
}

// The row number can index rows() directly because the table shows the model without a sorting
// proxy between them. Visits have detail tab -1 and stop at the first check. A touch on an order
// with code 17 writes "17" and "O" to the host and selects tab 4; a receipt writes "P" and selects
// tab 5. The tab must be selected last, or the detail would read the previous document's code and
// type.
void DayListView::touchRow(int row) {
    if (m_member.detailTab < 0 || row < 0 || row >= rows().size()) return;
    ArchiveHost *host = ArchiveHost::of(this);
    if (!host) return;
    host->TxtCode()->setText(DayListModel::numberText(rows().at(row).Code));
    host->TxtType()->setText(m_member.type);
    if (TabbedNavigator *tabs = host->TabV()) tabs->setSelectedIndex(m_member.detailTab);
}

namespace {
// The initialiser runs during static initialisation and adds one factory per member. members()
// builds its list on the first call, so the order in which source files are initialised does not
// matter. Each factory captures the kind by value, as it outlives the loop.
[[maybe_unused]] const bool vx_registered_DayLists = [] {
    for (const DayLists::Member &m : DayLists::members()) {
        const DayLists::Kind kind = m.kind;
        ViewRegistry::add(m.view, [kind] { return static_cast<View *>(new DayListView(kind)); });
    }
    return true;
}();
}  // namespace
