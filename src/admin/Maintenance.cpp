/*
 * Carries out maintenance on the caller's connection: rebuilding tables, resetting options,
 * emptying groups of tables, running typed SQL, compacting and exporting pictures. The actions
 * report through an Outcome, whose text on failure is the collected error. Grouped writes go as a
 * callback to inTransaction, which commits only if the callback returns true. rebuild differs: its
 * blocks run independently, and only its warehouse reset is a transaction.
 */
#include "admin/Maintenance.h"

#include "core/Sql.h"
#include "core/database/BuildDB.h"
#include "core/database/ConfigTables.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlRecord>
#include <functional>

namespace {
// Searches by the step's number, not its position. The empty fallback is static because the
// function returns a reference.
const QStringList &stepSql(int number) {
    for (const BuildDB::Step &s : BuildDB::steps())
        if (s.number == number) return s.sql;
    static const QStringList none;
    return none;
}

Maintenance::Outcome failed(const QString &text) { return {false, text}; }

// Statements of one group, all or none.
Maintenance::Outcome inTransaction(const QSqlDatabase &db,
                                   const std::function<bool(QString *)> &work) {
    QString error;
    Sql::Transaction tx(db);
    if (!tx.ok()) return failed(db.lastError().text());
    // Leaving here destroys the transaction uncommitted, which undoes whatever the callback had
    // already written.
    if (!work(&error)) return failed(error);
    if (!tx.commit()) return failed(db.lastError().text());
    return {true, {}};
}

// Stops at the first failing statement, with its error in place; undoing the earlier ones is left
// to the caller's transaction.
bool execAll(const QSqlDatabase &db, std::initializer_list<const char *> sql, QString *error) {
    for (const char *s : sql)
        if (!Sql::exec(db, QLatin1String(s), {}, error)) return false;
    return true;
}

bool insertDefaultWarehouse(const QSqlDatabase &db, QString *error) {
    return Sql::exec(db, QStringLiteral("INSERT INTO WareHouses (Code, Name) VALUES (:T1, :T2)"),
                     {{QStringLiteral(":T1"), 1},
                      {QStringLiteral(":T2"), Maintenance::DefaultWarehouseName}},
                     error);
}
}  // namespace

qint64 Maintenance::deviceNumber(const QSqlDatabase &db) {
    return ConfigTables::readDeviceInfo(db).deviceNumber().value_or(0);
}

Maintenance::Outcome Maintenance::rebuild(const QSqlDatabase &db) {
    // Every block runs whatever came before; the first failure is what TxtSQL shows, so a
    // block that failed is never hidden behind a later one that did its part.
    Outcome out{true, RebuildDone};
    // out.ok doubles as the marker that a failure is already recorded: if the warehouse block and
    // the last block both fail, the text starts with "--Update 1-". The error comes in by
    // reference, so it is read after the exec call in the same argument list has filled it.
    const auto block = [&out](bool done, const QString &mark, const QString &error) {
        if (done || !out.ok) return;
        out = failed(mark + error);
    };
    QString error;
    // 1: the base tables; the first that exists ends the block, those before it stay made.
    bool created = true;
    // The assignment inside the condition keeps the last result for the block call below.
    for (const QString &sql : stepSql(1))
        if (!(created = Sql::exec(db, sql, {}, &error))) break;
    block(created, QStringLiteral("-----"), error);
    // 2: the warehouse list replaced whole, then the column.
    const Outcome warehouses = inTransaction(db, [&db](QString *e) {
        return Sql::exec(db, QStringLiteral("DELETE FROM WareHouses"), {}, e) &&
               insertDefaultWarehouse(db, e);
    });
    // The column statement runs only once the new warehouse list is committed, and a failure of
    // either carries the same mark.
    if (!warehouses.ok) block(false, QStringLiteral("--Update 1-"), warehouses.text);
    else block(Sql::exec(db, stepSql(2).value(0), {}, &error), QStringLiteral("--Update 1-"), error);
    // 3 and 4.
    block(Sql::exec(db, stepSql(3).value(0), {}, &error), QStringLiteral("--Update 2-"), error);
    // Step numbers and marks are not the same: steps 2, 3 and 5 report as updates 1, 2 and 4.
    block(Sql::exec(db, stepSql(5).value(0), {}, &error), QStringLiteral("--Update 4-"), error);
    return out;
}

Maintenance::Outcome Maintenance::resetOptions(const QSqlDatabase &db) {
    return inTransaction(db, [&db](QString *e) {
        if (!Sql::exec(db, QStringLiteral("DELETE FROM UserOption"), {}, e)) return false;
        // Only Code is given, so the other columns take their table defaults. The delete above is
        // in the same transaction, so a failed insert brings the old options back.
        for (int code = 1; code <= FeatureCodes; ++code)
            if (!Sql::exec(db, QStringLiteral("INSERT INTO UserOption (Code) VALUES (:T1)"),
                           {{QStringLiteral(":T1"), code}}, e))
                return false;
        return true;
    });
}

// Not wrapped in inTransaction, so statements that SQLite refuses inside a transaction, such as
// VACUUM, can be typed too.
Maintenance::Outcome Maintenance::runStatement(const QSqlDatabase &db, const QString &typed) {
    QString error;
    if (!Sql::exec(db, typed, {}, &error)) return failed(error);
    return {true, StatementDone};
}

// Adds the same row as rebuild does, but without emptying the table first.
Maintenance::Outcome Maintenance::copyWarehouse(const QSqlDatabase &db) {
    QString error;
    if (!insertDefaultWarehouse(db, &error)) return failed(error);
    return {true, {}};
}

Maintenance::Outcome Maintenance::deleteGroup(const QSqlDatabase &db, Group group) {
    Outcome out = inTransaction(db, [&db, group](QString *e) {
        switch (group) {
        case Group::MasterData:
            return execAll(db,
                           {"DELETE FROM Item", "DELETE FROM ItemImages", "DELETE FROM ItemQTY",
                            "DELETE FROM ItemTargets", "DELETE FROM Aging",
                            "DELETE FROM BonosesCategoryException", "DELETE FROM Bonses",
                            "DELETE FROM Categories", "DELETE FROM Customers",
                            "DELETE FROM SalesManCustomers"},
                           e);
        case Group::Customers:
            return execAll(db, {"DELETE FROM Customers", "DELETE FROM SalesManCustomers"}, e);
        case Group::Items:
            return execAll(db, {"DELETE FROM Item", "DELETE FROM SalesManItemTarget"}, e);
        case Group::AllReceipts:
            return execAll(db,
                           {"DELETE FROM Header WHERE Type = 'P'",
                            "DELETE FROM TblTransactions WHERE Type = 'P'"},
                           e);
        }
        // Reached only by a value outside the enumeration; returning false rolls back and reports
        // failure.
        return false;
    });
    // The other groups succeed with an empty text, so the screen shows nothing for them.
    if (out.ok && group == Group::MasterData) out.text = Done;
    return out;
}

// Header and transaction rows go together or not at all. A code that matches nothing deletes no
// rows and still counts as success.
Maintenance::Outcome Maintenance::deleteReceipt(const QSqlDatabase &db, const QString &typedCode) {
    const Sql::Params code{{QStringLiteral(":T1"), typedCode.trimmed()}};
    return inTransaction(db, [&](QString *e) {
        return Sql::exec(db, QStringLiteral("DELETE FROM Header WHERE Type = 'P' AND Code = :T1"),
                         code, e) &&
               Sql::exec(db,
                         QStringLiteral("DELETE FROM TblTransactions WHERE Type = 'P' AND Code = :T1"),
                         code, e);
    });
}

Maintenance::Outcome Maintenance::compact(const QSqlDatabase &db) {
    QString error;
    // SQLite refuses VACUUM inside a transaction, so this must stay outside inTransaction.
    if (!Sql::exec(db, QStringLiteral("VACUUM"), {}, &error)) return failed(error);
    return {true, Done};
}

Maintenance::Outcome Maintenance::exportPictures(const QSqlDatabase &db, const QString &directory) {
    const QDir dir(directory);
    // Problems are collected per item so that one bad picture does not stop the rest. With three
    // pictures and one failure, two files are written and the outcome is a failure naming the
    // third.
    QStringList errors;
    QString error;
    const bool read = Sql::forEachRow(
        db, QStringLiteral("SELECT ItemCode, Picture FROM Item ORDER BY rowid"), {},
        [&](const QSqlRecord &r) {
            const QByteArray bytes = r.value(QStringLiteral("Picture")).toByteArray();
            if (bytes.isEmpty()) return;  // no picture to write
            const QString code = r.value(QStringLiteral("ItemCode")).toString();
            // A blank code skips the file name builder and ends up in the error list below.
            const QString name = code.trimmed().isEmpty()
                                     ? QString()
                                     : BuildDB::pictureFileName(code, QStringLiteral(".jpg"));
            if (name.isEmpty()) {
                errors << QStringLiteral("لا يصلح رمز الصنف \"%1\" اسماً لملف").arg(code);
                return;
            }
            const QString path = dir.filePath(name);
            // QSaveFile writes to a temporary file and replaces the target only on commit, so a
            // failed write leaves an earlier export of that picture intact.
            QSaveFile file(path);
            if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly) ||
                file.write(bytes) != bytes.size() || !file.commit())
                errors << QStringLiteral("%1: %2").arg(name, file.errorString());
        },
        &error);
    // A failed query outranks the file errors, and files written before it stay in the directory.
    if (!read) return failed(error);
    if (!errors.isEmpty()) return failed(errors.join(QLatin1Char('\n')));
    return {true, Done};
}
