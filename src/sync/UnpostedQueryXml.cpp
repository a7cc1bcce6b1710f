/*
 * Builds the XML question from the Header table and takes the codes out of the answer. Both
 * functions keep failure apart from emptiness: no value means the read failed, while no orders
 * gives an empty Header element or an empty list.
 */
#include "sync/UnpostedQueryXml.h"

#include "core/Sql.h"
#include "sync/PayloadXml.h"
#include "sync/ReplyRows.h"

#include <QSqlRecord>

namespace UnpostedQueryXml {

std::optional<QString> build(const QSqlDatabase &db, qint64 device, QString *error) {
    QString out = QStringLiteral("<Header>");
    // Dat is read as a date: a stored date text that is no date is never asked about.
    const bool ok = Sql::forEachRow(
        db,
        QStringLiteral("SELECT Code, Type FROM Header WHERE Type = 'O' AND date(Dat) IS NOT NULL"
                       " AND date(Dat) >= '2017-10-01' ORDER BY rowid"),
        {},
        [&](const QSqlRecord &r) {
            out += QLatin1String("<Order>");
            PayloadXml::appendElement(out, QLatin1StringView("Code"), r.value(0));
            PayloadXml::appendElement(out, QLatin1StringView("Type"), r.value(1));
            PayloadXml::appendElement(out, QLatin1StringView("Device"), device);
            out += QLatin1String("</Order>");
        },
        error);
    // A read that fails midway leaves a partial text in out, which is dropped so that no
    // incomplete question is sent.
    if (!ok) return std::nullopt;
    out += QLatin1String("</Header>");
    return out;
}

std::optional<QStringList> missingCodes(const QString &reply) {
    const auto rows = ReplyRows::read(reply, QStringLiteral("Order"), {QStringLiteral("Code")});
    if (!rows) return std::nullopt;
    QStringList codes;
    // One column was asked for, so the code is at index 0.
    for (const QStringList &r : *rows) codes << r.at(0);
    return codes;
}

}  // namespace UnpostedQueryXml
