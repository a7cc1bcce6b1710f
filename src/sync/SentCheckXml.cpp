/*
 * Carries out the check of sent documents against the server, from question to result. recorded
 * reads the keys, build turns them into the question, confirmed reads the keys in the answer, and
 * settle applies both lists to the database. The list given to build should also be the one passed
 * to settle as asked, so that only documents in the question can change status.
 */
#include "sync/SentCheckXml.h"

#include "core/Sql.h"
#include "sync/PayloadXml.h"
#include "sync/ReplyRows.h"

#include <QSqlError>
#include <QSqlRecord>

namespace SentCheckXml {

std::optional<QList<Key>> recorded(const QSqlDatabase &db, QString *error) {
    QList<Key> out;
    if (!Sql::forEachRow(db, QStringLiteral("SELECT Type, Code FROM SyncChecker ORDER BY rowid"), {},
                         [&out](const QSqlRecord &r) { out << Key(r.value(0).toString(), r.value(1).toString()); },
                         error))
        return std::nullopt;
    return out;
}

QString build(const QList<Key> &recorded, qint64 device) {
    QString out = QStringLiteral(" <Header>");
    for (const Key &k : recorded) {
        out += QLatin1String("<Order>");
        // A Key holds Type first and Code second, the reverse of the order written here.
        PayloadXml::appendElement(out, QLatin1StringView("Code"), k.second);
        PayloadXml::appendElement(out, QLatin1StringView("Type"), k.first);
        PayloadXml::appendElement(out, QLatin1StringView("Device"), device);
        out += QLatin1String("</Order>");
    }
    out += QLatin1String(" </Header>");
    return out;
}

std::optional<QList<Key>> confirmed(const QString &reply) {
    const auto rows = ReplyRows::read(reply, QStringLiteral("ReturnTB"), {QStringLiteral("Type"), QStringLiteral("Code")});
    // No value differs from an empty list: an empty list confirms nothing, and settle would then
    // put every asked document still recorded back to unsent.
    if (!rows) return std::nullopt;
    QList<Key> out;
    for (const QStringList &r : *rows) out << Key(r.at(0), r.at(1));
    return out;
}

bool settle(const QSqlDatabase &db, const QList<Key> &asked, const QList<Key> &confirmed, QString *error) {
    Sql::Transaction t(db);
    if (!t.ok()) {
        if (error) *error = db.lastError().text();
        return false;
    }
    // Deleting has to come first, because the update below recognises unconfirmed documents by
    // their surviving row. If 1 and 2 were asked about and 1 is confirmed, row 1 goes and only 2
    // returns to status 0; a 3 recorded meanwhile is in neither list and stays as it is.
    for (const Key &k : confirmed)
        if (!Sql::exec(db, QStringLiteral("DELETE FROM SyncChecker WHERE Type = :T AND Code = :C"),
                       {{QStringLiteral(":T"), k.first}, {QStringLiteral(":C"), k.second}}, error))
            return false;
    // Only what is still recorded: the rows the answer confirmed are gone by now.
    for (const Key &k : asked)
        if (!Sql::exec(db,
                       QStringLiteral("UPDATE Header SET Status = 0 WHERE Type = :T AND Code = :C AND EXISTS"
                                      " (SELECT 1 FROM SyncChecker WHERE Type = :RT AND Code = :RC)"),
                       {{QStringLiteral(":T"), k.first}, {QStringLiteral(":C"), k.second},
                        {QStringLiteral(":RT"), k.first}, {QStringLiteral(":RC"), k.second}},
                       error))
            return false;
    if (t.commit()) return true;
    if (error) *error = db.lastError().text();
    return false;
}

}  // namespace SentCheckXml
