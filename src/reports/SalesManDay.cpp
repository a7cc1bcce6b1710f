/*
 * Reads a whole day with one query and adds up the four totals while its rows arrive. In the SQL,
 * `d` holds the day's documents, `s` the order and invoice amounts per customer and `p` the cash
 * and cheque amounts per customer. The final select starts from Customers and joins both sums
 * loosely, so a customer with only other documents still gets a row, of zeros.
 */
#include "reports/SalesManDay.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/StockTrans.h"

#include <QSqlRecord>

namespace SalesManDay {

// Lines and payments are summed apart, each down to one row per customer, before they are joined;
// joined directly, two order lines and two payments would count everything twice. An order of 100
// and cash of 40 give one row: 100, 0, 40, 0.
std::optional<Day> read(const QSqlDatabase &db, const QDate &day) {
    // The day's documents are read once and summed per customer; a code kept in two
    // Customers rows is listed (and counted) once, from the last of its rows. The line
    // amount names its columns bare: only the lines carry them here.
    static const QString sql = QStringLiteral(
        "WITH d AS (SELECT Code, Type, CAST(Customer AS NUMERIC) AS Cust FROM Header WHERE Dat = :T1),"
        " s AS (SELECT d.Cust, sum(CASE WHEN d.Type = 'O' THEN %1 END) AS Orders,"
        "   sum(CASE WHEN d.Type = 'S' THEN %1 END) AS Sales FROM d"
        "   JOIN StockTransactions l ON l.Code = d.Code AND l.Type = d.Type"
        "   WHERE d.Type IN ('O', 'S') GROUP BY d.Cust),"
        " p AS (SELECT d.Cust, sum(CASE WHEN t.PaymentType = 1 THEN t.Amount END) AS Cash,"
        "   sum(CASE WHEN t.PaymentType = 2 THEN t.Amount END) AS Cheque FROM d"
        "   JOIN TblTransactions t ON t.Code = d.Code AND t.Type = d.Type"
        "   WHERE d.Type = 'P' GROUP BY d.Cust)"
        " SELECT c.ExternalCode, c.Name, ifnull(s.Orders, 0), ifnull(s.Sales, 0),"
        " ifnull(p.Cash, 0), ifnull(p.Cheque, 0) FROM Customers c"
        " LEFT JOIN s ON s.Cust = c.Code LEFT JOIN p ON p.Cust = c.Code"
        " WHERE c.rowid IN (SELECT max(rowid) FROM Customers"
        "   WHERE Code IN (SELECT Cust FROM d) GROUP BY Code)")
                                   .arg(QLatin1String(LineNetAmountSql));
    Day out;
    const bool ok = Sql::forEachRow(db, sql, {{QStringLiteral(":T1"), DateText(day)}},
                                    [&out](const QSqlRecord &r) {
        // Values are read by position, so the select list and these indexes must change together.
        Row row;
        row.Externalcode = r.value(0).toString();
        row.Name = r.value(1).toString();
        row.Orders = CleanDecimal(r.value(2).toDouble());
        row.Sales = CleanDecimal(r.value(3).toDouble());
        row.Cash = CleanDecimal(r.value(4).toDouble());
        row.Cheque = CleanDecimal(r.value(5).toDouble());
        // Cleaned after each addition, so that binary noise doesn't build up over many rows.
        out.orders = CleanDecimal(out.orders + row.Orders);
        out.sales = CleanDecimal(out.sales + row.Sales);
        out.cash = CleanDecimal(out.cash + row.Cash);
        out.cheque = CleanDecimal(out.cheque + row.Cheque);
        out.rows.append(row);
    });
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace SalesManDay
