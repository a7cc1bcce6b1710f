#pragma once
// Confirmation of the documents the server accepted (CheckSent): the question lists every
// SyncChecker row; the answer's ReturnTB rows name those the server holds. A document the
// server does not confirm goes back to unsent, to be listed and sent again.

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace SentCheckXml {

using Key = QPair<QString, QString>;  // (Type, Code)

// Every SyncChecker row in stored order; no value when the table cannot be read.
std::optional<QList<Key>> recorded(const QSqlDatabase &db, QString *error = nullptr);

QString build(const QList<Key> &recorded, qint64 device);

// The documents the answer confirms; no value for markup that is not well-formed.
std::optional<QList<Key>> confirmed(const QString &reply);

// Drops the confirmed rows, then puts each document the question asked about (`asked`) that is
// still recorded back to status 0 (its row stays). A row recorded after the question left is
// not touched: the next check asks about it. One transaction: false, with nothing changed,
// when a write fails.
bool settle(const QSqlDatabase &db, const QList<Key> &asked, const QList<Key> &confirmed,
            QString *error = nullptr);

}  // namespace SentCheckXml
