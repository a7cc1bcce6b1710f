#include "reports/SalesManDay.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/StockTrans.h"
#include "reports/Rounded.h"

#include <QSqlRecord>

namespace SalesManDay {

namespace {

QString amounts() {
    // The line amount names its columns bare, so the lines are the only table of their select.
    const QString stock = QStringLiteral(
        "ifnull((SELECT sum(%1) FROM StockTransactions WHERE (Code, Type) IN"
        " (SELECT h.Code, h.Type FROM Header h"
        "  WHERE h.Dat = :T1 AND h.Type = '%2' AND h.Customer = c.Code)), 0)");
    const QString receipt = QStringLiteral(
        "ifnull((SELECT sum(t.Amount) FROM Header h JOIN TblTransactions t"
        " ON t.Code = h.Code AND t.Type = h.Type"
        " WHERE h.Dat = :T1 AND h.Type = 'P' AND h.Customer = c.Code AND t.PaymentType = %1), 0)");
    const QString line = QLatin1String(LineNetAmountSql);
    return stock.arg(line, QStringLiteral("O")) + QStringLiteral(" AS Orders, ") +
           stock.arg(line, QStringLiteral("S")) + QStringLiteral(" AS Sales, ") +
           receipt.arg(1) + QStringLiteral(" AS Cash, ") + receipt.arg(2) +
           QStringLiteral(" AS Cheque");
}

}  // namespace

std::optional<Day> read(const QSqlDatabase &db, const QDate &day) {
    // One row per customer code: a code kept in two Customers rows is listed (and counted)
    // once, from the last of its rows.
    static const QString sql = QStringLiteral(
        "SELECT c.ExternalCode, c.Name, %1 FROM Customers c"
        " WHERE c.rowid IN (SELECT max(rowid) FROM Customers"
        "   WHERE Code IN (SELECT Customer FROM Header WHERE Dat = :T1) GROUP BY Code)")
                                   .arg(amounts());
    Day out;
    const bool ok = Sql::forEachRow(db, sql, {{QStringLiteral(":T1"), DateText(day)}},
                                    [&out](const QSqlRecord &r) {
        Row row;
        row.Externalcode = r.value(0).toString();
        row.Name = r.value(1).toString();
        row.Orders = WithoutNoise(r.value(2).toDouble());
        row.Sales = WithoutNoise(r.value(3).toDouble());
        row.Cash = WithoutNoise(r.value(4).toDouble());
        row.Cheque = WithoutNoise(r.value(5).toDouble());
        out.orders = WithoutNoise(out.orders + row.Orders);
        out.sales = WithoutNoise(out.sales + row.Sales);
        out.cash = WithoutNoise(out.cash + row.Cash);
        out.cheque = WithoutNoise(out.cheque + row.Cheque);
        out.rows.append(row);
    });
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace SalesManDay
