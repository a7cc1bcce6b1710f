/*
 * Reads the item lines of one document and closes them with a total row. The inner join leaves out
 * lines whose item has no record in Item.
 */
#include "receipts/DetailedStatementLines.h"

#include "core/Sql.h"
#include "core/records/Stored.h"

const QString DetailedStatementLines::TotalName = QStringLiteral("المجموع");

std::optional<QList<DetailedStatementLines::Line>> DetailedStatementLines::load(
    const QSqlDatabase &db, const QString &key, const QVariant &total) {
    QList<Line> lines;
    // The integer ItemCode gives the text item numeric affinity: "12" joins item 12.
    const bool ok = Sql::forEachRow(
        db,
        QStringLiteral("SELECT Item.ItemName, d.QTY, d.bonos, d.price, d.total FROM DetailedStatement d "
                       "INNER JOIN Item ON Item.ItemCode = d.item WHERE d.Parent = :T1"),
        {{QStringLiteral(":T1"), key}}, [&lines](const QSqlRecord &r) {
            // Read by position: the SELECT list and the fields of Line must change together.
            lines.append({Stored::readText(r.value(0)), Stored::readText(r.value(1)),
                          Stored::readText(r.value(2)), Stored::readText(r.value(3)),
                          Stored::readText(r.value(4))});
        });
    if (!ok) return std::nullopt;
    // Added even when no record matched, so a successful load never returns an empty list.
    lines.append({TotalName, {}, {}, {}, total.toString()});
    return lines;
}
