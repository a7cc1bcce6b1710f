#pragma once
// The layout a fully built Vendrolix.db must have, written down table by table, and the
// layout of a file as SQLite reports it, in the same form.

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>

struct DbColumn {
    QString name;
    QString type;          // declared type as written, "" when untyped
    QString defaultValue;  // PRAGMA's dflt_value, "" when none
    bool primaryKey = false;
    bool notNull = false;
    bool operator==(const DbColumn &) const = default;
    QString describe() const;
};

using DbLayout = QMap<QString, QList<DbColumn>>;  // table name -> columns in stored order

namespace DbSchemaFixture {
// The 82 tables a build leaves in an empty file.
const DbLayout &expectedLayout();
// Every table of the file with its columns (sqlite_* tables left out).
DbLayout actualLayout(const QSqlDatabase &db);
// The whole schema text, for comparing two states of a file.
QString schemaText(const QSqlDatabase &db);
}  // namespace DbSchemaFixture
