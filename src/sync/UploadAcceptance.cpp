#include "sync/UploadAcceptance.h"

#include "core/DocumentKinds.h"
#include "core/Sql.h"

#include <QSqlError>

namespace UploadAcceptance {

bool isAccepted(const QString &reply) { return reply == QLatin1String("1"); }

bool apply(const QSqlDatabase &db, const QString &type, const QVariant &code, QString *error) {
    Sql::Transaction t(db);
    if (!t.ok()) {
        if (error) *error = QStringLiteral("no transaction could be opened");
        return false;
    }
    const int status = type == QLatin1String("L") ? int(DocumentStatus::ApprovedPosted)
                                                   : int(DocumentStatus::Posted);
    const Sql::Params key{{QStringLiteral(":T"), type}, {QStringLiteral(":C"), code}};
    Sql::Params marked = key;
    marked.insert(QStringLiteral(":S"), status);
    const bool ok =
        Sql::exec(db, QStringLiteral("UPDATE Header SET Status = :S, Sign = '' WHERE Type = :T AND Code = :C"),
                  marked, error) &&
        Sql::exec(db, QStringLiteral("DELETE FROM SyncChecker WHERE Type = :T AND Code = :C"), key, error) &&
        Sql::exec(db, QStringLiteral("INSERT INTO SyncChecker (Code, Type) VALUES (:C, :T)"), key, error);
    if (!ok) return false;  // the transaction rolls back
    if (!t.commit()) {
        if (error) *error = db.lastError().text();
        return false;
    }
    return true;
}

}  // namespace UploadAcceptance
