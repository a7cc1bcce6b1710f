#include "entry/ItemSearchIndex.h"

#include "core/Connection.h"

#include <QSqlQuery>
#include <cmath>
#include <limits>

QString ItemSearchIndex::foldLatin(const QString &text) {
    QString out = text;
    for (QChar &c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return out;
}

bool ItemSearchIndex::hasWildcard(const QString &text) {
    return text.contains(QLatin1Char('%')) || text.contains(QLatin1Char('_'));
}

bool ItemSearchIndex::build(const QSqlDatabase &db, const ItemLists::Filter &filter) {
    clear();
    using namespace Connection::detail;
    // The search list's conditions without its LIKE, and LIKE's own view of each column.
    // A path column compares with a category code as a number; a text or blob there never
    // equals one.
    QString sql = QStringLiteral("SELECT Item.rowid, CAST(Item.ItemCode AS TEXT), CAST(Item.ItemName AS TEXT),"
                                 " CAST(Item.ExternalCode AS TEXT)");
    for (int k = 1; k <= 6; ++k)
        sql += QStringLiteral(", CASE WHEN typeof(Item.Parent%1) IN ('integer', 'real') THEN Item.Parent%1 END").arg(k);
    sql += QStringLiteral(" FROM Item WHERE") + QLatin1String(OwnItems);
    if (!filter.edit) sql += QLatin1String(ActiveOnly);
    if (filter.hideOutOfStock) sql += QStringLiteral(" AND Item.OutofStock = 0");
    sql += QLatin1String(BySerial);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql)) return false;
    while (q.next()) {
        Entry e{q.value(0).toLongLong(), q.value(1).toString(), foldLatin(q.value(2).toString()),
                foldLatin(q.value(3).toString())};
        for (int k = 0; k < 6; ++k) {
            const QVariant v = q.value(4 + k);
            e.parent[std::size_t(k)] = v.isNull() ? std::numeric_limits<double>::quiet_NaN() : v.toDouble();
        }
        m_entries.append(std::move(e));
    }
    m_built = true;
    m_edit = filter.edit;
    m_hideOutOfStock = filter.hideOutOfStock;
    return true;
}

bool ItemSearchIndex::isBuiltFor(const ItemLists::Filter &filter) const {
    return m_built && m_edit == filter.edit && m_hideOutOfStock == filter.hideOutOfStock;
}

void ItemSearchIndex::clear() {
    m_entries.clear();
    m_entries.squeeze();
    m_built = false;
}

std::optional<QList<qint64>> ItemSearchIndex::match(const QString &text, bool external) const {
    if (hasWildcard(text) || text.isEmpty()) return std::nullopt;
    const QString needle = foldLatin(text);
    QList<qint64> ids;
    for (const Entry &e : m_entries)
        if (e.code.contains(needle) || e.name.contains(needle) || (external && e.external.contains(needle)))
            ids.append(e.rowid);
    return ids;
}

std::optional<QList<qint64>> ItemSearchIndex::level(int depth, double code) const {
    if (!m_built) return std::nullopt;
    const std::size_t at = std::size_t(qBound(0, depth, 5));
    QList<qint64> ids;
    for (const Entry &e : m_entries)
        if (e.parent[at] == code) ids.append(e.rowid);
    return ids;
}
