/*
 * Runs the target and loyalty queries that report views display. Each function binds its values as
 * parameters and returns plain rows, or nullopt when the database reports an error, so callers can
 * tell a failure from an empty result. Targets are selected by month number alone, taken from the
 * moment passed in.
 */
#include "reports/MonthTargets.h"

#include "core/Sql.h"
#include "core/Text.h"

namespace MonthTargets {

std::optional<QList<ItemRow>> itemTargets(const QSqlDatabase &db, const QDateTime &now) {
    static const QString sql = QStringLiteral(
        "SELECT n.ItemCode, t.TargetAmount, n.QTY, t.Mnth, i.ItemName"
        " FROM NewSalesManTarget n"
        " JOIN SalesManItemTargetS t ON t.ItemCode = n.ItemCode AND t.Mnth = n.Mnth"
        " JOIN Item i ON i.ItemCode = t.ItemCode WHERE t.Mnth = :T1");
    QList<ItemRow> rows;
    const bool ok = Sql::forEachRow(db, sql, {{QStringLiteral(":T1"), now.date().month()}},
                                    [&rows](const QSqlRecord &r) {
        ItemRow row;
        row.ItemCode = r.value(0).toString();
        row.TargetAmount = r.value(1).toDouble();
        row.QTY = r.value(2).toString();
        const double left = row.TargetAmount - r.value(2).toDouble();
        // The rest stops at 0: target 100 with 130 achieved leaves 0, not -30.
        row.LeftAmnt = left > 0 ? left : 0;
        row.Mnth = r.value(3).toInt();
        row.ItemName = r.value(4).toString();
        rows.append(row);
    });
    if (!ok) return std::nullopt;
    return rows;
}

std::optional<Daily> dailyTarget(const QSqlDatabase &db, const QDateTime &now) {
    const QDate day = now.date();
    Daily out;
    out.label = QStringLiteral("%1/%2/%3 %4")
                    .arg(day.day())
                    .arg(day.month())
                    .arg(day.year(), 4, 10, QLatin1Char('0'))
                    .arg(ShortTimeText(now.time()));
    // The month is matched as a number, so "03" is March as well as "3".
    QString error;
    const QList<QSqlRecord> days = Sql::select(
        db, QStringLiteral("SELECT Days FROM MonthDays WHERE CAST(Mnth AS INTEGER) = :T1"),
        {{QStringLiteral(":T1"), day.month()}}, &error);
    // An absent month row is no error; it only leaves the divisor unset below.
    if (!error.isEmpty()) return std::nullopt;
    std::optional<double> divisor;
    if (!days.isEmpty()) {
        bool number = false;
        // The last matching row decides when a month is listed more than once. Text that is no
        // number, or 0, sets no divisor, which prevents a division by zero and leaves the three
        // derived figures empty.
        const double d = days.last().value(0).toString().trimmed().toDouble(&number);
        if (number && d != 0) divisor = d;
    }
    static const QString sql = QStringLiteral(
        "SELECT i.ItemName, t.TargetAmount, ifnull(o.Q, 0)"
        " FROM SalesManItemTargetS t JOIN Item i ON i.ItemCode = t.ItemCode"
        " LEFT JOIN (SELECT s.ItemCode AS IC, sum(s.QTY) AS Q FROM Header h"
        "   JOIN StockTransactions s ON s.Code = h.Code AND s.Type = h.Type"
        "   WHERE h.Type = 'O' AND h.Dat = :T2 GROUP BY s.ItemCode) o ON o.IC = t.ItemCode"
        " WHERE t.Mnth = :T1");
    const bool ok = Sql::forEachRow(
        db, sql, {{QStringLiteral(":T1"), day.month()}, {QStringLiteral(":T2"), DateText(day)}},
        [&out, divisor](const QSqlRecord &r) {
            DailyRow row;
            row.ItemName = r.value(0).toString();
            row.Collection = r.value(2).toDouble();
            if (divisor) {
                row.DailyTarger = r.value(1).toDouble() / *divisor;
                // Target 3000 over 25 days is 120 a day; 90 ordered leaves 30 and gives 75
                // percent. With 150 ordered it is -30 and 125 percent, as nothing is clamped here.
                row.LeftQTY = *row.DailyTarger - row.Collection;
                if (*row.DailyTarger != 0) row.Percnt = RoundDecimals(row.Collection / *row.DailyTarger * 100, 2);
            }
            out.rows.append(row);
        });
    if (!ok) return std::nullopt;
    return out;
}

std::optional<QList<QSqlRecord>> loyaltyNotCounted(const QSqlDatabase &db, const QString &search) {
    // Null, empty and 0 ratings count as unrated. Nulls are kept out of the inner list because NOT
    // IN against a list holding a null is never true, which would empty the result.
    QString sql = QStringLiteral(
        "SELECT c.* FROM Customers c WHERE c.Ratting IS NOT NULL AND c.Ratting <> ''"
        " AND c.Ratting <> 0"
        // The counted customers are read once; a code stored as text matches it as a number.
        " AND c.Code NOT IN (SELECT CAST(h.Customer AS NUMERIC) FROM Header h"
        "   WHERE h.Type = 'A' AND h.Customer IS NOT NULL)");
    Sql::Params params;
    if (!search.isEmpty()) {
        sql += QStringLiteral(" AND c.Name LIKE :T1");
        // The percent signs let the text match anywhere in the name.
        params.insert(QStringLiteral(":T1"), QStringLiteral("%") + search + QStringLiteral("%"));
    }
    QString error;
    const QList<QSqlRecord> rows = Sql::select(db, sql, params, &error);
    if (!error.isEmpty()) return std::nullopt;
    return rows;
}

}  // namespace MonthTargets
