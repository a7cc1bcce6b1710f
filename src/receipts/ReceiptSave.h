#pragma once
// Saving a receipt: one transaction on a connection of its own writes the Header row (26
// values by position), one TblTransactions row per line in entry order (13 values), and
// lowers the customer's balance in ExtraInfo. Either all of it is stored or nothing.
// Texts are stored as "" when empty, never NULL, and whole numbers as integers, because the
// upload sends them as they are stored.

#include "core/records/TblTrans.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// A row of the currency list.
struct ReceiptCurrency {
    double code = 1;  // ID of Currency
    QString name;
    double rate = 1;
};

struct ReceiptSaveRequest {
    QString databasePath;
    double code = 0;   // the receipt number
    QString tim;       // the time the screen was activated, "H:NN:SS"
    QList<TblTrans> lines;
    QString customerCode;  // as shown on the screen
    QString customerName;
    QString numberText;    // the receipt number as shown; stored in Curr
    QString remarks;
    QString discountText;  // the cash discount box
    bool discountTicked = false;
    bool isVoid = false;
    std::optional<ReceiptCurrency> currency;  // none selected: 1, rate 1, "شيكل"
    QString idNumber;
    QDateTime now = QDateTime::currentDateTime();
};

struct ReceiptSaveResult {
    bool ok = false;
    QString error;          // the database's text
    double total = 0;       // sum of the lines' amounts
    double discount = 0;    // the cash discount stored
    QString currencyName;   // stored in Remarks2 and printed
    QString date;           // the save date, "YYYY-MM-DD"
};

namespace ReceiptSave {

inline const QString DefaultCurrencyName = QStringLiteral("شيكل");

// The cash discount that counts: the box's number while its check box is ticked, when it is
// 0 or more; 0 otherwise, and always 0 on a void, which must not move the balance.
double cashDiscount(const QString &text, bool ticked, bool isVoid);

double total(const QList<TblTrans> &lines);

// The stored values by column name.
QVariantMap headerValues(const ReceiptSaveRequest &request);
QVariantMap lineValues(const TblTrans &line);

ReceiptSaveResult run(const ReceiptSaveRequest &request);

}  // namespace ReceiptSave
