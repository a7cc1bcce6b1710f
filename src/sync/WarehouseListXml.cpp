/*
 * Turns the rows of a reply into warehouse records, passing a failed read on as no value, distinct
 * from an empty list.
 */
#include "sync/WarehouseListXml.h"

#include "sync/ReplyRows.h"

namespace WarehouseListXml {

std::optional<QList<WsItem>> read(const QString &reply) {
    const auto rows = ReplyRows::read(reply, QStringLiteral("Table"), {QStringLiteral("Code"), QStringLiteral("Name")});
    if (!rows) return std::nullopt;
    QList<WsItem> out;
    for (const QStringList &r : *rows) {
        WsItem w;
        // The positions follow the column names passed to ReplyRows::read: 0 is Code, 1 is Name.
        w.Code = r.at(0);
        w.Name = r.at(1);
        out << w;
    }
    return out;
}

}  // namespace WarehouseListXml
