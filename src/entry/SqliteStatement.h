#pragma once
// A statement on the shared connection's own SQLite handle, for reads of tens of thousands of
// rows: the columns are taken as they are stored, without a value object per cell. Values
// bind as Qt's driver binds them; a text reads as the driver reads it.

#include "core/Sql.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStatement {
public:
    // Prepared and bound; get() is null when the connection is not SQLite's or either fails.
    SqliteStatement(const QSqlDatabase &db, const QString &sql, const Sql::Params &params = {});
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    sqlite3_stmt *get() const { return m_stmt; }
    QString error() const;
    // Column `i` of the current row as the driver's text: a NULL is the null text.
    QString text(int i) const;
    // Column `i` of the current row as the driver's value: an integer, a real, a text, bytes;
    // a NULL is a null text. Invalid for a column the statement has not.
    QVariant value(int i) const;
    // The columns' names as the driver's record names them.
    QSqlRecord record() const;

    // Steps to the first row, as the driver's exec does: false, with the error, when the
    // statement did not prepare or that step fails.
    bool start(QString *error);
    // True while on a row: the first call stays on the row start() reached, each later one
    // steps on. A later failing step ends the rows, as with the driver.
    bool next();

private:
    bool bind(int at, const QVariant &value);

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    int m_rc = 101;  // SQLITE_DONE: no rows before start()
    bool m_onFirst = false;
};
