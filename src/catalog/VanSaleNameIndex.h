#pragma once
// The names of all items held in memory for one stay on the van-sale screen, so that a
// name lookup does not run LIKE '%text%' over the whole item table. It answers as that LIKE
// does: "%" and "_" of the text are wildcards, Latin letters match in either case, nothing
// else is folded, and an item without a name matches nothing.

#include <QList>
#include <QSqlDatabase>
#include <QString>

class VanSaleNameIndex {
public:
    bool build(const QSqlDatabase &db);
    bool isBuilt() const { return m_built; }
    void clear();

    // The rowids of the items whose name holds `text` under LIKE's rules, in table order.
    QList<qint64> match(const QString &text) const;

    // LIKE's own test of `value` against `pattern`: "%" any run, "_" one character, Latin
    // letters in either case.
    static bool like(const QString &value, const QString &pattern);

private:
    struct Entry {
        qint64 rowid = 0;
        QString name;  // folded; empty for NULL, which no text holds
        bool isNull = false;
    };
    QList<Entry> m_entries;
    bool m_built = false;
};
