/*
 * Empties the private directory and opens the shared connection on the database path inside it,
 * then closes the connection and empties the directory again on destruction.
 */
#include "DbStorageFile.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "platform/Storage.h"

#include <QDir>

DbStorageFile::DbStorageFile() {
    clearDirectory();
    Connection::Connection = path();
    Sql::openShared();
}

DbStorageFile::~DbStorageFile() {
    // Closed before the directory is removed, since Windows does not normally delete a file that
    // is still open.
    Sql::closeConnection(Connection::sqlConnection);
    Connection::Connection.clear();
    clearDirectory();
}

QString DbStorageFile::path() const { return Storage::databasePath(); }
QString DbStorageFile::directory() const { return Storage::privateDirectory(); }
const QSqlDatabase &DbStorageFile::db() { return Connection::sqlConnection; }

bool DbStorageFile::exec(const QString &sql) const {
    QString error;
    const bool ok = Sql::exec(Connection::sqlConnection, sql, {}, &error);
    if (!ok) qWarning("%s: %s", qPrintable(sql), qPrintable(error));
    return ok;
}

void DbStorageFile::clearDirectory() {
    QDir dir(Storage::privateDirectory());
    dir.removeRecursively();
    QDir().mkpath(dir.path());
}
