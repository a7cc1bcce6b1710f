#include "TestDb.h"

#include "core/Connection.h"
#include "core/Sql.h"

TestDb::TestDb() : m_path(m_dir.filePath(QStringLiteral("Vendrolix.db"))) {
    Connection::Connection = m_path;
    Sql::openShared();
}

TestDb::~TestDb() {
    Sql::closeConnection(Connection::sqlConnection);
    Connection::Connection.clear();
}

bool TestDb::exec(const QString &sql) { return Sql::exec(Connection::sqlConnection, sql); }
