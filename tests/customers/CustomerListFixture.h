#pragma once
// The customer fixture with a warehouse, listed customers, route rows and dated documents,
// for the customer list and the card.

#include "CustomerFixture.h"

#include <QStringList>

struct CustomerListFixture : CustomerFixture {
    CustomerListFixture() { run("INSERT INTO WareHouses (Code, Name) VALUES ('1', 'الرئيسي')"); }

    // A customer the list shows: active, in warehouse 1, balance 0. `more` overrides columns.
    bool addCustomer(qint64 code, const QString &name, const QVariantMap &more = {}) {
        QVariantMap columns{{"Active", 1}, {"WareHouse", 1}, {"Balance", 0},
                            {"ExternalCode", QString("A-%1").arg(code)}};
        columns.insert(more);
        return CustomerFixture::addCustomer(code, name, columns);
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

    // A document of the customer (his code stored as the given text) dated `dat`.
    bool addDocument(qint64 code, const QString &type, const QString &customer, const QString &dat) {
        return run("INSERT INTO Header (Code, Type, Customer, Dat, Status) VALUES (:C, :T, :K, :D, 0)",
                   {{":C", code}, {":T", type}, {":K", customer}, {":D", dat}});
    }
};
