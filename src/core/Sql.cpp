/*
 * Opens SQLite connections under unique names and runs statements on them through Qt. openShared()
 * sets up the process-wide Connection::sqlConnection, while an OwnConnection holds a separate one
 * for its own lifetime. Statements share prepareAndRun(): forEachRow() carries select() and
 * lastRow(), and firstRow() carries scalar() and tableExists(). Failures come back as return
 * values with an optional error text. A Transaction left without a commit is rolled back by its
 * destructor.
 */
#include "core/Sql.h"

#include "core/Connection.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace Sql {

namespace {
// Qt keeps connections by name and replaces an existing one when its name is added again, so each
// open takes a new number: vx_conn_1, vx_conn_2 and so on. It is atomic so that threads opening at
// the same time get different names.
std::atomic<int> g_connectionSerial{0};

bool prepareAndRun(QSqlQuery &q, const QString &sql, const Params &params, QString *error) {
    // SQLite compiles the statement here, so an unknown table or column already fails before any
    // value is bound.
    if (!q.prepare(sql)) {
        if (error) *error = q.lastError().text();
        return false;
    }
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(it.key(), it.value());
    if (!q.exec()) {
        if (error) *error = q.lastError().text();
        return false;
    }
    return true;
}
}  // namespace

QSqlDatabase openConnection(const QString &path) {
    const QString name = QStringLiteral("vx_conn_%1").arg(++g_connectionSerial);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    // WAL lets the other connections read the committed data while the master-data
    // refill holds its one long transaction; the mode persists in the file. Only the
    // database file: other files opened here (Printers.db) stay as they are.
    if (db.open() && !path.isEmpty() &&
        QFileInfo(path).absoluteFilePath() == QFileInfo(Connection::Connection).absoluteFilePath()) {
        QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        // A year of documents and the item master do not fit the default 2 MB of pages: the
        // lists would read the same pages from the file again at every activation. The cache
        // grows only with what a connection reads.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -16384"));
    }
    // A failed open is not reported here: the caller gets a connection whose isOpen() is false.
    return db;
}

sqlite3 *sqliteHandle(const QSqlDatabase &db) {
    const QVariant v = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    // The cast below is valid only for this exact type. A closed connection gives an empty
    // QVariant, whose null type name also ends here. The returned handle belongs to the connection
    // and dies with it.
    if (qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

// The order matters: the name is copied while db still has it, and db is reset before
// removeDatabase(), which expects no handle or query to be using the connection any more.
void closeConnection(QSqlDatabase &db) {
    const QString name = db.connectionName();
    db.close();
    db = QSqlDatabase();
    if (!name.isEmpty()) QSqlDatabase::removeDatabase(name);
}

bool openShared() {
    QSqlDatabase previous = Connection::sqlConnection;
    // The new connection is in place before the old one closes, and this assignment also drops the
    // shared handle to the old one. If the open fails, the old connection is closed all the same.
    Connection::sqlConnection = openConnection(Connection::Connection);
    if (previous.isValid()) closeConnection(previous);
    return Connection::sqlConnection.isOpen();
}

bool exec(const QSqlDatabase &db, const QString &sql, const Params &params, QString *error) {
    if (!db.isOpen()) {
        if (error) *error = QStringLiteral("database not open");
        return false;
    }
    QSqlQuery q(db);
    return prepareAndRun(q, sql, params, error);
}

bool forEachRow(const QSqlDatabase &db, const QString &sql, const Params &params,
                const std::function<void(const QSqlRecord &)> &row, QString *error) {
    if (!db.isOpen()) {
        if (error) *error = QStringLiteral("database not open");
        return false;
    }
    QSqlQuery q(db);
    // Rows are visited once in order, so Qt need not cache those already passed.
    q.setForwardOnly(true);
    if (!prepareAndRun(q, sql, params, error)) return false;
    while (q.next()) row(q.record());
    return true;
}

QList<QSqlRecord> select(const QSqlDatabase &db, const QString &sql, const Params &params,
                         QString *error) {
    QList<QSqlRecord> rows;
    // A failed query and one without rows both give an empty list; only the error text tells them
    // apart.
    forEachRow(db, sql, params, [&rows](const QSqlRecord &r) { rows.append(r); }, error);
    return rows;
}

QVariant scalar(const QSqlDatabase &db, const QString &sql, const Params &params, bool *ok,
                QString *error) {
    const std::optional<QSqlRecord> row = firstRow(db, sql, params, ok, error);
    // A null result can mean a failure, no row or a stored NULL; ok separates the failure from the
    // other two.
    if (!row || row->isEmpty()) return {};
    return row->value(0);
}

std::optional<QSqlRecord> firstRow(const QSqlDatabase &db, const QString &sql,
                                   const Params &params, bool *ok, QString *error) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const bool ran = db.isOpen() ? prepareAndRun(q, sql, params, error) : false;
    if (!db.isOpen() && error) *error = QStringLiteral("database not open");
    // Set before the row is fetched, so a query that ran but found nothing gives true together
    // with nullopt.
    if (ok) *ok = ran;
    if (!ran) return std::nullopt;
    if (!q.next()) return std::nullopt;
    return q.record();
}

std::optional<QSqlRecord> lastRow(const QSqlDatabase &db, const QString &table) {
    // Reads the whole table into memory and keeps the last row in the order SQLite returns them. A
    // table name cannot be bound as a value, so it is put into the text.
    const auto rows = select(db, QStringLiteral("SELECT * FROM \"%1\"").arg(table));
    if (rows.isEmpty()) return std::nullopt;
    return rows.last();
}

bool tableExists(const QSqlDatabase &db, const QString &table) {
    // The count is 0 or 1. A failed query gives a null value, which toInt() turns into 0, so it
    // reads as a missing table.
    return scalar(db,
                  QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND "
                                 "name = :T1"),
                  {{QStringLiteral(":T1"), table}})
               .toInt() > 0;
}

Transaction::Transaction(const QSqlDatabase &db) : m_db(db) {
    // SQLite does not nest transactions: a second one on the same connection fails to begin, and
    // m_open stays false.
    m_open = m_db.isOpen() && m_db.transaction();
}

Transaction::~Transaction() {
    if (m_open) m_db.rollback();
}

bool Transaction::commit() {
    if (!m_open) return false;
    // Cleared first, so the destructor does not roll back a second time whichever way the commit
    // ends.
    m_open = false;
    if (m_db.commit()) return true;
    // A commit refused because the file is busy leaves the transaction open; this ends it so that
    // the connection can start another.
    m_db.rollback();
    return false;
}

void Transaction::rollback() {
    if (!m_open) return;
    m_open = false;
    m_db.rollback();
}

OwnConnection::OwnConnection() : OwnConnection(Connection::Connection) {}

OwnConnection::OwnConnection(const QString &path) : m_db(openConnection(path)) {}

// Queries made on this connection must be gone by now, since closing also removes its name from
// Qt's list.
OwnConnection::~OwnConnection() { closeConnection(m_db); }

}  // namespace Sql
