/*
 * Shows the dashboard customer's cheques in a grid. Each activation makes a new connection and
 * calls GetData, which takes the customer's code from the enclosing DashboardHost, loads the rows
 * through ChequeRows and replaces the grid's texts.
 */
#include "receipts/ChequeTrans.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "customers/DashboardHost.h"
#include "platform/ViewRegistry.h"
#include "receipts/ChequeRows.h"
#include "receipts/PartiesGrid.h"

#include <QVBoxLayout>

ChequeTrans::ChequeTrans(QWidget *parent) : View(parent) {
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 8, 0, 8);
    partiesGrid = new PartiesGrid({QStringLiteral("#"), QStringLiteral("البنك"), QStringLiteral("الحساب"),
                                   QStringLiteral("الفرع"), QStringLiteral("رقم الشيك"), QStringLiteral("المبلغ"),
                                   QStringLiteral("الاستحقاق"), QStringLiteral("التاريخ")},
                                  content());
    layout->addWidget(partiesGrid);
}

// Defined here, where Sql::OwnConnection is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
ChequeTrans::~ChequeTrans() = default;

void ChequeTrans::viewActivate() {
    m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    GetData();
}

void ChequeTrans::GetData() {
    // Until the first activation there is no connection, and a call does nothing.
    if (!m_db) return;
    const DashboardHost *host = DashboardHost::of(this);
    if (!host) return;  // outside a dashboard there is no customer to show
    const auto rows = ChequeRows::load(*m_db, host->customerCode());
    if (!rows) return;
    QList<QStringList> texts;
    texts.reserve(rows->size());
    // The cells must keep the order of the eight captions given in the constructor.
    for (const WsItem &w : *rows)
        texts << QStringList{QString::number(w.Psts), w.BankCode, w.BankAccount, w.bankBranch, w.CheqNo,
                             TextGridModel::cellText(w.Amount), w.DueDate, w.dat};
    partiesGrid->rows()->setRows(std::move(texts));
}

VX_REGISTER_VIEW(ChequeTrans, "ChequeTrans")
