/*
 * Lists the documents of one day with their type and status as names and the total as text, all
 * from a single query.
 */
#include "reports/TodaysDocuments.h"

#include "core/DocumentKinds.h"
#include "core/Sql.h"
#include "core/Text.h"

#include <QSqlRecord>

namespace TodaysDocuments {

// A receipt (P) totals its payments, V is 0, and other types sum their lines: QTY 5, Price 2,
// Price2 1 and Equivalance 12 give 10 + 24 = 34.
std::optional<QList<Row>> read(const QSqlDatabase &db, const QDateTime &now) {
    // EXISTS rather than a join: a code kept in two Customers rows lists its document once.
    static const QString sql = QStringLiteral(
        "SELECT h.Code, h.Type, h.Status, h.CustName, h.Dat, h.Remarks,"
        " CASE h.Type WHEN 'P' THEN (SELECT sum(t.Amount) FROM TblTransactions t"
        "   WHERE t.Code = h.Code AND t.Type = h.Type)"
        " WHEN 'V' THEN 0"
        " ELSE (SELECT sum(s.QTY * s.Price + s.Price2 * s.Equivalance * s.Price)"
        "   FROM StockTransactions s WHERE s.Code = h.Code AND s.Type = h.Type) END AS Total"
        " FROM Header h WHERE h.Dat = :T1"
        " AND EXISTS (SELECT 1 FROM Customers c WHERE c.Code = h.Customer)");
    QList<Row> rows;
    const bool ok = Sql::forEachRow(db, sql, {{QStringLiteral(":T1"), DateText(now.date())}},
                                    [&rows](const QSqlRecord &r) {
        Row row;
        row.Code = r.value(0).toString();
        row.Type = r.value(1).toString();
        // A NULL status is caught first, since toInt() would turn it into status 0.
        row.Status = r.isNull(2) ? QString() : documentStatusName(r.value(2).toInt());
        row.TypeName = documentTypeName(row.Type);
        row.Name = r.value(3).toString();
        row.Dat = r.value(4).toString();
        row.Remarks = r.value(5).toString();
        // The sum is NULL when a document has no lines, and Total then stays empty, apart from a
        // real zero, which is shown.
        if (!r.isNull(6)) row.Total = NumberText(RoundDecimals(r.value(6).toDouble(), 0));
        rows.append(row);
    });
    if (!ok) return std::nullopt;
    return rows;
}

}  // namespace TodaysDocuments
