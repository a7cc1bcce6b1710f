#pragma once
// Thin layer over QtSql's SQLite driver: named parameters always bound, rows read as
// records with named fields, connections of a screen's own to the shared file.

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

struct sqlite3;

namespace Sql {

using Params = QVariantMap;  // ":T1" -> value, ":Code" -> value

// Opens a new connection to the database file at `path` (created when missing).
// Each call gets its own connection name; close it with closeConnection().
QSqlDatabase openConnection(const QString &path);
void closeConnection(QSqlDatabase &db);
// The SQLite handle under an open connection, for what QtSql cannot do; null otherwise.
sqlite3 *sqliteHandle(const QSqlDatabase &db);

// Opens the shared connection on Connection::Connection, replacing the one in place.
bool openShared();

// Runs one statement with its parameters bound. Returns false on failure and
// leaves the driver's text in *error when given.
bool exec(const QSqlDatabase &db, const QString &sql, const Params &params = {},
          QString *error = nullptr);

// Runs a query and returns every row; an error counts as no rows.
QList<QSqlRecord> select(const QSqlDatabase &db, const QString &sql, const Params &params = {},
                         QString *error = nullptr);

// Runs a query and hands each row to `row` as it is read, without holding the whole
// result in memory. Returns false when the query fails.
bool forEachRow(const QSqlDatabase &db, const QString &sql, const Params &params,
                const std::function<void(const QSqlRecord &)> &row, QString *error = nullptr);

// First column of the first row, or an invalid QVariant when there is none. Where a failure
// must be told apart from no row, *ok is false for a failed query.
QVariant scalar(const QSqlDatabase &db, const QString &sql, const Params &params = {},
                bool *ok = nullptr, QString *error = nullptr);

// The first row of a query, no value when there is none; the rows after it are not read.
// Where a failure must be told apart from no row, *ok is false for a failed query.
std::optional<QSqlRecord> firstRow(const QSqlDatabase &db, const QString &sql,
                                   const Params &params = {}, bool *ok = nullptr,
                                   QString *error = nullptr);

// Configuration tables hold one row in spirit: every row is read and the last one wins.
// `table` is one of our own table names, never outside input.
std::optional<QSqlRecord> lastRow(const QSqlDatabase &db, const QString &table);

bool tableExists(const QSqlDatabase &db, const QString &table);

// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(const QSqlDatabase &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    bool ok() const { return m_open; }
    bool commit();
    void rollback();

private:
    QSqlDatabase m_db;
    bool m_open = false;
};

// A connection of a screen's own to the database file, closed with the object.
class OwnConnection {
public:
    OwnConnection();  // opens Connection::Connection
    explicit OwnConnection(const QString &path);
    ~OwnConnection();
    OwnConnection(const OwnConnection &) = delete;
    OwnConnection &operator=(const OwnConnection &) = delete;
    const QSqlDatabase &db() const { return m_db; }
    operator const QSqlDatabase &() const { return m_db; }

private:
    QSqlDatabase m_db;
};

}  // namespace Sql
