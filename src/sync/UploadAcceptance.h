#pragma once
// What the server's "1" for an uploaded document does on the device: the document counts as
// sent (an approved order as approved and sent), its signature is dropped, and it is recorded
// once for the confirmation that the send list asks the server for later. All or nothing.

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

namespace UploadAcceptance {

// The whole reply text must be "1"; anything else is a refusal.
bool isAccepted(const QString &reply);

bool apply(const QSqlDatabase &db, const QString &type, const QVariant &code, QString *error = nullptr);

// What identifies the document that was sent: its stored Header row (but its status and
// signature, which an acceptance sets) and its lines, as they were when its message was
// built. No value when they cannot be read.
std::optional<QByteArray> storedRows(const QSqlDatabase &db, const QString &type, const QVariant &code,
                                     QString *error = nullptr);
// As apply(), for the document whose rows were `sent` when its message left: an edited,
// deleted or renumbered document is not the one the server took, and is left as it is
// (false, `error` the message that says so).
bool apply(const QSqlDatabase &db, const QString &type, const QVariant &code, const QByteArray &sent,
           QString *error = nullptr);

// The answer to a bulk send names the documents the server took by the root's Order rows
// (their own Type and Code); each is marked sent as above, without a SyncChecker row, all in
// one transaction. An answer without markup names none. False for markup that is not
// well-formed or a failed write, with nothing marked.
bool applyNamed(const QSqlDatabase &db, const QString &reply, QString *error = nullptr);

}  // namespace UploadAcceptance
