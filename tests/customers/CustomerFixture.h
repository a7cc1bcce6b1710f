/*
 * Builds the database when constructed and offers short helpers that add rows through run. A
 * statement that fails is logged as a warning and returned as false, so a test can check a
 * helper's result directly.
 */
#pragma once
// A built Vendrolix.db with a few customers, for the dashboard's tests.

#include "TestDb.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

struct CustomerFixture : TestDb {
    // The TestDb base is constructed before this body, so the build steps run on its database.
    CustomerFixture() { BuildDB::runSteps(db()); }

    static const QSqlDatabase &db() { return Connection::sqlConnection; }

    bool run(const QString &sql, const Sql::Params &params = {}) {
        QString error;
        const bool ok = Sql::exec(db(), sql, params, &error);
        if (!ok) qWarning("fixture: %s", qPrintable(error));
        return ok;
    }

    // Old rows are deleted first, leaving `base` as the single row. The && chain stops at the
    // first statement that fails.
    bool setOrderBase(qint64 base) {
        return run("CREATE TABLE IF NOT EXISTS OrderSerial (Code INTEGER)") &&
               run("DELETE FROM OrderSerial") &&
               run("INSERT INTO OrderSerial (Code) VALUES (:T1)", {{":T1", base}});
    }

    bool addHeader(qint64 code, const QString &type, qint64 customer = 1) {
        return run("INSERT INTO Header (Code, Type, Customer, Status) VALUES (:T1, :T2, :T3, 0)",
                   {{":T1", code}, {":T2", type}, {":T3", customer}});
    }

    bool addCustomer(qint64 code, const QString &name, const QVariantMap &more = {}) {
        if (!run("INSERT INTO Customers (Code, Name) VALUES (:T1, :T2)",
                 {{":T1", code}, {":T2", name}}))
            return false;
        // One UPDATE per extra column. A failure stops here and leaves the customer with the
        // columns set so far.
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            // Column names come from the tests themselves.
            if (!run(QString("UPDATE Customers SET %1 = :V WHERE Code = :T1").arg(it.key()),
                     {{":V", it.value()}, {":T1", code}}))
                return false;
        return true;
    }

    // A NULL result also reads as 0.
    int count(const QString &sql, const Sql::Params &params = {}) {
        return Sql::scalar(db(), sql, params).toInt();
    }
};
