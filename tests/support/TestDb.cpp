/*
 * Keeps the shared connection open on a test database for the object's lifetime; its path is
 * global, so only one object may live at a time.
 */
#include "TestDb.h"

#include "core/Connection.h"
#include "core/Sql.h"

#include <QFile>

namespace {
void removeDatabase(const QString &path) {
    for (const char *suffix : {"", "-wal", "-shm", "-journal"}) QFile::remove(path + QLatin1String(suffix));
}
}  // namespace

TestDb::TestDb(const QString &path)
    : m_path(path.isEmpty() ? m_dir.filePath(QStringLiteral("Vendrolix.db")) : path), m_own(!path.isEmpty()) {
    if (m_own) removeDatabase(m_path);
    Connection::Connection = m_path;
    Sql::openShared();
}

TestDb::~TestDb() {
    // Closed before the files are removed, because Windows refuses to delete an open file.
    Sql::closeConnection(Connection::sqlConnection);
    Connection::Connection.clear();
    if (m_own) removeDatabase(m_path);
}

bool TestDb::exec(const QString &sql) { return Sql::exec(Connection::sqlConnection, sql); }
