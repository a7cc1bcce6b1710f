/*
 * Reads one customer's cheques into rows of display text. The records are first collected whole,
 * then sorted by date, and only then converted, so the row numbers follow the sorted order.
 */
#include "receipts/ChequeRows.h"

#include "core/Sql.h"
#include "core/records/Stored.h"
#include "receipts/ServerDate.h"

#include <QSqlRecord>

std::optional<QList<WsItem>> ChequeRows::load(const QSqlDatabase &db, double customerCode) {
    QList<QSqlRecord> stored;
    // checkSource is text: the code is bound as digits so that 7 finds "7". The order is made
    // here, as the package may write its dates day-first.
    const bool ok = Sql::forEachRow(
        db, QStringLiteral("SELECT * FROM ChequeTrans WHERE checkSource = :T1 ORDER BY rowid"),
        {{QStringLiteral(":T1"), Stored::number(customerCode)}},
        [&stored](const QSqlRecord &r) { stored.append(r); });
    // A customer without cheques gives an empty list instead, so the caller can tell that from a
    // failed read.
    if (!ok) return std::nullopt;
    // Sorted on the stored value, before ServerDate::shown turns it into text for the row.
    ServerDate::sortByDay(stored, [](const QSqlRecord &r) { return r.value(QStringLiteral("dat")); });
    QList<WsItem> rows;
    rows.reserve(stored.size());
    for (const QSqlRecord &r : stored) {
        const auto text = [&r](const char *column) { return Stored::readText(r.value(QLatin1String(column))); };
        WsItem w;
        // Taken before the append, so the first row gets 0 + 1 = 1.
        w.Psts = int(rows.size()) + 1;
        w.BankCode = text("BankCode");
        w.BankAccount = text("BankAccount");
        w.bankBranch = text("bankBranch");
        w.CheqNo = text("CheqNo");
        w.Amount = Stored::readNumber(r.value(QStringLiteral("Amount")), NoValue);
        w.DueDate = ServerDate::shown(r.value(QStringLiteral("DueDate")));
        w.dat = ServerDate::shown(r.value(QStringLiteral("dat")));
        rows.append(w);
    }
    return rows;
}
