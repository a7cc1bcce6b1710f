#pragma once
// The package's rows carry SQL that the device runs as the format demands. An SQLite
// authorizer on the refill's connection checks each of them when it is prepared: it may
// read, and INSERT into the tables its section stands for (for the few sections whose tables
// the server decides: INSERT or UPDATE any table but DeviceInfo). Every other action (DELETE,
// schema changes, ATTACH, PRAGMA, transaction control) is refused, so the statement fails as
// any failing statement of its step. A second statement in one text is refused by the driver.
// Between server statements the connection's own statements pass unchecked.
// The statements run on the driver's handle directly, each prepared from its UTF-8 text;
// a plain insert of literals runs as its shape (InsertShape), prepared once under the same
// check and kept while the policy stays the same, its values bound.

#include "sync/InsertShape.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

class ServerSqlAuthorizer {
public:
    struct Policy {
        QList<QByteArray> insertTables;  // table names as the database reports them (any case)
        bool anyTable = false;           // INSERT or UPDATE any table but DeviceInfo
        bool operator==(const Policy &) const = default;
    };
    static Policy only(const QStringList &tables);
    static Policy serverDecides();

    // Installs the authorizer on `db` for the lifetime of this object, letting everything
    // through until restrict() is called.
    explicit ServerSqlAuthorizer(const QSqlDatabase &db);
    ~ServerSqlAuthorizer();
    ServerSqlAuthorizer(const ServerSqlAuthorizer &) = delete;
    ServerSqlAuthorizer &operator=(const ServerSqlAuthorizer &) = delete;

    bool isInstalled() const { return m_handle != nullptr; }

    // Prepares and runs one server statement checked against `policy`. False, with the
    // database's text in *error, when it is refused, fails, or the text holds more than
    // one statement (nothing of it then runs).
    bool run(const Policy &policy, const QByteArray &utf8, QString *error);

    // Whether the policy lets an action through, in SQLite's authorizer terms.
    static bool allows(const Policy &policy, int action, const char *table);

private:
    // Runs the split text as its shape; false when the shape cannot be prepared (the text
    // then runs as it is, so that any error is the text's own).
    bool runShape(const QByteArray &text, bool *ok, QString *error);
    void finalizeShapes();

    static int callback(void *self, int action, const char *arg1, const char *arg2, const char *database,
                        const char *trigger);
    void *m_handle = nullptr;
    std::optional<Policy> m_policy;
    InsertShape m_split;
    // Prepared shapes, all checked against m_shapesPolicy; few, as a section's rows are alike.
    QHash<QByteArray, void *> m_shapes;
    Policy m_shapesPolicy;
};
