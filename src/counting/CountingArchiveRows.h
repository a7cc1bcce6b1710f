#pragma once
// The stored counts (type C) of one customer, for the counting archive: the name stored with
// each count and its stored date, in the order the database gives them.

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <optional>

namespace CountingArchiveRows {

// Name, Dat per count of the customer whose code `codeText` holds. A code that is empty or
// no number lists nothing; no value when the read fails.
std::optional<QList<QStringList>> read(const QSqlDatabase &db, const QString &codeText);

}  // namespace CountingArchiveRows
