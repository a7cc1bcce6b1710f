#pragma once
// The month's plan as the device keeps it: the header's monthly target and closed state, one
// row per plan row whose customer is known, and the two writes the device makes (the final
// targets, and the closing of the plan). A row's FinalTarget holds a stored number, NULL, or
// the text keyed on the screen.

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

namespace MonthlyPlanStore {

// ID of the last DeviceInfo row; none without a row.
std::optional<int> deviceNumber(const QSqlDatabase &db);

struct PlanHeader {
    QString monthlyTarget;  // as shown: the shortest number text, empty for NULL
    bool closed = false;
};
// The last MonthlySalesHeader row; none without a row.
std::optional<PlanHeader> header(const QSqlDatabase &db);

struct Row {
    qint64 Code = 0;  // the customer
    QString Name;
    QString ExternalCode;
    QVariant OldTarget, Split, Calculated;
    QVariant FinalTarget;
    QString Ratt;       // name of the rating, "0" when none matches
    QVariant Atchived;  // TodaySales of the customer's latest daily report (plan report)
};

// Every plan row with a known customer, by customer name; with a filter only the active
// route customers whose name or external code holds it. Nothing when the query fails.
std::optional<QList<Row>> rows(const QSqlDatabase &db, const QString &filter, bool withAchieved = false);

// A figure of a row as a cell shows it: a stored number in its shortest form, a keyed text
// as keyed, NULL empty.
QString shown(const QVariant &value);

// A target that equals zero as a number (0, "0.0", the empty text, a keyed "."); NULL is not.
bool isZero(const QVariant &target);
// A target as the sum takes it, by the rule its cell shows: NULL, the empty text and a keyed
// "." count 0; a text that is no number NaN.
double value(const QVariant &target);
// The sum of the targets of `rows` (Calc).
double sum(const QList<Row> &rows);
// The sum of the achieved amounts of `rows`.
double achievedSum(const QList<Row> &rows);
// The first row, not a zero row, whose keyed target reads as no number.
const Row *firstNotANumber(const QList<Row> &rows);
// The final check: the targets add up to less than the monthly target shown. A monthly
// target that reads as no number lets every sum through.
bool belowMonthlyTarget(double sum, const QString &monthlyTarget);

// Writes the target of every row that is not a zero row into all plan rows of its customer,
// in one transaction: a failure leaves every stored target as it was.
bool writeTargets(const QSqlDatabase &db, const QList<Row> &rows, QString *error = nullptr);
// Closes every plan header.
bool close(const QSqlDatabase &db, QString *error = nullptr);

}  // namespace MonthlyPlanStore
