#pragma once
// A fully built Vendrolix.db as the shared connection, with helpers that store documents
// the way the checkout and the receipts do.

#include "BuiltDb.h"

#include <QtTest>

struct ReportDb : BuiltDb {
    ReportDb() : BuiltDb(QVariant()) {}  // no DeviceInfo row

    void header(int code, const QString &type, const QVariant &customer, const QString &dat,
                const QVariant &status = 0, const QVariant &custName = QStringLiteral("زبون")) {
        QVERIFY(exec("INSERT INTO Header (Code, Type, Customer, Dat, Status, CustName, Remarks) "
                     "VALUES (:T1, :T2, :T3, :T4, :T5, :T6, 'r')",
                     {{":T1", code}, {":T2", type}, {":T3", customer}, {":T4", dat}, {":T5", status},
                      {":T6", custName}}));
    }
    // QTY, Price, Price2 (second-unit quantity), Equivalance, Discount; an invalid value is NULL.
    void line(int code, const QString &type, const QVariant &item, const QVariantList &v,
              const QVariant &bonos = 0, int showInReport = 1) {
        QVERIFY(exec("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Price, Price2, "
                     "Equivalance, Discount, Bonos, ShowInReport) "
                     "VALUES (:T1, :T2, :T3, :T4, :T5, :T6, :T7, :T8, :T9, :T10)",
                     {{":T1", code}, {":T2", type}, {":T3", item}, {":T4", v.value(0)},
                      {":T5", v.value(1)}, {":T6", v.value(2)}, {":T7", v.value(3)},
                      {":T8", v.value(4)}, {":T9", bonos}, {":T10", showInReport}}));
    }
    void payment(int code, const QVariant &paymentType, double amount) {
        QVERIFY(exec("INSERT INTO TblTransactions (Code, Type, Amount, PaymentType) VALUES (:T1, 'P', :T2, :T3)",
                     {{":T1", code}, {":T2", amount}, {":T3", paymentType}}));
    }
};
