#pragma once
// A fully built Vendrolix.db as the shared connection, with a DeviceInfo row for device
// `device` whose service address is `wsdl` (the fake company server's, when given).

#include "RowsText.h"
#include "TestDb.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"

#include <QSqlRecord>
#include <QUrl>
#include <QVariant>

struct BuiltDb {
    TestDb db;
    explicit BuiltDb(const QVariant &device = 3, const QUrl &wsdl = {}) {
        BuildDB::runSteps(Connection::sqlConnection);
        if (!device.isValid()) return;
        Sql::exec(Connection::sqlConnection, QStringLiteral("INSERT INTO DeviceInfo (ID, WSDl) VALUES (:T1, :T2)"),
                  {{QStringLiteral(":T1"), device},
                   {QStringLiteral(":T2"), wsdl.isEmpty() ? QVariant() : QVariant(wsdl.toString())}});
    }
    bool exec(const QString &sql, const Sql::Params &p = {}) {
        QString error;
        const bool ok = Sql::exec(Connection::sqlConnection, sql, p, &error);
        if (!ok) qWarning("%s: %s", qPrintable(sql), qPrintable(error));
        return ok;
    }
    QVariant scalar(const QString &sql, const Sql::Params &p = {}) {
        return Sql::scalar(Connection::sqlConnection, sql, p);
    }
    QList<QSqlRecord> rows(const QString &sql, const Sql::Params &p = {}) {
        return Sql::select(Connection::sqlConnection, sql, p);
    }
    // Every row of a table as text, for "nothing changed" checks.
    QString dump(const QString &table) {
        return rowsText(Connection::sqlConnection, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table),
                        QLatin1Char('\n'));
    }
};
