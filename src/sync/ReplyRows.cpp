#include "sync/ReplyRows.h"

#include "core/XmlGuard.h"

#include <QDomDocument>

namespace ReplyRows {

std::optional<QList<QStringList>> read(const QString &reply, const QString &row, const QStringList &fields) {
    QList<QStringList> rows;
    if (!reply.contains(u'<')) return rows;
    // Refused as the reply around it would be: its entities would expand in the tree.
    if (XmlGuard::declaresDocumentType(reply)) return std::nullopt;
    QDomDocument doc;
    if (!doc.setContent(reply)) return std::nullopt;
    const QDomElement root = doc.documentElement();
    for (QDomElement e = root.firstChildElement(row); !e.isNull(); e = e.nextSiblingElement(row)) {
        QStringList values;
        for (const QString &field : fields) values << e.firstChildElement(field).text();
        rows << values;
    }
    return rows;
}

}  // namespace ReplyRows
