/*
 * Reads the item names once, folds their Latin letters and answers searches for a part of a name
 * from memory. match() folds the searched text with the same function, which is needed for the two
 * to compare equal, then takes a plain substring test or, for text with wildcards, the slower glob
 * match.
 */
#include "catalog/VanSaleNameIndex.h"

#include "entry/ItemSearchIndex.h"

#include <QSqlQuery>
#include <string>

bool VanSaleNameIndex::build(const QSqlDatabase &db) {
    clear();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT rowid, CAST(ItemName AS TEXT) FROM Item"))) return false;
    while (q.next()) {
        const QVariant name = q.value(1);
        m_entries.append({q.value(0).toLongLong(), ItemSearchIndex::foldLatin(name.toString()), name.isNull()});
    }
    // Set after the last row, so a failed query leaves the index unbuilt; an empty item table
    // still counts as built.
    m_built = true;
    return true;
}

void VanSaleNameIndex::clear() {
    m_entries.clear();
    // clear() alone may keep the list's capacity, so squeeze() gives the memory back.
    m_entries.squeeze();
    m_built = false;
}

namespace {
// Glob match with backtracking to the last "%": linear in practice for "%text%".
bool likeUcs4(const std::u32string &s, const std::u32string &p) {
    std::size_t i = 0, j = 0, star = std::u32string::npos, mark = 0;
    while (i < s.size()) {
        // A "%" in the pattern is kept out of this branch, or a "%" in the name would use it up as
        // an ordinary character.
        if (j < p.size() && p[j] != U'%' && (p[j] == U'_' || p[j] == s[i])) {
            ++i, ++j;
        } else if (j < p.size() && p[j] == U'%') {
            star = j++;
            mark = i;
        } else if (star != std::u32string::npos) {
            // Lets the last "%" take one more character and tries again. For "abac" and "%ac%" the
            // try at 0 fails on "b", the one at 1 fails at once, and the one at 2 fits.
            j = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == U'%') ++j;
    return j == p.size();
}
}  // namespace

bool VanSaleNameIndex::like(const QString &value, const QString &pattern) {
    return likeUcs4(ItemSearchIndex::foldLatin(value).toStdU32String(),
                    ItemSearchIndex::foldLatin(pattern).toStdU32String());
}

QList<qint64> VanSaleNameIndex::match(const QString &text) const {
    QList<qint64> ids;
    const QString needle = ItemSearchIndex::foldLatin(text);
    if (!ItemSearchIndex::hasWildcard(needle)) {
        for (const Entry &e : m_entries)
            if (!e.isNull && e.name.contains(needle)) ids.append(e.rowid);
        return ids;
    }
    // "_" stands for one character, not one UTF-16 unit, so the wildcard path compares code points.
    const std::u32string pattern = (QLatin1Char('%') + needle + QLatin1Char('%')).toStdU32String();
    for (const Entry &e : m_entries)
        if (!e.isNull && likeUcs4(e.name.toStdU32String(), pattern)) ids.append(e.rowid);
    return ids;
}
