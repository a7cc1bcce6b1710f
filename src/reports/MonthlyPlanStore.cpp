/*
 * Reads the plan from the device database, does the arithmetic and checks on its targets, and
 * writes them back. A target travels as a QVariant because it may be a stored number, NULL or
 * keyed text. isZero(), value() and firstNotANumber() read such text through one helper, number(),
 * so the sum, the check and the write agree on what it means. Zero rows are left out of the write,
 * while NULL rows are written as NULL.
 */
#include "reports/MonthlyPlanStore.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"
#include "entry/Calculator.h"

#include <QSqlRecord>
#include <cmath>
#include <limits>

namespace MonthlyPlanStore {

namespace {
std::optional<double> number(const QVariant &v) {
    if (v.typeId() != QMetaType::QString) return v.toDouble();
    const QString text = v.toString().trimmed();
    // A keyed target reads as its cell shows it: "" and "." are 0, "5." is 5.
    if (const std::optional<QString> keyed = Calculator::keyed(text, std::numeric_limits<int>::max()))
        return keyed->toDouble();
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}
}  // namespace

std::optional<int> deviceNumber(const QSqlDatabase &db) {
    const std::optional<QSqlRecord> row = Sql::lastRow(db, QStringLiteral("DeviceInfo"));
    if (!row) return std::nullopt;
    return row->value(QStringLiteral("ID")).toInt();
}

std::optional<PlanHeader> header(const QSqlDatabase &db) {
    const std::optional<QSqlRecord> row = Sql::lastRow(db, QStringLiteral("MonthlySalesHeader"));
    if (!row) return std::nullopt;
    PlanHeader h;
    h.monthlyTarget = shown(row->value(QStringLiteral("MonthlyTarget")));
    // NULL, or any value other than 1, leaves the plan open.
    h.closed = !row->isNull(QStringLiteral("Closed")) && row->value(QStringLiteral("Closed")).toInt() == 1;
    return h;
}

std::optional<QList<Row>> rows(const QSqlDatabase &db, const QString &filter, bool withAchieved) {
    // The last Customers row of a code stands for it, so a code kept twice lists its plan
    // rows once.
    QString sql = QStringLiteral(
        "SELECT m.CustomerCode, c.Name, c.ExternalCode, m.OldTarget, m.Split, m.Calculated,"
        " m.FinalTarget, ifnull(r.Name, 0)%1"
        " FROM MonthlySalesTrans m JOIN Customers c ON c.Code = m.CustomerCode"
        " AND c.rowid = (SELECT max(rowid) FROM Customers WHERE Code = m.CustomerCode)"
        " LEFT JOIN Ratting r ON r.Code = c.Ratting");
    // The achieved amount becomes column 8, after the eight fixed ones. Without it the placeholder
    // is replaced by nothing and the query has no such column, which is why the row reader below
    // tests withAchieved before reading it.
    sql = sql.arg(withAchieved ? QStringLiteral(
                                     ", (SELECT d.TodaySales FROM DailyReport d WHERE d.Customer = "
                                     "m.CustomerCode ORDER BY d.Serial DESC LIMIT 1)")
                               : QString());
    Sql::Params params;
    // An empty filter drops the active and route conditions along with the name match, so the
    // whole plan is listed.
    if (!filter.isEmpty()) {
        sql += QStringLiteral(
            " WHERE (c.Name LIKE :T1 OR c.ExternalCode LIKE :T1) AND c.Active = 1"
            " AND c.Code IN (SELECT Customer FROM SalesManCustomers)");
        params.insert(QStringLiteral(":T1"), QStringLiteral("%") + filter + QStringLiteral("%"));
    }
    sql += QStringLiteral(" ORDER BY c.Name");
    QList<Row> out;
    // Columns are read by position, so these indexes must change together with the SELECT list.
    const bool ok = Sql::forEachRow(db, sql, params, [&out, withAchieved](const QSqlRecord &r) {
        Row row;
        row.Code = r.value(0).toLongLong();
        row.Name = r.value(1).toString();
        row.ExternalCode = r.value(2).toString();
        row.OldTarget = r.value(3);
        row.Split = r.value(4);
        row.Calculated = r.value(5);
        row.FinalTarget = r.value(6);
        row.Ratt = r.value(7).toString();
        if (withAchieved) row.Atchived = r.value(8);
        out.append(row);
    });
    if (!ok) return std::nullopt;
    return out;
}

QString shown(const QVariant &value) {
    if (value.isNull()) return {};
    if (value.typeId() == QMetaType::QString) return value.toString();
    return NumberText(value.toDouble());
}

// Text that reads as no number is not zero either, so such a row stays in play for
// firstNotANumber() to find.
bool isZero(const QVariant &target) {
    if (target.isNull()) return false;
    if (target.typeId() == QMetaType::QString && target.toString().trimmed().isEmpty()) return true;
    const std::optional<double> n = number(target);
    return n && *n == 0;
}

// NaN keeps an unreadable text from passing as a real 0.
double value(const QVariant &target) {
    if (target.isNull()) return 0;
    if (target.typeId() == QMetaType::QString && target.toString().trimmed().isEmpty()) return 0;
    return number(target).value_or(std::nan(""));
}

// CleanDecimal is applied to every partial total, not just to the last. A NULL target is not a
// zero row, but value() adds it as 0.
double sum(const QList<Row> &rows) {
    double total = 0;
    for (const Row &r : rows)
        if (!isZero(r.FinalTarget)) total = CleanDecimal(total + value(r.FinalTarget));
    return total;
}

double achievedSum(const QList<Row> &rows) {
    double total = 0;
    for (const Row &r : rows)
        if (!isZero(r.Atchived)) total = CleanDecimal(total + value(r.Atchived));
    return total;
}

// The result points into `rows`, so it holds only while that list lives unchanged; null means
// every target can be read.
const Row *firstNotANumber(const QList<Row> &rows) {
    for (const Row &r : rows)
        if (!r.FinalTarget.isNull() && !isZero(r.FinalTarget) && !number(r.FinalTarget)) return &r;
    return nullptr;
}

// With a monthly target of "1000", a sum of 999.5 is below and a sum of 1000 is not. An empty
// target text fails the conversion and gives false.
bool belowMonthlyTarget(double sum, const QString &monthlyTarget) {
    bool ok = false;
    const double target = monthlyTarget.trimmed().toDouble(&ok);
    return ok && sum < target;
}

bool writeTargets(const QSqlDatabase &db, const QList<Row> &rows, QString *error) {
    Sql::Transaction t(db);
    if (!t.ok()) {
        if (error) *error = QStringLiteral("تعذر بدء الحفظ في قاعدة البيانات");
        return false;
    }
    // The update goes by customer, not by plan row: a customer listed twice is written twice, and
    // the later non-zero row decides what stays.
    for (const Row &r : rows) {
        if (isZero(r.FinalTarget)) continue;
        const QVariant target = r.FinalTarget.isNull() ? QVariant() : Stored::number(value(r.FinalTarget));
        if (!Sql::exec(db, QStringLiteral("UPDATE MonthlySalesTrans SET FinalTarget = :T1 WHERE CustomerCode = :T2"),
                       {{QStringLiteral(":T1"), target}, {QStringLiteral(":T2"), r.Code}}, error))
            return false;
    }
    return t.commit();
}

// There is no WHERE, so older headers are closed too, although header() looks only at the last
// one.
bool close(const QSqlDatabase &db, QString *error) {
    return Sql::exec(db, QStringLiteral("UPDATE MonthlySalesHeader SET Closed = 1"), {}, error);
}

}  // namespace MonthlyPlanStore
