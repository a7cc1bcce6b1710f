/*
 * Compares an open order with the month's item targets. One query collects target, achieved
 * quantity and stored orders per item into a hash; the order's lines are then summed by item, and
 * the two are joined into result rows. A database failure gives nullopt, while an order without
 * target items gives an empty list.
 */
#include "reports/ExpectedTargetRows.h"

#include "core/Sql.h"
#include "core/records/OrderClass.h"
#include "core/records/Stored.h"

#include <QHash>
#include <QSqlRecord>
#include <cmath>

namespace ExpectedTargetRows {

namespace {
struct Target {
    QString name;
    double target = 0, reached = 0, ordered = 0;
};
}  // namespace

std::optional<QList<Row>> build(const QSqlDatabase &db, const QDateTime &now, const OrderClass &order) {
    const QDate day = now.date();
    // The bounds are compared as text, so "2024-02-31" works as the end of February without being
    // a real date.
    const QString month = day.toString(QStringLiteral("yyyy-MM-"));
    QString sql = QStringLiteral(
        "SELECT t.ItemCode, i.ItemName, t.TargetAmount, n.QTY, ifnull(o.O, 0)"
        " FROM NewSalesManTarget n"
        " JOIN SalesManItemTargetS t ON t.ItemCode = n.ItemCode AND t.Mnth = n.Mnth"
        " JOIN Item i ON i.ItemCode = t.ItemCode"
        " LEFT JOIN (SELECT s.ItemCode AS IC, sum(s.QTY + s.Bonos) AS O FROM Header h"
        "   JOIN StockTransactions s ON s.Code = h.Code AND s.Type = h.Type"
        "   WHERE h.Type = 'O' AND h.Dat >= :T2 AND h.Dat <= :T3%1 GROUP BY s.ItemCode) o"
        "   ON o.IC = t.ItemCode"
        " WHERE t.Mnth = :T1");
    Sql::Params params{{QStringLiteral(":T1"), day.month()},
                       {QStringLiteral(":T2"), month + QStringLiteral("01")},
                       {QStringLiteral(":T3"), month + QStringLiteral("31")}};
    // With 5 stored and 8 now in the lines of a reopened order, O must not add the 5, or the item
    // would count 13.
    if (order.edit) {
        sql = sql.arg(QStringLiteral(" AND NOT (h.Code = :T4 AND h.Type = :T5)"));
        params.insert(QStringLiteral(":T4"), Stored::number(order.Hdr.Code));
        params.insert(QStringLiteral(":T5"), order.Hdr.Type);
    } else {
        sql = sql.arg(QString());
    }
    QHash<double, Target> targets;  // first row of an item wins
    const bool ok = Sql::forEachRow(db, sql, params, [&targets](const QSqlRecord &r) {
        const double code = r.value(0).toDouble();
        if (targets.contains(code)) return;
        targets.insert(code, {r.value(1).toString(), r.value(2).toDouble(), r.value(3).toDouble(),
                              r.value(4).toDouble()});
    });
    if (!ok) return std::nullopt;

    QList<double> codes;
    QHash<double, double> lines;  // L by item
    for (const StockTrans &line : order.Stock) {
        // NaN equals nothing, itself included, so it cannot serve as a hash key.
        if (std::isnan(line.ItemCode) || !targets.contains(line.ItemCode)) continue;
        // The hash has no order; codes records the first appearance of each item.
        if (!lines.contains(line.ItemCode)) codes.append(line.ItemCode);
        lines[line.ItemCode] += line.QTY + line.Bonos;
    }
    QList<Row> rows;
    for (double code : codes) {
        const Target &t = targets[code];
        const double l = lines.value(code);
        Row row;
        row.ItemCode = code;
        row.Name = t.name;
        row.Amount = t.target;
        // T 100, A 40, O 30 and L 20 give Credit 60, Debit 40, RTotal 90 and GTotal 10.
        row.Credit = l + t.reached;
        row.Debit = std::max(t.target - row.Credit, 0.0);
        row.RTotal = t.ordered + t.reached + l;
        row.GTotal = std::max(t.target - row.RTotal, 0.0);
        rows.append(row);
    }
    return rows;
}

}  // namespace ExpectedTargetRows
