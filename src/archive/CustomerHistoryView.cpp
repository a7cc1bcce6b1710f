/*
 * Shows the orders of the dashboard's customer and passes a tapped one to the detail tab.
 * Activation opens a connection, empties the grid and calls Display, which reads through
 * CustomerHistory and hands the result to showRows. That method keeps m_rows and the grid's texts
 * in the same order, and touchRow relies on this to turn a grid row back into a document.
 */
#include "archive/CustomerHistoryView.h"

#include "archive/CustomerHistory.h"
#include "archive/CustomerHistoryHost.h"
#include "core/Connection.h"
#include "core/DocumentKinds.h"
#include "core/Sql.h"
#include "customers/DashboardHost.h"
#include "platform/ActionBar.h"
#include "platform/TabbedNavigator.h"
#include "platform/TapLabel.h"
#include "platform/ViewRegistry.h"
#include "receipts/PartiesGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

CustomerHistoryView::CustomerHistoryView(QWidget *parent) : View(parent) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(QStringLiteral("أرشيف الطلبيات"));
    actionBar()->hide();  // the heading below names the list
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(20, 12, 20, 12);
    LblCustomer1 = new TapLabel(QStringLiteral("طلبيات الزبون"), content());
    LblCustomer1->setObjectName(QStringLiteral("LblCustomer1"));
    LblCustomer1->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: #0b5e7e;"));
    layout->addWidget(LblCustomer1);
    partiesGrid = new PartiesGrid({QStringLiteral("الرقم"), QStringLiteral("التاريخ"), QStringLiteral("المجموع"),
                                   QStringLiteral("ملاحظات")},
                                  content());
    partiesGrid->verticalHeader()->setDefaultSectionSize(56);
    connect(partiesGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) { touchRow(index.row()); });
    layout->addWidget(partiesGrid, 1);
}

CustomerHistoryView::~CustomerHistoryView() = default;

void CustomerHistoryView::viewActivate() {
    m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    // Display leaves the grid alone when its read fails, so clearing first keeps the previous
    // customer's orders from staying on show.
    showRows({});
    // Always orders, whatever LblType holds; the detail receives LblType itself.
    if (const DashboardHost *dashboard = DashboardHost::of(this))
        Display(dashboard->customerCode(), typeLetter(DocumentType::Order));
}

void CustomerHistoryView::Display(double code, const QString &type) {
    // The connection exists only from the first activation on; an earlier call does nothing.
    if (!m_db) return;
    if (auto rows = CustomerHistory::read(*m_db, code, type)) showRows(std::move(*rows));
}

void CustomerHistoryView::showRows(QList<DayListRow> rows) {
    // The rows are stored before their texts are built from them, so row 2 of the grid is
    // m_rows.at(2). Sorting or filtering the grid alone would make a tap pick another document.
    m_rows = std::move(rows);
    QList<QStringList> texts;
    texts.reserve(m_rows.size());
    for (const DayListRow &r : m_rows)
        texts << QStringList{TextGridModel::cellText(r.Code), r.Dat, TextGridModel::cellText(r.Total), r.Remarks};
    partiesGrid->rows()->setRows(std::move(texts));
}

void CustomerHistoryView::touchRow(int row) {
    if (row < 0 || row >= m_rows.size()) return;
    CustomerHistoryHost *host = CustomerHistoryHost::of(this);
    const DashboardHost *dashboard = DashboardHost::of(this);
    // Both hosts are needed: the history takes the choice, the dashboard supplies the type.
    if (!host || !dashboard) return;
    // The labels are filled before the tab changes, because the detail reads the order they name
    // when it is activated.
    host->TxtCode()->setText(TextGridModel::cellText(m_rows.at(row).Code));
    host->TxtType()->setText(dashboard->documentType());
    host->TabV()->setSelectedIndex(CustomerHistoryHost::DetailTab);
}

VX_REGISTER_VIEW(CustomerHistoryView, "CustomerHistoryView")
