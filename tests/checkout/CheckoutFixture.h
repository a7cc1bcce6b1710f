/*
 * Prepares the database and the shared order for a test and offers short helpers for filling and
 * querying them. Building the fixture runs the database steps and resets Order::Ord, which it
 * resets again at the end. The line and document helpers only return values, so a test has to put
 * them into the order itself.
 */
#pragma once
// A built Vendrolix.db and a current document for the checkout's tests.

#include "TestDb.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"

#include <QSqlDatabase>
#include <QString>

struct CheckoutFixture : TestDb {
    CheckoutFixture() {
        BuildDB::runSteps(db());
        Order::Ord = OrderClass();
    }
    ~CheckoutFixture() { Order::Ord = OrderClass(); }

    static const QSqlDatabase &db() { return Connection::sqlConnection; }

    // A failed statement is logged and returned as false, but doesn't stop the test, so callers
    // should check the result where it matters.
    bool run(const QString &sql, const Sql::Params &params = {}) {
        QString error;
        const bool ok = Sql::exec(db(), sql, params, &error);
        if (!ok) qWarning("fixture: %s", qPrintable(error));
        return ok;
    }
    // A result that is no number also reads as 0.
    int count(const QString &sql, const Sql::Params &params = {}) {
        return Sql::scalar(db(), sql, params).toInt();
    }

    // Total is not set here.
    static StockTrans line(double item, double qty, double price, int serial = 0) {
        StockTrans t;
        t.ItemCode = item;
        t.ItemName = QStringLiteral("صنف %1").arg(item);
        t.QTY = qty;
        t.Price = price;
        t.Serial = serial;
        return t;
    }

    // A document as the dashboard starts it, with Status 500 and the customer's discount.
    static OrderClass document(const QString &type, double code = 12, double customer = 7) {
        OrderClass doc;
        doc.Hdr.Code = code;
        doc.Hdr.Type = type;
        doc.Hdr.Customer = customer;
        doc.Hdr.CustName = QStringLiteral("بقالة الأمل");
        doc.Hdr.CustomerPL = QStringLiteral("2");
        doc.Hdr.Dat = QStringLiteral("26/12/2026");
        doc.Hdr.Tim = QStringLiteral("8:15:00");
        doc.Hdr.Remarks = QStringLiteral("");
        doc.Hdr.Remarks2 = QStringLiteral("");
        doc.Hdr.Status = 500;
        doc.Hdr.Device = 1;
        doc.Hdr.Curr = 1;
        doc.Hdr.Rate = 1;
        doc.Hdr.WareHouse = 1;
        doc.Hdr.VAT = 0;
        doc.Hdr.Discount = 5;
        doc.Hdr.VisitType = 2;
        doc.Hdr.Warehouse2 = 3;
        return doc;
    }
};
