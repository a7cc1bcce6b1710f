#pragma once
// The request that sends the customers made on the device, and the server's answer to it.

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <optional>

namespace NewCustomersXml {

struct Payload {
    QString text;
    QList<QVariant> codes;  // Code of every customer the text carries, as stored
};

// The request text of the given Customers rows (in their order) for device `salesMan`.
Payload build(const QList<QSqlRecord> &customers, const QVariant &salesMan);
// The same for every customer waiting for upload (Sync 1), in ascending Code.
Payload build(const QSqlDatabase &db, const QVariant &salesMan);

// Customers waiting for upload, in ascending Code; `listedOnly` keeps those with a route row.
QList<QSqlRecord> waiting(const QSqlDatabase &db, bool listedOnly);

// Number of Customer elements directly under the reply's root; no value when the reply
// is not well-formed XML.
std::optional<int> confirmedCount(const QString &reply);

// The server took the customers over: their upload mark and stored signatures are cleared,
// all of them or none.
bool markSent(const QSqlDatabase &db, const QList<QVariant> &codes, QString *error = nullptr);

}  // namespace NewCustomersXml
