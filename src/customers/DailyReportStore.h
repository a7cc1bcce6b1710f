#pragma once
// The daily visit report of one customer: the figures the screen shows, the unfinished
// report it takes up, and the two saves (unfinished -1, then final 0). Reports sent to the
// server carry 1.

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace DailyReportStore {

inline constexpr int Unfinished = -1;
inline constexpr int Final = 0;
inline constexpr int Sent = 1;

// Names of the activity list, in position order; a report stores the position.
QStringList activityNames();

// What the screen shows on opening, as texts.
struct Screen {
    QString monthlyTarget = QStringLiteral("0");  // txtMonthlyTarget
    QString currentTarget = QStringLiteral("0.00");  // TXtCurrentrTarget
    QString todaySales = QStringLiteral("0");
    QString collection = QStringLiteral("0");
    QString balance = QStringLiteral("0");
    QString currentSales;    // derived
    QString nextCollection;  // derived
    // From the unfinished report, when there is one; its fields are then locked.
    bool unfinished = false;
    QString modSales, modCollection, remarks;
    int currentActivity = -1;  // LstCurrent
};

// Builds the screen of customer `code` on `today` (a stored date text).
Screen load(const QSqlDatabase &db, const QVariant &code, const QString &today);

// Total of the customer's sent orders dated `today`, and of his receipts of that day.
double todaySales(const QSqlDatabase &db, const QVariant &code, const QString &today);
double todayCollection(const QSqlDatabase &db, const QVariant &code, const QString &today);

// The derived values: balance less collection, current target less today's sales. A text
// is read as a number (empty is 0, anything else not a number is NaN) and the result
// written in its shortest form.
struct Derived {
    QString nextCollection, currentSales;
};
Derived derive(const QString &balance, const QString &collection, const QString &currentTarget,
               const QString &todaySales);

// The report as the screen holds it when saved.
struct Report {
    QVariant customer;
    QString date;
    QString modSales, modCollection, remarks;
    QString currentSales, currentTarget, balance, collection, monthlyTarget, nextCollection,
        todaySales;
    int toDo = -1;
    int nextToDo = -1;
};

// Replaces the customer's unfinished report by `report`, final when `final`, else
// unfinished; in one transaction, so a failed insert keeps the unfinished report.
bool save(const QSqlDatabase &db, const Report &report, bool final, QString *error = nullptr);

// Final reports waiting for upload, with the customer's Name (reports of customers no
// longer in Customers are not listed).
QList<QSqlRecord> waiting(const QSqlDatabase &db);

// The report (Serial, Customer) has reached the server.
bool markSent(const QSqlDatabase &db, const QVariant &serial, const QVariant &customer,
              QString *error = nullptr);

}  // namespace DailyReportStore
