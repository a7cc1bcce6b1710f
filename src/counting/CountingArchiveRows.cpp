/*
 * Reads one customer's counts from the Header table, turning the code text into a number and
 * binding it as a query parameter.
 */
#include "counting/CountingArchiveRows.h"

#include "core/Sql.h"
#include "core/records/Stored.h"

#include <QSqlRecord>

namespace CountingArchiveRows {

std::optional<QList<QStringList>> read(const QSqlDatabase &db, const QString &codeText) {
    // Surrounding blanks are ignored: " 12 " looks up 12, while "" fails the conversion and
    // returns an empty list without a query.
    bool isNumber = false;
    const double code = codeText.trimmed().toDouble(&isNumber);
    if (!isNumber) return QList<QStringList>();
    QList<QStringList> rows;
    const bool ok = Sql::forEachRow(
        db,
        QStringLiteral("SELECT CustName AS Name, Dat FROM Header WHERE Type = 'C' AND ") +
            Stored::sameNumber(QStringLiteral("Customer"), QStringLiteral(":C")),
        {{QStringLiteral(":C"), Stored::number(code)}},
        [&](const QSqlRecord &r) {
            rows << QStringList{Stored::readText(r.value(0)), Stored::readText(r.value(1))};
        });
    // Rows gathered before a failure are dropped.
    if (!ok) return std::nullopt;
    return rows;
}

}  // namespace CountingArchiveRows
