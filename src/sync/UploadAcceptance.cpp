/*
 * Marks documents as sent once the server has answered. For a single document, storedRows gives a
 * hash before the send, and the apply that takes it hashes the rows again and refuses when they
 * differ. applyNamed marks the documents a bulk answer names, without that comparison. Writes
 * happen inside one Sql::Transaction, so a return before its commit leaves nothing marked.
 */
#include "sync/UploadAcceptance.h"

#include "core/DocumentKinds.h"
#include "core/Sql.h"
#include "sync/ReplyRows.h"
#include "sync/UploadDialogs.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QSqlError>
#include <QSqlRecord>

namespace UploadAcceptance {

// The match is exact: a 1 with a space or line break beside it counts as a refusal.
bool isAccepted(const QString &reply) { return reply == QLatin1String("1"); }

namespace {
bool markSent(const QSqlDatabase &db, const QString &type, const QVariant &code, QString *error) {
    // Type L ends as ApprovedPosted; another type, such as O, ends as Posted.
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

std::optional<QByteArray> storedRows(const QSqlDatabase &db, const QString &type, const QVariant &code,
                                     QString *error) {
    // Every column as the driver gives it, the header's but its status and signature, which an
    // acceptance sets (a bulk answer may mark the document while its own answer travels).
    QByteArray bytes;
    // The stream writes strings with their length and variants with their type, so neighbouring
    // values cannot run together: the cells ab and c give other bytes than a and bc.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const auto add = [&out](const QSqlRecord &r, const QStringList &skip) {
        for (int i = 0; i < r.count(); ++i)
            if (!skip.contains(r.fieldName(i))) out << r.fieldName(i) << r.value(i);
        out << QString();  // the end of a row
    };
    const Sql::Params key{{QStringLiteral(":T"), type}, {QStringLiteral(":C"), code}};
    const auto rows = [&](const char *table, const QStringList &skip) {
        // The name is written even when no rows follow, so a row counts as belonging to its table.
        out << QString::fromLatin1(table);
        // Without a fixed order SQLite may return the same rows in another sequence, and an
        // unchanged document would look edited.
        const QString sql = QStringLiteral("SELECT * FROM %1 WHERE Type = :T AND Code = :C ORDER BY rowid");
        return Sql::forEachRow(db, sql.arg(QLatin1String(table)), key, [&](const QSqlRecord &r) { add(r, skip); },
                               error);
    };
    if (!rows("Header", {QStringLiteral("Status"), QStringLiteral("Sign")}) || !rows("StockTransactions", {}) ||
        !rows("TblTransactions", {}))
        return std::nullopt;
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

namespace {
bool mark(const QSqlDatabase &db, const QString &type, const QVariant &code, const QByteArray *sent, QString *error) {
    Sql::Transaction t(db);
    if (!t.ok()) {
        if (error) *error = QString::fromUtf8(UploadDialogs::NoTransaction);
        return false;
    }
    // The apply without a hash passes null and skips the comparison.
    if (sent) {
        // Read in the transaction that marks it, so nothing changes in between.
        const std::optional<QByteArray> now = storedRows(db, type, code, error);
        if (!now) return false;
        // A document deleted meanwhile has no rows, so its hash covers the three table names alone
        // and differs from the one taken when it had rows.
        if (*now != *sent) {
            if (error) *error = QString::fromUtf8(UploadDialogs::ChangedWhileSent);
            return false;
        }
    }
    const Sql::Params key{{QStringLiteral(":T"), type}, {QStringLiteral(":C"), code}};
    // The chain stops at the first failure. Deleting before inserting leaves one SyncChecker row
    // when the same document is accepted twice.
    const bool ok =
        markSent(db, type, code, error) &&
        Sql::exec(db, QStringLiteral("DELETE FROM SyncChecker WHERE Type = :T AND Code = :C"), key, error) &&
        Sql::exec(db, QStringLiteral("INSERT INTO SyncChecker (Code, Type) VALUES (:C, :T)"), key, error);
    return ok && commit(t, db, error);  // otherwise the transaction rolls back
}
}  // namespace

bool apply(const QSqlDatabase &db, const QString &type, const QVariant &code, QString *error) {
    return mark(db, type, code, nullptr, error);
}

bool apply(const QSqlDatabase &db, const QString &type, const QVariant &code, const QByteArray &sent,
           QString *error) {
    return mark(db, type, code, &sent, error);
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
    // A failure also undoes the rows marked in earlier rounds: if the third of five fails, none
    // stays marked. With no rows named, the empty transaction is committed and the result is that
    // of the commit.
    for (const QStringList &row : *named)
        if (!markSent(db, row.at(0), row.at(1), error)) return false;
    return commit(t, db, error);
}

}  // namespace UploadAcceptance
