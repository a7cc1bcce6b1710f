#include "sync/UploadAcceptance.h"

#include "core/DocumentKinds.h"
#include "core/Sql.h"
#include "sync/ReplyRows.h"
#include "sync/UploadDialogs.h"

#include <QSqlError>

namespace UploadAcceptance {

bool isAccepted(const QString &reply) { return reply == QLatin1String("1"); }

namespace {
bool markSent(const QSqlDatabase &db, const QString &type, const QVariant &code, QString *error) {
    const int status = type == QLatin1String("L") ? int(DocumentStatus::ApprovedPosted)
                                                   : int(DocumentStatus::Posted);
    return Sql::exec(db, QStringLiteral("UPDATE Header SET Status = :S, Sign = '' WHERE Type = :T AND Code = :C"),
                     {{QStringLiteral(":S"), status}, {QStringLiteral(":T"), type}, {QStringLiteral(":C"), code}},
                     error);
}

bool commit(Sql::Transaction &t, const QSqlDatabase &db, QString *error) {
    if (t.commit()) return true;
    if (error) *error = db.lastError().text();
    return false;
}
}  // namespace

bool apply(const QSqlDatabase &db, const QString &type, const QVariant &code, QString *error) {
    Sql::Transaction t(db);
    if (!t.ok()) {
        if (error) *error = QString::fromUtf8(UploadDialogs::NoTransaction);
        return false;
    }
    const Sql::Params key{{QStringLiteral(":T"), type}, {QStringLiteral(":C"), code}};
    const bool ok =
        markSent(db, type, code, error) &&
        Sql::exec(db, QStringLiteral("DELETE FROM SyncChecker WHERE Type = :T AND Code = :C"), key, error) &&
        Sql::exec(db, QStringLiteral("INSERT INTO SyncChecker (Code, Type) VALUES (:C, :T)"), key, error);
    return ok && commit(t, db, error);  // otherwise the transaction rolls back
}

bool applyNamed(const QSqlDatabase &db, const QString &reply, QString *error) {
    const auto named = ReplyRows::read(reply, QStringLiteral("Order"), {QStringLiteral("Type"), QStringLiteral("Code")});
    if (!named) {
        if (error) *error = QString::fromUtf8(UploadDialogs::UnreadableAnswer);
        return false;
    }
    Sql::Transaction t(db);
    if (!t.ok()) {
        if (error) *error = QString::fromUtf8(UploadDialogs::NoTransaction);
        return false;
    }
    for (const QStringList &row : *named)
        if (!markSent(db, row.at(0), row.at(1), error)) return false;
    return commit(t, db, error);
}

}  // namespace UploadAcceptance
