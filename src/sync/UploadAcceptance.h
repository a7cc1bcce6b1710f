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

}  // namespace UploadAcceptance
