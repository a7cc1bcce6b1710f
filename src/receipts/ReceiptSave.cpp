/*
 * Turns a save request into rows and stores them in one transaction. run() works out total and
 * discount, opens its connection, inserts the header, then the lines, then lowers the customer's
 * balance, and sets ok only after the commit. cashDiscount() feeds both the header and the
 * balance, so the stored discount and the one reckoned with are the same.
 */
#include "receipts/ReceiptSave.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Header.h"
#include "core/records/Stored.h"
#include "receipts/ReceiptEntry.h"

#include <QSqlError>
#include <QSqlRecord>
#include <cmath>

namespace ReceiptSave {

namespace {

using Stored::text;
using Stored::withoutNullTexts;

// A code shown as digits is bound as a whole number, so TEXT columns hold "7".
QVariant codeValue(const QString &shown) {
    // "007" becomes 7, while "A12" or an empty text stays text. The header and the balance lookup
    // both go through here, so they name the customer alike.
    bool ok = false;
    const double d = shown.trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? Stored::number(d) : QVariant(text(shown));
}

// The customer's running balance lowered by `by`, each of his ExtraInfo rows on its own. The
// new figure is worked out by the money rule and stored as it is: SQL arithmetic on reals
// would store 555.55 less 100 as 455.54999999999995. No balance (NULL) stays none.
bool lowerBalance(const QSqlDatabase &db, const QVariant &customer, double by, QString *error) {
    // Balances are collected before the first UPDATE, so no row changes while the SELECT is still
    // being read.
    QList<std::pair<qint64, double>> balances;
    if (!Sql::forEachRow(
            db, QStringLiteral("SELECT rowid, Balance FROM ExtraInfo WHERE Code = :T2"),
            {{QStringLiteral(":T2"), customer}},
            [&balances](const QSqlRecord &row) {
                if (row.isNull(1)) return;
                // A text that is no number counts 0, as the database's own arithmetic has it.
                const double now = Stored::readNumber(row.value(1), 0);
                balances.append({row.value(0).toLongLong(), std::isfinite(now) ? now : 0});
            },
            error))
        return false;
    // Each row loses the full amount: 1000 less 450 is stored as 550. A customer without a balance
    // row is no failure; the loop just has nothing to do.
    for (const auto &[rowid, now] : balances)
        if (!Sql::exec(db, QStringLiteral("UPDATE ExtraInfo SET Balance = :T1 WHERE rowid = :T2"),
                       {{QStringLiteral(":T1"), Stored::number(AddAmounts(now, -by))},
                        {QStringLiteral(":T2"), rowid}},
                       error))
            return false;
    return true;
}

}  // namespace

double cashDiscount(const QString &t, bool ticked, bool isVoid) {
    if (!ticked || isVoid) return 0;
    bool ok = false;
    const double d = t.trimmed().toDouble(&ok);
    // "12.5" gives 12.5; a box that is empty, not a number, infinite or negative gives 0 and does
    // not stop the save.
    return ok && std::isfinite(d) && d >= 0 ? d : 0;
}

double total(const QList<TblTrans> &lines) {
    double sum = 0;
    // Adds through ReceiptEntry::moved, the same step run() takes the discount off with; no lines
    // give 0.
    for (const TblTrans &t : lines) sum = ReceiptEntry::moved(sum, t.Amount);
    return sum;
}

QVariantMap headerValues(const ReceiptSaveRequest &r) {
    using Stored::number;
    // With no currency selected these defaults go into Remarks2, NewCurrency and NewRate. run()
    // falls back to the same name in its result, so paper and row agree.
    const ReceiptCurrency currency =
        r.currency.value_or(ReceiptCurrency{1, DefaultCurrencyName, 1});
    // The save moment fills nTime and OutTime; Tim keeps the time passed in the request.
    const QString shortTime = ShortTimeText(r.now.time());
    return withoutNullTexts({
        {QStringLiteral("Code"), number(r.code)},
        {QStringLiteral("Type"), QStringLiteral("P")},
        {QStringLiteral("Customer"), codeValue(r.customerCode)},
        {QStringLiteral("Dat"), DateText(r.now.date())},
        {QStringLiteral("Remarks"), text(r.remarks)},
        {QStringLiteral("Tim"), text(r.tim)},
        {QStringLiteral("Status"), 0},
        {QStringLiteral("Device"), 1},
        {QStringLiteral("Curr"), text(r.numberText)},
        {QStringLiteral("Rate"), 1},
        {QStringLiteral("CustName"), text(r.customerName)},
        {QStringLiteral("WareHouse"), 1},
        {QStringLiteral("VAT"), 0},
        {QStringLiteral("Sign"), QStringLiteral("")},
        {QStringLiteral("Discount"), number(cashDiscount(r.discountText, r.discountTicked, r.isVoid))},
        {QStringLiteral("nTime"), shortTime},
        {QStringLiteral("OutTime"), shortTime},
        {QStringLiteral("XGPS"), 0},
        {QStringLiteral("YGPS"), 0},
        {QStringLiteral("PayMethod"), 1},
        {QStringLiteral("Warehouse2"), 0},
        {QStringLiteral("Remarks2"), text(currency.name)},
        {QStringLiteral("VisitType"), 0},
        {QStringLiteral("NewCurrency"), number(currency.code)},
        {QStringLiteral("NewRate"), number(currency.rate)},
        {QStringLiteral("IdNumber"), text(r.idNumber)},
    });
}

QVariantMap lineValues(const TblTrans &line) { return withoutNullTexts(line.storedValues()); }

ReceiptSaveResult run(const ReceiptSaveRequest &r) {
    ReceiptSaveResult result;
    // Filled before the database is opened, so these fields have values after a failed save too;
    // only ok tells whether the receipt was stored.
    result.total = total(r.lines);
    result.discount = cashDiscount(r.discountText, r.discountTicked, r.isVoid);
    result.currencyName = r.currency ? text(r.currency->name) : DefaultCurrencyName;
    result.date = DateText(r.now.date());

    Sql::OwnConnection own(r.databasePath);
    if (!own.db().isOpen()) {
        result.error = own.db().lastError().text();
        return result;
    }
    // Declared after the connection and so destroyed before it. A return ahead of commit() leaves
    // nothing stored.
    Sql::Transaction transaction(own);
    if (!transaction.ok()) {
        result.error = own.db().lastError().text();
        return result;
    }
    if (!Stored::insertByPosition(own, QStringLiteral("Header"), Header::columns(), headerValues(r),
                                  &result.error))
        return result;
    for (const TblTrans &line : r.lines)
        if (!Stored::insertByPosition(own, QStringLiteral("TblTransactions"), TblTrans::columns(),
                                      lineValues(line), &result.error))
            return result;
    // A void still writes its header and lines but leaves the balance alone. Otherwise lines of
    // 300 and 200 with a discount of 50 lower it by 450.
    if (!r.isVoid && !lowerBalance(own, codeValue(r.customerCode),
                                   ReceiptEntry::moved(result.total, -result.discount), &result.error))
        return result;
    if (!transaction.commit()) {
        result.error = own.db().lastError().text();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace ReceiptSave
