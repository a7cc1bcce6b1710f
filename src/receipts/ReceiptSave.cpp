#include "receipts/ReceiptSave.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Header.h"
#include "core/records/Stored.h"
#include "receipts/ReceiptEntry.h"

#include <QSqlError>
#include <cmath>

namespace ReceiptSave {

namespace {

using Stored::text;
using Stored::withoutNullTexts;

// A code shown as digits is bound as a whole number, so TEXT columns hold "7".
QVariant codeValue(const QString &shown) {
    bool ok = false;
    const double d = shown.trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? Stored::number(d) : QVariant(text(shown));
}

}  // namespace

double cashDiscount(const QString &t, bool ticked, bool isVoid) {
    if (!ticked || isVoid) return 0;
    bool ok = false;
    const double d = t.trimmed().toDouble(&ok);
    return ok && std::isfinite(d) && d >= 0 ? d : 0;
}

double total(const QList<TblTrans> &lines) {
    double sum = 0;
    for (const TblTrans &t : lines) sum = ReceiptEntry::moved(sum, t.Amount);
    return sum;
}

QVariantMap headerValues(const ReceiptSaveRequest &r) {
    using Stored::number;
    const ReceiptCurrency currency =
        r.currency.value_or(ReceiptCurrency{1, DefaultCurrencyName, 1});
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
    result.total = total(r.lines);
    result.discount = cashDiscount(r.discountText, r.discountTicked, r.isVoid);
    result.currencyName = r.currency ? text(r.currency->name) : DefaultCurrencyName;
    result.date = DateText(r.now.date());

    Sql::OwnConnection own(r.databasePath);
    if (!own.db().isOpen()) {
        result.error = own.db().lastError().text();
        return result;
    }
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
    if (!r.isVoid &&
        !Sql::exec(own,
                   QStringLiteral("UPDATE ExtraInfo SET Balance = Balance - :T1 WHERE Code = :T2"),
                   {{QStringLiteral(":T1"), Stored::number(ReceiptEntry::moved(result.total, -result.discount))},
                    {QStringLiteral(":T2"), codeValue(r.customerCode)}},
                   &result.error))
        return result;
    if (!transaction.commit()) {
        result.error = own.db().lastError().text();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace ReceiptSave
