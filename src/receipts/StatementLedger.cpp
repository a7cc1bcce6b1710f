/*
 * Turns a customer's stored transactions into statement rows with a running balance and a closing
 * total row. load() fetches the records and hands them to rows(), which sorts them by day and then
 * walks them once, carrying balance, debits and credits along.
 */
#include "receipts/StatementLedger.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"
#include "receipts/ServerDate.h"

const QString StatementLedger::TotalType = QStringLiteral("المجموع");

std::optional<QList<WsItem>> StatementLedger::load(const QSqlDatabase &db, double customerCode) {
    QList<QSqlRecord> stored;
    // Account is text: the code is bound as digits so that 7 finds "7". The order is made
    // here, as the package may write its dates day-first.
    const bool ok = Sql::forEachRow(
        db,
        QStringLiteral("SELECT Code, Type, Amount, Dat, CRDB FROM CTransactions WHERE Account = :T1 "
                       "ORDER BY rowid"),
        {{QStringLiteral(":T1"), Stored::number(customerCode)}},
        [&stored](const QSqlRecord &r) { stored.append(r); });
    if (!ok) return std::nullopt;
    return rows(std::move(stored));
}

QList<WsItem> StatementLedger::rows(QList<QSqlRecord> stored) {
    // Sorting has to come before the walk because each RTotal depends on the rows ahead of it.
    ServerDate::sortByDay(stored, [](const QSqlRecord &r) { return r.value(QStringLiteral("Dat")); });
    QList<WsItem> out;
    if (stored.isEmpty()) return out;
    out.reserve(stored.size() + 1);
    double balance = 0;
    double debits = 0;
    double credits = 0;
    for (const QSqlRecord &r : stored) {
        WsItem row;
        row.Code = Stored::readText(r.value(QStringLiteral("Code")));
        row.Type = Stored::readText(r.value(QStringLiteral("Type")));
        row.Dat = ServerDate::shown(r.value(QStringLiteral("Dat")));
        const double amount = Stored::readNumber(r.value(QStringLiteral("Amount")), 0);
        row.Debit = 0;
        row.Credit = 0;
        // NULL is no side at all, not the 0 of a carried-in balance.
        const QVariant side = r.value(QStringLiteral("CRDB"));
        // The 2 sends NULL to the default case, where the row shows no amount and repeats the
        // balance before it.
        switch (side.isNull() ? 2 : Stored::readInt(side)) {
        case 1:
            row.Debit = amount;
            balance = AddAmounts(balance, amount);
            debits = AddAmounts(debits, amount);
            break;
        case -1:
            row.Credit = amount;
            balance = AddAmounts(balance, -amount);
            credits = AddAmounts(credits, amount);
            break;
        // Sets the balance instead of adding to it and leaves the sums alone: 100 carried in, 50
        // debit and 30 credit show 100, 150 and 120, with totals of 50 and 30.
        case 0:
            balance = amount;
            break;
        default:  // carries nothing
            break;
        }
        // Only the shown figure is cut to two decimals; balance goes on uncut to the next row.
        row.RTotal = KeepDecimals(balance, 2);
        out.append(row);
    }
    WsItem total;
    total.Code = QStringLiteral("");
    total.Type = TotalType;
    total.Dat = QStringLiteral("");
    total.Debit = debits;
    total.Credit = credits;
    // The total row shows 0 here, not the closing balance.
    total.RTotal = 0;
    out.append(total);
    return out;
}
