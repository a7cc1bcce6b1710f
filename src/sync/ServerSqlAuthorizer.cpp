/*
 * Runs single SQL statements on a SQLite connection while an authorizer callback limits what they
 * may touch. run sets the policy, and SQLite calls back during preparation to have each action
 * allowed or denied. Inserts that the splitter can separate into a shape and values reuse a cached
 * prepared statement through runShape; other text is prepared whole. The policy is cleared before
 * run returns, so other statements on the connection pass unchecked.
 */
#include "sync/ServerSqlAuthorizer.h"

#include "core/Sql.h"

#include <sqlite3.h>

ServerSqlAuthorizer::Policy ServerSqlAuthorizer::only(const QStringList &tables) {
    Policy p;
    for (const QString &t : tables) p.insertTables.append(t.toUtf8());
    return p;
}

ServerSqlAuthorizer::Policy ServerSqlAuthorizer::serverDecides() {
    Policy p;
    p.anyTable = true;
    return p;
}

bool ServerSqlAuthorizer::allows(const Policy &policy, int action, const char *table) {
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return true;
    case SQLITE_INSERT:
    case SQLITE_UPDATE: {
        // Called for every statement: compared in place, without allocating.
        if (!table || qstrnicmp(table, "sqlite_", 7) == 0) return false;
        if (policy.anyTable) return qstricmp(table, "DeviceInfo") != 0;
        if (action != SQLITE_INSERT) return false;
        for (const QByteArray &allowed : policy.insertTables)
            if (qstricmp(table, allowed.constData()) == 0) return true;
        return false;
    }
    default:
        return false;
    }
}

int ServerSqlAuthorizer::callback(void *self, int action, const char *arg1, const char *, const char *,
                                  const char *) {
    const auto *a = static_cast<const ServerSqlAuthorizer *>(self);
    // No policy means that run is not active.
    if (!a->m_policy) return SQLITE_OK;
    return allows(*a->m_policy, action, arg1) ? SQLITE_OK : SQLITE_DENY;
}

ServerSqlAuthorizer::ServerSqlAuthorizer(const QSqlDatabase &db) {
    // m_handle is set only once the authorizer is installed; without it run refuses every
    // statement. SQLite keeps the pointer to this object, so the object must stay at its address
    // and be destroyed while the connection is still open.
    sqlite3 *handle = Sql::sqliteHandle(db);
    if (handle && sqlite3_set_authorizer(handle, &ServerSqlAuthorizer::callback, this) == SQLITE_OK)
        m_handle = handle;
    // Hundreds of thousands of statements are prepared here one after another: a larger
    // lookaside keeps their parse trees out of malloc. Refused (and harmless) while the
    // connection still holds lookaside memory.
    if (m_handle) sqlite3_db_config(handle, SQLITE_DBCONFIG_LOOKASIDE, nullptr, 512, 1024);
}

namespace {
// As many shapes as a section's rows take in practice; past it they are prepared afresh.
constexpr qsizetype MaxShapes = 64;

bool onlySpace(const char *tail) {
    return !tail || QByteArray(tail).trimmed().isEmpty();
}
}  // namespace

// The error pointer must not be null, as failures are written through it unchecked.
bool ServerSqlAuthorizer::run(const Policy &policy, const QByteArray &text, QString *error) {
    if (!m_handle) {
        *error = QStringLiteral("The statement cannot be checked on this connection.");
        return false;
    }
    auto *db = static_cast<sqlite3 *>(m_handle);
    m_policy = policy;
    // Permission is checked when a statement is prepared, not at each step, so a shape cached
    // under one policy must not be reused under another.
    if (!(policy == m_shapesPolicy)) {
        finalizeShapes();
        m_shapesPolicy = policy;
    }
    bool ok = false;
    // A false from runShape means the statement was not executed, so the whole text can be tried
    // below without running twice. A true means it ran, and ok tells whether it succeeded.
    if (m_split.split(text) && runShape(text, &ok, error)) {
        m_policy.reset();
        return ok;
    }
    sqlite3_stmt *statement = nullptr;
    const char *tail = nullptr;
    // With its terminating NUL (a QByteArray always has one) SQLite parses the text in place
    // rather than copying it first.
    int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()) + 1, &statement, &tail);
    ok = rc == SQLITE_OK;
    // SQLite compiles only the first statement and points tail at the rest, so a second one is
    // noticed before anything runs. Even a comment after the semicolon counts as more text and is
    // refused.
    if (!ok) {
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    } else if (!onlySpace(tail)) {
        *error = QStringLiteral("The statement text holds more than one statement.");
        // Blank text yields no statement and counts as success.
        ok = false;
    } else if (statement) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        }
        ok = rc == SQLITE_DONE;
        if (!ok) *error = QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_finalize(statement);
    m_policy.reset();
    return ok;
}

bool ServerSqlAuthorizer::runShape(const QByteArray &text, bool *ok, QString *error) {
    auto *db = static_cast<sqlite3 *>(m_handle);
    const QByteArray &shape = m_split.shape();
    const QList<InsertShape::Value> &values = m_split.values();
    auto *statement = static_cast<sqlite3_stmt *>(m_shapes.value(shape));
    if (!statement) {
        // The 65th different shape empties the whole cache and starts it again; no single entry is
        // picked for removal.
        if (m_shapes.size() >= MaxShapes) finalizeShapes();
        const char *tail = nullptr;
        // The parameter count must equal the number of values, so that each use of a cached
        // statement overwrites every binding left from the previous row.
        if (sqlite3_prepare_v3(db, shape.constData(), int(shape.size()) + 1, SQLITE_PREPARE_PERSISTENT, &statement,
                               &tail) != SQLITE_OK ||
            !statement || !onlySpace(tail) || sqlite3_bind_parameter_count(statement) != values.size()) {
            sqlite3_finalize(statement);
            return false;
        }
        m_shapes.insert(shape, statement);
    }
    // The bound bytes stay in `text` and the split's scratch until the step below is done.
    int rc = SQLITE_OK;
    // SQLite numbers parameters from 1, while the list of values starts at 0.
    for (int p = 0; p < values.size() && rc == SQLITE_OK; ++p) {
        const InsertShape::Value &v = values.at(p);
        switch (v.kind) {
        case InsertShape::Value::Kind::Null:
            rc = sqlite3_bind_null(statement, p + 1);
            break;
        case InsertShape::Value::Kind::Integer:
            rc = sqlite3_bind_int64(statement, p + 1, v.integer);
            break;
        case InsertShape::Value::Kind::Real:
        case InsertShape::Value::Kind::Text:
            rc = sqlite3_bind_text(statement, p + 1, m_split.bytes(v, text), int(v.size), SQLITE_STATIC);
            break;
        case InsertShape::Value::Kind::Blob:
            rc = sqlite3_bind_blob(statement, p + 1, m_split.bytes(v, text), int(v.size), SQLITE_STATIC);
            break;
        }
    }
    if (rc != SQLITE_OK) return false;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    *ok = rc == SQLITE_DONE;
    if (!*ok) *error = QString::fromUtf8(sqlite3_errmsg(db));
    // Makes the statement ready for the next row of the same shape, whether the step succeeded or
    // failed.
    sqlite3_reset(statement);
    return true;
}

void ServerSqlAuthorizer::finalizeShapes() {
    for (void *statement : std::as_const(m_shapes)) sqlite3_finalize(static_cast<sqlite3_stmt *>(statement));
    m_shapes.clear();
}

ServerSqlAuthorizer::~ServerSqlAuthorizer() {
    // Prepared statements belong to the connection and would keep it from closing, so they are
    // released here first.
    finalizeShapes();
    if (m_handle) sqlite3_set_authorizer(static_cast<sqlite3 *>(m_handle), nullptr, nullptr);
}
