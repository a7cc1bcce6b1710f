#pragma once
// What the receipt screen reads at each activation: the customer's discount percent and
// external code, the printer and company values, the cheque requirements of the settings,
// and the currency and bank lists in table order. A part that cannot be read keeps its
// default (no printer, no percent, no requirement, an empty list) without stopping the rest.

#include "receipts/ReceiptEntry.h"
#include "receipts/ReceiptSave.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>

struct ReceiptBank {
    QString externalCode;
    QString name;
};

struct ReceiptSetup {
    double discountPercent = 0;
    QString externalCode;
    QString printer, companyName, vatNumber, salesManName;
    bool needsId = false;       // CheckForId is 1
    bool needsAccount = false;  // CheqInfo is 1
    QList<ReceiptCurrency> currencies;
    QList<ReceiptBank> banks;

    static ReceiptSetup read(const QSqlDatabase &db, const QString &customerCode);

    // What an entry must pass for this customer and these settings.
    ReceiptRules rules() const { return {discountPercent, needsId, needsAccount}; }
    // The rows of the two three-field lists: currencies as (code, name, rate), banks as
    // (external code, name, external code again), in table order.
    QList<std::array<QString, 3>> currencyRows() const;
    QList<std::array<QString, 3>> bankRows() const;
};
