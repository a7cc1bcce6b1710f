#pragma once
// The customer's local statement: his CTransactions rows in date order, each with its debit
// or credit by CRDB (1 debit, -1 credit, 0 a balance carried in) and the running balance after
// it, then one total row of the debit and credit sums. No rows, no total row. Balance and
// sums follow the money rule, so binary noise never costs the cut a cent.

#include "core/records/WsItem.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <optional>

class StatementLedger {
public:
    static const QString TotalType;  // "المجموع"

    // The rows of the customer whose code is `customerCode`; nothing when the read fails.
    static std::optional<QList<WsItem>> load(const QSqlDatabase &db, double customerCode);

    // The shown rows of CTransactions rows (Code, Type, Amount, Dat, CRDB) in stored order.
    static QList<WsItem> rows(QList<QSqlRecord> stored);
};
