/*
 * Loads the listed items into memory once, then answers text searches and category levels by
 * scanning them. build() fills m_entries and the six m_parents columns in step, so one index means
 * the same item in both, and it keeps the two filter flags that isBuiltFor() compares. match() and
 * level() both return rowids in the order of the build query.
 */
#include "entry/ItemSearchIndex.h"

#include "core/Connection.h"

#include "entry/SqliteStatement.h"

#include <limits>
#include <sqlite3.h>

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
    QString sql = QStringLiteral("SELECT Item.rowid, CAST(Item.ItemCode AS TEXT), CAST(Item.ItemName AS TEXT),"
                                 " CAST(Item.ExternalCode AS TEXT), Item.Parent1, Item.Parent2, Item.Parent3,"
                                 " Item.Parent4, Item.Parent5, Item.Parent6 FROM Item WHERE") +
                  QLatin1String(OwnItems);
    if (!filter.edit) sql += QLatin1String(ActiveOnly);
    if (filter.hideOutOfStock) sql += QStringLiteral(" AND Item.OutofStock = 0");
    sql += QLatin1String(BySerial);
    SqliteStatement st(db, sql);
    if (!st.get()) return false;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        Entry e{sqlite3_column_int64(st.get(), 0), st.text(1), foldLatin(st.text(2)), foldLatin(st.text(3))};
        // A path column compares with a category code as a number; a text or blob there never
        // equals one.
        for (int k = 0; k < 6; ++k) {
            // Checked first because sqlite3_column_double() turns NULL or plain text into 0, which
            // could equal a code; NaN equals nothing.
            const int type = sqlite3_column_type(st.get(), 4 + k);
            m_parents[std::size_t(k)].append(type == SQLITE_INTEGER || type == SQLITE_FLOAT
                                                 ? sqlite3_column_double(st.get(), 4 + k)
                                                 : std::numeric_limits<double>::quiet_NaN());
        }
        m_entries.append(std::move(e));
    }
    // Only SQLITE_DONE means that every row was read; after any other end the partial index is
    // dropped.
    if (rc != SQLITE_DONE) {
        clear();
        return false;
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
    // clear() alone may keep the allocated memory; squeeze() gives it back.
    m_entries.squeeze();
    for (QList<double> &column : m_parents) {
        column.clear();
        column.squeeze();
    }
    m_built = false;
}

// Needs a built index: before build() this returns an empty list for a plain text, not "no value".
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
    // A depth out of range is clamped: -1 reads Parent1 and 9 reads Parent6.
    const std::size_t at = std::size_t(qBound(0, depth, 5));
    const QList<double> &column = m_parents[at];
    QList<qint64> ids;
    for (qsizetype i = 0; i < column.size(); ++i)
        if (column.at(i) == code) ids.append(m_entries.at(i).rowid);
    return ids;
}
