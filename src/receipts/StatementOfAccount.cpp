/*
 * Shows one customer's statement in a grid. creationComplete() puts the name into the title;
 * viewActivate() opens a connection and has GetData() load the ledger and replace the grid's rows
 * with its texts.
 */
#include "receipts/StatementOfAccount.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/records/Stored.h"
#include "platform/ViewRegistry.h"
#include "receipts/PartiesGrid.h"
#include "receipts/StatementLedger.h"
#include "receipts/StatementScreen.h"

StatementOfAccount::StatementOfAccount(QWidget *parent) : View(parent) {
    partiesGrid = StatementScreen::setUp(this, QStringLiteral("كشف حساب"),
                                         {QStringLiteral("التاريخ"), QStringLiteral("رقم الحركة"), QStringLiteral("النوع"),
                                          QStringLiteral("مدين"), QStringLiteral("دائن"), QStringLiteral("الرصيد")});
}

// Defined here because the unique_ptr member needs Sql::OwnConnection as a complete type to delete
// it, and the header only declares it.
StatementOfAccount::~StatementOfAccount() = default;

void StatementOfAccount::creationComplete() {
    const QString name = dataValue(QStringLiteral("Nam")).toString();
    if (!name.isEmpty()) setTitle(QStringLiteral("كشف حساب: ") + name);
}

void StatementOfAccount::viewActivate() {
    m_db = std::make_unique<Sql::OwnConnection>(Connection::Connection);
    GetData();
}

void StatementOfAccount::GetData() {
    // There is no connection before the first activation, so an earlier call does nothing.
    if (!m_db) return;
    const double code = Stored::readNumber(dataValue(QStringLiteral("Cod")), NoValue);
    const auto rows = StatementLedger::load(*m_db, code);
    if (!rows) return;  // a failed read keeps what the grid showed
    QList<QStringList> texts;
    texts.reserve(rows->size());
    // The cell order must follow the captions given in the constructor: date, number, type, debit,
    // credit, balance.
    for (const WsItem &w : *rows)
        texts << QStringList{w.Dat,
                             w.Code,
                             w.Type,
                             TextGridModel::cellText(w.Debit),
                             TextGridModel::cellText(w.Credit),
                             TextGridModel::cellText(w.RTotal)};
    // An empty ledger gets here too and clears the grid.
    partiesGrid->rows()->setRows(std::move(texts));
}

VX_REGISTER_VIEW(StatementOfAccount, "StatementOfAccount")
