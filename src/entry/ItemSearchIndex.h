#pragma once
// The search's texts and the category path of every item the lists may show, in the lists'
// order, held in memory for one stay on the screen, so that a search does not run three LIKEs
// over the whole item table and a category level is no walk over thousands of item rows. It answers
// exactly as LIKE '%text%' on the name, the code as text and the external code: Latin
// letters match in either case, nothing else is folded. A text holding "%" or "_" gets no
// answer here; the caller runs the query.

#include "entry/ItemLists.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

class ItemSearchIndex {
public:
    // Reads the texts of the items that `filter`'s conditions let through.
    bool build(const QSqlDatabase &db, const ItemLists::Filter &filter);
    bool isBuiltFor(const ItemLists::Filter &filter) const;
    void clear();

    // The rowids of the matching items, in the lists' order; no value for a wildcard text.
    // The catalog's search looks at the name and the code only (`external` false).
    std::optional<QList<qint64>> match(const QString &text, bool external = true) const;

    // The rowids of the items whose path column at `depth` (0: Parent1 .. 5: Parent6) equals
    // `code`, in the lists' order: the category level's listing. No value when not built.
    std::optional<QList<qint64>> level(int depth, double code) const;

    static QString foldLatin(const QString &text);
    static bool hasWildcard(const QString &text);

private:
    struct Entry {
        qint64 rowid = 0;
        QString code, name, external;  // folded; a NULL column is an empty text, which no search holds
    };
    QList<Entry> m_entries;
    // The path columns one level at a time, beside the entries: a category tap walks one
    // tight column, not every entry's texts. A column that holds no number is NaN there: it
    // equals no code.
    std::array<QList<double>, 6> m_parents;
    bool m_built = false;
    bool m_edit = false, m_hideOutOfStock = false;
};
