/*
 * Reads and writes the DailyReport table and works out the figures shown with a report. load
 * gathers targets, the day's totals and the balance as texts, lays the unfinished or else the
 * latest report over them, and calls derive last. save swaps the customer's row of Sts -1 for a
 * new one inside a transaction. From there a final report (Sts 0) is listed by waiting until
 * markSent sets it to 1. Nothing is kept between calls: each one works on the connection it is
 * given.
 */
#include "customers/DailyReportStore.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"

#include <cmath>
#include <limits>

namespace DailyReportStore {

namespace {

const QString kT1 = QStringLiteral(":T1");
const QString kT2 = QStringLiteral(":T2");

double number(const QVariant &v) { return v.isNull() ? 0.0 : v.toDouble(); }

// Reads in the C locale without group separators: " 12.5 " gives 12.5, "" gives 0, and "1,200"
// gives NaN, so a figure that can't be read is not taken for zero.
double labelNumber(const QString &text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

// Turns a stored position into a list row, with -1 for no selection. With four names 0 to 3 pass,
// while 4, -1, NULL or a text that is no number all give -1, so a bad value can't select a row
// that doesn't exist.
int position(const QVariant &v) {
    if (v.isNull()) return -1;
    bool ok = false;
    const int p = v.toInt(&ok);
    return ok && p >= 0 && p < int(activityNames().size()) ? p : -1;
}

}  // namespace

QStringList activityNames() {
    return {QStringLiteral("ترويج صنف"), QStringLiteral("بناء هرم"), QStringLiteral("بيع صنف"),
            QStringLiteral("غير ذلك")};
}

// Adds up line by line here, not in SQL, because each line first goes through LineNetAmount. Only
// orders of Status 1 whose customer is in Customers count; with no such line the total is 0.
double todaySales(const QSqlDatabase &db, const QVariant &customer, const QString &today) {
    const QVariant code = Stored::number(customer.toDouble());
    double total = 0;
    Sql::forEachRow(
        db,
        QStringLiteral("SELECT l.QTY, l.Price, l.Price2, l.Equivalance, l.Discount "
                       "FROM Header h INNER JOIN StockTransactions l ON l.Code = h.Code AND l.Type = h.Type "
                       "WHERE h.Type = 'O' AND h.Dat = :T2 AND h.Status = 1 "
                       "AND EXISTS (SELECT 1 FROM Customers c WHERE c.Code = h.Customer AND c.Code = :T1)"),
        {{kT1, code}, {kT2, today}},
        [&](const QSqlRecord &r) {
            // The indexes follow the order of the SELECT list, so a column moved there must be
            // moved here too.
            total = AddAmounts(total, LineNetAmount(number(r.value(0)), number(r.value(1)),
                                                    number(r.value(2)), number(r.value(3)),
                                                    number(r.value(4))));
        });
    return total;
}

// sum over no rows is NULL in SQL, so ifnull makes a day without receipts 0. Unlike todaySales,
// this doesn't look at Status.
double todayCollection(const QSqlDatabase &db, const QVariant &customer, const QString &today) {
    const QVariant code = Stored::number(customer.toDouble());
    // A sum of reals in SQL carries binary noise (0.1 + 0.2): taken by the money rule.
    return CleanDecimal(Sql::scalar(db,
                       QStringLiteral("SELECT ifnull(sum(t.Amount), 0) FROM Header h "
                                      "INNER JOIN TblTransactions t ON t.Code = h.Code AND t.Type = h.Type "
                                      "WHERE h.Type = 'P' AND h.Dat = :T2 "
                                      "AND EXISTS (SELECT 1 FROM Customers c WHERE c.Code = h.Customer AND c.Code = :T1)"),
                       {{kT1, code}, {kT2, today}})
        .toDouble());
}

// Both results may be negative: a current target of "200" with sales of "250" leaves "-50".
Derived derive(const QString &balance, const QString &collection, const QString &currentTarget,
               const QString &todaySalesText) {
    // By the money rule: 555.55 less 100 is 455.55, never 455.54999999999995.
    return {NumberText(AddAmounts(labelNumber(balance), -labelNumber(collection))),
            NumberText(AddAmounts(labelNumber(currentTarget), -labelNumber(todaySalesText)))};
}

Screen load(const QSqlDatabase &db, const QVariant &customer, const QString &today) {
    const QVariant code = Stored::number(customer.toDouble());
    Screen s;
    const Sql::Params byCustomer{{kT1, code}};
    Sql::forEachRow(db, QStringLiteral("SELECT FinalTarget FROM MonthlySalesTrans WHERE CustomerCode = :T1"),
                    byCustomer, [&](const QSqlRecord &r) {
                        // Both targets start from FinalTarget; currentTarget may be replaced
                        // further down by the latest report. Without a row they keep the defaults
                        // of Screen.
                        s.monthlyTarget = s.currentTarget = Stored::readText(r.value(0));
                    });
    s.todaySales = NumberText(todaySales(db, code, today));
    s.collection = NumberText(todayCollection(db, code, today));
    const QVariant balance =
        Sql::scalar(db, QStringLiteral("SELECT Balance FROM Customers WHERE Code = :T1"), byCustomer);
    // An unknown customer or a NULL balance keeps the default "0".
    if (balance.isValid() && !balance.isNull()) s.balance = Stored::readText(balance);

    // Only the typed fields and the activity come from the unfinished report. The totals and the
    // balance stay as just read, so they follow documents entered since it was saved.
    Sql::forEachRow(db,
                    QStringLiteral("SELECT ModSales, ModCollection, Remarks, ToDO FROM DailyReport "
                                   "WHERE Customer = :T1 AND Sts = -1"),
                    byCustomer, [&](const QSqlRecord &r) {
                        s.unfinished = true;
                        s.modSales = Stored::readText(r.value(0));
                        s.modCollection = Stored::readText(r.value(1));
                        s.remarks = Stored::readText(r.value(2));
                        s.currentActivity = position(r.value(3));
                    });
    if (!s.unfinished) {
        // A new report goes on from where the customer's latest one left off.
        const QList<QSqlRecord> latest = Sql::select(
            db, QStringLiteral("SELECT CurrentSales, NextToDo FROM DailyReport WHERE Customer = :T1 "
                               "ORDER BY Serial DESC LIMIT 1"),
            byCustomer);
        // What the latest report left over becomes the new target, and its planned activity the
        // current one. If it stored CurrentSales 700 and today's sales are 50, currentTarget is
        // 700 and derive gives 650. "Latest" means the highest Serial, not the date.
        if (!latest.isEmpty()) {
            s.currentTarget = Stored::readText(latest.first().value(0));
            s.currentActivity = position(latest.first().value(1));
        }
    }
    // Has to come after the block above, which may change currentTarget.
    const Derived d = derive(s.balance, s.collection, s.currentTarget, s.todaySales);
    s.nextCollection = d.nextCollection;
    s.currentSales = d.currentSales;
    return s;
}

bool save(const QSqlDatabase &db, const Report &r, bool final, QString *error) {
    Sql::Transaction t(db);
    if (!t.ok()) {
        if (error) *error = QStringLiteral("تعذر بدء الحفظ في قاعدة البيانات");
        return false;
    }
    // Runs for both kinds of save, so a final report also removes the unfinished one it replaces.
    // Deleting no row is not an error.
    if (!Sql::exec(db, QStringLiteral("DELETE FROM DailyReport WHERE Customer = :T1 AND Sts = -1"),
                   {{kT1, Stored::number(r.customer.toDouble())}}, error))
        return false;
    // A serial guessed after a failed read could repeat a stored one: nothing is saved then,
    // and the rollback keeps the unfinished report.
    bool read = false;
    QString readError;
    const QVariant max = Sql::scalar(db, QStringLiteral("SELECT max(Serial) FROM DailyReport"), {}, &read, &readError);
    if (!read) {
        if (error) *error = QStringLiteral("تعذرت قراءة آخر رقم تسلسلي للتقارير: ") + readError;
        return false;
    }
    // max over an empty table is NULL, which starts the serials at 1. The delete above already
    // counts: if the unfinished report held the highest serial, 12, and 11 is the next one down,
    // the new row gets 12 again.
    const qint64 serial = max.isNull() ? 1 : max.toLongLong() + 1;
    if (!Sql::exec(db,
                   QStringLiteral(
                       "INSERT INTO DailyReport (Serial, Dat, ModSales, CurrentSales, CurrentrTarget, "
                       "CurrentBalance, Collection, Sts, Remarks, Customer, ModCollection, ToDO, "
                       "MonthlyTarget, NextCollection, TodaySales, NextToDo) VALUES (:Serial, :Dat, "
                       ":ModSales, :CurrentSales, :CurrentrTarget, :CurrentBalance, :Collection, :Sts, "
                       ":Remarks, :Customer, :ModCollection, :ToDO, :MonthlyTarget, :NextCollection, "
                       ":TodaySales, :NextToDo)"),
                   // The boxes' texts: an empty one is stored "", never NULL.
                   Stored::withoutNullTexts({{QStringLiteral(":Serial"), serial},
                    {QStringLiteral(":Dat"), r.date},
                    {QStringLiteral(":ModSales"), r.modSales},
                    {QStringLiteral(":CurrentSales"), r.currentSales},
                    {QStringLiteral(":CurrentrTarget"), r.currentTarget},
                    {QStringLiteral(":CurrentBalance"), r.balance},
                    {QStringLiteral(":Collection"), r.collection},
                    {QStringLiteral(":Sts"), final ? Final : Unfinished},
                    {QStringLiteral(":Remarks"), r.remarks},
                    {QStringLiteral(":Customer"), Stored::number(r.customer.toDouble())},
                    {QStringLiteral(":ModCollection"), r.modCollection},
                    {QStringLiteral(":ToDO"), r.toDo},
                    {QStringLiteral(":MonthlyTarget"), r.monthlyTarget},
                    {QStringLiteral(":NextCollection"), r.nextCollection},
                    {QStringLiteral(":TodaySales"), r.todaySales},
                    {QStringLiteral(":NextToDo"), r.nextToDo}}),
                   error))
        return false;
    return t.commit();
}

// Callers that read by position depend on this column order, from Serial at 0 to Name at 16. The
// rows come in no set order.
QList<QSqlRecord> waiting(const QSqlDatabase &db) {
    return Sql::select(
        db, QStringLiteral("SELECT d.Serial, d.Dat, d.ModSales, d.CurrentSales, d.CurrentrTarget, "
                           "d.CurrentBalance, d.Collection, d.Sts, d.Remarks, d.Customer, "
                           "d.ModCollection, d.ToDO, d.MonthlyTarget, d.NextCollection, d.TodaySales, "
                           "d.NextToDo, c.Name FROM DailyReport d "
                           "INNER JOIN Customers c ON d.Customer = c.Code WHERE d.Sts = 0"));
}

// Takes the report out of waiting(). Both values are bound as given, without Stored::number, so
// they should be the ones read from the waiting row.
bool markSent(const QSqlDatabase &db, const QVariant &serial, const QVariant &customer, QString *error) {
    return Sql::exec(db, QStringLiteral("UPDATE DailyReport SET Sts = 1 WHERE Serial = :T1 AND Customer = :T2"),
                     {{kT1, serial}, {kT2, customer}}, error);
}

}  // namespace DailyReportStore
