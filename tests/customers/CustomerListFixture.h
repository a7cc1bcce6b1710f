#pragma once
// A built Vendrolix.db with customers, warehouses and route rows for the customer list and
// the card.

#include "TestDb.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"

#include <QStringList>
#include <QVariantMap>
#include <QtTest>

struct CustomerListFixture : TestDb {
    CustomerListFixture() {
        BuildDB::runSteps(db());
        run("INSERT INTO WareHouses (Code, Name) VALUES ('1', 'الرئيسي')");
    }

    static const QSqlDatabase &db() { return Connection::sqlConnection; }

    bool run(const QString &sql, const Sql::Params &params = {}) {
        QString error;
        const bool ok = Sql::exec(db(), sql, params, &error);
        if (!ok) qWarning("fixture: %s", qPrintable(error));
        return ok;
    }

    // A listed customer: active, in warehouse 1. `more` sets further columns.
    bool addCustomer(qint64 code, const QString &name, const QVariantMap &more = {}) {
        if (!run("INSERT INTO Customers (Code, Name, Active, WareHouse, Balance, ExternalCode)"
                 " VALUES (:C, :N, 1, 1, 0, :E)",
                 {{":C", code}, {":N", name}, {":E", QString("A-%1").arg(code)}}))
            return false;
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            // Column names come from the tests themselves.
            if (!run(QString("UPDATE Customers SET %1 = :V WHERE Code = :C").arg(it.key()),
                     {{":V", it.value()}, {":C", code}}))
                return false;
        return true;
    }

    // A route row for `customer` with the given day flags set to 1, every other flag 0.
    bool addRoute(qint64 customer, const QStringList &flags = {}) {
        static const QStringList all = {"Sat",  "Sun",  "Mon",  "Tues",  "Wed",  "Thur",  "Fri",
                                        "Sat1", "Sun1", "Mon1", "Tues1", "Wed1", "Thur1", "Fri1"};
        QStringList values;
        for (const QString &f : all) values << (flags.contains(f) ? "1" : "0");
        return run(QString("INSERT INTO SalesManCustomers (SalesMan, Customer, %1, Age)"
                           " VALUES (1, :C, %2, 0)")
                       .arg(all.join(", "), values.join(", ")),
                   {{":C", customer}});
    }

    bool addHeader(qint64 code, const QString &type, const QVariant &customer, const QString &dat) {
        return run("INSERT INTO Header (Code, Type, Customer, Dat, Status) VALUES (:C, :T, :K, :D, 0)",
                   {{":C", code}, {":T", type}, {":K", customer}, {":D", dat}});
    }
};
