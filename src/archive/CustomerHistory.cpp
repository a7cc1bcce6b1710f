/*
 * Fetches a customer's documents of one type in a single query, with the net total computed by a
 * subselect over the lines of the document, and turns the records into rows for the list.
 */
#include "archive/CustomerHistory.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/StockTrans.h"
#include "core/records/Stored.h"

#include <QSqlRecord>

std::optional<QList<DayListRow>> CustomerHistory::read(const QSqlDatabase &db, double customer,
                                                       const QString &type) {
    // Customer is a TEXT column: the code goes in as a whole number so that it meets "7".
    static const QString sql =
        QStringLiteral("SELECT h.Code, h.CustName, h.Dat, h.Remarks,"
                       " (SELECT sum(%1) FROM StockTransactions s WHERE s.Code = h.Code AND s.Type = h.Type)"
                       " FROM Header h INNER JOIN Customers c ON c.Code = h.Customer"
                       " WHERE h.Customer = :T1 AND h.Type = :T2 ORDER BY h.Code DESC")
            .arg(QLatin1String(LineNetAmountSql));
    QList<DayListRow> rows;
    // The record is read by position in the SELECT list: 0 Code, 1 CustName, 2 Dat, 3 Remarks, 4
    // the sum. DayListRow takes the total before the remarks, so a change to either order must be
    // followed here.
    const bool ok = Sql::forEachRow(
        db, sql, {{QStringLiteral(":T1"), Stored::number(customer)}, {QStringLiteral(":T2"), type}},
        [&](const QSqlRecord &r) {
            // SQL's sum over no lines gives NULL, kept as a null QVariant so that it stays
            // distinct from a total of 0.
            const QVariant total = r.value(4);
            rows << DayListRow{r.value(0), Stored::readText(r.value(1)), Stored::readText(r.value(2)),
                               total.isNull() ? QVariant() : QVariant(CleanDecimal(total.toDouble())),
                               Stored::readText(r.value(3))};
        });
    if (!ok) return std::nullopt;
    return rows;
}
