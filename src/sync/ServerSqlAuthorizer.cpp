#include "sync/ServerSqlAuthorizer.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace {
QString lower(const char *name) { return name ? QString::fromUtf8(name).toLower() : QString(); }
}  // namespace

ServerSqlAuthorizer::Policy ServerSqlAuthorizer::only(const QStringList &tables) {
    Policy p;
    for (const QString &t : tables) p.insertTables.insert(t.toLower());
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
        const QString name = lower(table);
        if (name.startsWith(QLatin1String("sqlite_"))) return false;
        if (policy.anyTable) return name != QLatin1String("deviceinfo");
        return action == SQLITE_INSERT && policy.insertTables.contains(name);
    }
    default:
        return false;
    }
}

int ServerSqlAuthorizer::callback(void *self, int action, const char *arg1, const char *, const char *,
                                  const char *) {
    const auto *a = static_cast<const ServerSqlAuthorizer *>(self);
    if (!a->m_policy) return SQLITE_OK;
    return allows(*a->m_policy, action, arg1) ? SQLITE_OK : SQLITE_DENY;
}

ServerSqlAuthorizer::ServerSqlAuthorizer(const QSqlDatabase &db) {
    if (!db.isOpen() || !db.driver()) return;
    const QVariant v = db.driver()->handle();
    if (qstrcmp(v.typeName(), "sqlite3*") != 0) return;
    auto *handle = *static_cast<sqlite3 *const *>(v.data());
    if (handle && sqlite3_set_authorizer(handle, &ServerSqlAuthorizer::callback, this) == SQLITE_OK)
        m_handle = handle;
}

ServerSqlAuthorizer::~ServerSqlAuthorizer() {
    if (m_handle) sqlite3_set_authorizer(static_cast<sqlite3 *>(m_handle), nullptr, nullptr);
}
