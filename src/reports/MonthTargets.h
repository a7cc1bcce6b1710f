#pragma once
// The representative's item targets of the month, the daily share of each against the day's
// orders, and the rated customers not yet counted. All months are the local month of `now`:
// stored dates are local.

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <optional>

namespace MonthTargets {

struct ItemRow {
    QString ItemCode;
    double TargetAmount = 0;
    QString QTY;  // as stored
    double LeftAmnt = 0;
    int Mnth = 0;
    QString ItemName;
};
// Targets of the month that have an achieved row and an item.
std::optional<QList<ItemRow>> itemTargets(const QSqlDatabase &db, const QDateTime &now);

struct DailyRow {
    QString ItemName;
    std::optional<double> DailyTarger;  // none without days for the month, or 0 days
    double Collection = 0;
    std::optional<double> LeftQTY;
    std::optional<double> Percnt;  // 2 decimals; none while DailyTarger is none or 0
};
struct Daily {
    QString label;  // "d/M/yyyy H:m" of the report moment
    QList<DailyRow> rows;
};
// The report day is the day of `now`: its month's targets over its month's days, against
// the quantities ordered that day.
std::optional<Daily> dailyTarget(const QSqlDatabase &db, const QDateTime &now);

// Every column of the rated customers with no families count on the device, whose Name
// contains `search` when it is not empty.
std::optional<QList<QSqlRecord>> loyaltyNotCounted(const QSqlDatabase &db, const QString &search);

}  // namespace MonthTargets
