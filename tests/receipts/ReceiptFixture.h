/*
 * Builds the schema on the static connection, seeds a customer, and then lets a test write
 * settings and receipts and read back what is stored. Writes go through run(), which warns and
 * returns false instead of stopping the test, so the caller has to check the result.
 */
#pragma once
// A built Vendrolix.db with one customer (code 7, balance 1000) for the receipt tests.

#include "TestDb.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"

#include <QSqlRecord>
#include <QStringList>
#include <QVariantMap>

struct ReceiptFixture : TestDb {
    ReceiptFixture() {
        BuildDB::runSteps(db());
        run("INSERT INTO Customers (Code, Name, ExternalCode, Discount) VALUES (7, 'بقالة الأمل', 'C-07', 0)");
        run("INSERT INTO ExtraInfo (Code, Balance) VALUES ('7', 1000)");
    }

    static const QSqlDatabase &db() { return Connection::sqlConnection; }

    bool run(const QString &sql, const Sql::Params &params = {}) {
        QString error;
        const bool ok = Sql::exec(db(), sql, params, &error);
        if (!ok) qWarning("fixture: %s (%s)", qPrintable(error), qPrintable(sql));
        return ok;
    }

    // Deletes before inserting so that the new range is the sole row; if the delete fails, &&
    // skips the insert.
    bool setRange(const QVariant &from, const QVariant &to) {
        return run("DELETE FROM SalesManGeneralSettings") &&
               run("INSERT INTO SalesManGeneralSettings (SalesMan, ReceiptFrm, ReceiptTo) VALUES (1, :F, :T)",
                   {{":F", from}, {":T", to}});
    }

    // Writes just the header row: no TblTransactions row is added and the balance stays as it was.
    bool addReceipt(qint64 code, qint64 customer = 7) {
        return run("INSERT INTO Header (Code, Type, Customer, Status) VALUES (:C, 'P', :K, 0)",
                   {{":C", code}, {":K", QString::number(customer)}});
    }

    QVariant value(const QString &sql, const Sql::Params &params = {}) {
        return Sql::scalar(db(), sql, params);
    }

    QList<QSqlRecord> rows(const QString &sql) { return Sql::select(db(), sql); }

    double balance() { return value("SELECT Balance FROM ExtraInfo WHERE Code = '7'").toDouble(); }

    // Every row of the document tables, for showing that nothing was written.
    QString documents() {
        // Rows are ordered by rowid so that snapshots taken before and after an action compare
        // equal when nothing changed. Null and empty cells both print as empty text, so a change
        // between those two does not show.
        QStringList out;
        for (const char *table : {"Header", "TblTransactions", "ExtraInfo"})
            for (const QSqlRecord &r : Sql::select(db(), QString("SELECT * FROM %1 ORDER BY rowid").arg(table))) {
                QStringList cells;
                for (int i = 0; i < r.count(); ++i) cells << r.value(i).toString();
                out << QString(table) + ": " + cells.join('|');
            }
        return out.join('\n');
    }
};
