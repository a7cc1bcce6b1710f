#include "customers/CustomerTargetData.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"

#include <QSqlRecord>

namespace {
// Under the money rule: a half cent after the division rounds up, whatever binary noise says.
double twoDecimals(double v) { return RoundDecimals(v, 2); }
}  // namespace

QList<CustomerTargetRow> CustomerTargetData::rows(const QSqlDatabase &db, double customerCode,
                                                  Period period, bool *ok) {
    // Codes are stored as text in one table and as numbers in the other: compared as numbers.
    // A target entered twice for an item counts once, its last row.
    const QString sql = QStringLiteral(
        "SELECT q.ItemCode AS ItemCode, q.Qty AS Qty, t.TargetQTY AS TargetQTY,"
        " (SELECT i.ItemName FROM Item i WHERE CAST(i.ItemCode AS REAL) = q.Item LIMIT 1) AS ItemName"
        " FROM (SELECT min(n.ItemCode) AS ItemCode, CAST(n.ItemCode AS REAL) AS Item, sum(n.QTY) AS Qty"
        "       FROM NewCustomerTarget n"
        "       WHERE %1 AND n.QTY IS NOT NULL"
        "       GROUP BY CAST(n.ItemCode AS REAL)) q"
        " INNER JOIN CustomerTarget t ON t.rowid = (SELECT max(t2.rowid) FROM CustomerTarget t2"
        "       WHERE %2 AND CAST(t2.ItemCode AS REAL) = q.Item"
        "       AND t2.TargetQTY IS NOT NULL)"
        " ORDER BY ItemName, q.Item")
                            .arg(Stored::sameNumber(QStringLiteral("n.CustomerCode"), QStringLiteral(":C")),
                                 Stored::sameNumber(QStringLiteral("t2.CustomerCode"), QStringLiteral(":C")));
    const double divisor = double(period);
    QList<CustomerTargetRow> out;
    const bool done = Sql::forEachRow(db, sql, {{":C", Stored::number(customerCode)}}, [&](const QSqlRecord &r) {
        CustomerTargetRow row;
        row.ItemCode = r.value("ItemCode").toString();
        row.ItemName = r.value("ItemName").toString();
        const double qty = r.value("Qty").toDouble();
        const double target = r.value("TargetQTY").toDouble();
        row.Qty = twoDecimals(qty / divisor);
        row.TargetQTY = twoDecimals(target / divisor);
        row.Remainder = twoDecimals((target - qty) / divisor);
        // The share reached is the same whatever the period.
        row.Percent = target != 0 ? twoDecimals(qty / target * 100.0) : 0;
        out.append(row);
    });
    if (ok) *ok = done;
    return out;
}

QString CustomerTargetData::customerName(const QSqlDatabase &db, double customerCode) {
    return Sql::scalar(db, QStringLiteral("SELECT Name FROM Customers WHERE Code = :C"),
                       {{":C", customerCode}})
        .toString();
}
