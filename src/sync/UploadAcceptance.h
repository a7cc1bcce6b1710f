#pragma once
// What the server's "1" for an uploaded document does on the device: the document counts as
// sent (an approved order as approved and sent), its signature is dropped, and it is recorded
// once for the confirmation that the send list asks the server for later. All or nothing.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace UploadAcceptance {

// The whole reply text must be "1"; anything else is a refusal.
bool isAccepted(const QString &reply);

bool apply(const QSqlDatabase &db, const QString &type, const QVariant &code, QString *error = nullptr);

// The answer to a bulk send names the documents the server took by the root's Order rows
// (their own Type and Code); each is marked sent as above, without a SyncChecker row, all in
// one transaction. An answer without markup names none. False for markup that is not
// well-formed or a failed write, with nothing marked.
bool applyNamed(const QSqlDatabase &db, const QString &reply, QString *error = nullptr);

}  // namespace UploadAcceptance
