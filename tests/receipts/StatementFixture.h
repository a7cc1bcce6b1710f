#pragma once
// A built Vendrolix.db for the statement, aging and cheque tests, with row writers for the
// tables the download fills.

#include "TestDb.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"

#include <QSqlDatabase>
#include <QVariantList>

struct StatementFixture : TestDb {
    StatementFixture() { BuildDB::runSteps(db()); }

    static const QSqlDatabase &db() { return Connection::sqlConnection; }

    bool run(const QString &sql, const Sql::Params &params = {}) {
        QString error;
        const bool ok = Sql::exec(db(), sql, params, &error);
        if (!ok) qWarning("fixture: %s", qPrintable(error));
        return ok;
    }

    // One row by position; `table` comes from the tests themselves.
    bool insert(const QString &table, const QVariantList &values) {
        QStringList marks;
        Sql::Params params;
        for (int i = 0; i < values.size(); ++i) {
            marks << QStringLiteral(":V%1").arg(i);
            params.insert(marks.last(), values.at(i));
        }
        return run(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(u',')), params);
    }

    // CTransactions: Code, Type, Account, AccountName, Amount, Dat, CRDB.
    bool ledger(const QVariant &account, const QString &code, double amount, const QVariant &dat,
                const QVariant &crdb) {
        return insert("CTransactions", {code, QStringLiteral("فاتورة"), account, QString(), amount, dat, crdb});
    }

    // ChequeTrans: BankCode, BankAccount, bankBranch, CheqNo, DueDate, dat, Amount, name, checkSource.
    bool cheque(const QVariant &source, const QString &number, const QVariant &due, const QVariant &dat,
                double amount) {
        return insert("ChequeTrans", {QStringLiteral("12"), QStringLiteral("3344"), QStringLiteral("رام الله"),
                                      number, due, dat, amount, QStringLiteral("ساحب"), source});
    }
};
