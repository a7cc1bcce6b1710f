#pragma once
// The item lookups of the van-sale screen. A text that reads as a number is an external
// code, matched exactly as text (leading zeros count; BarCode is not consulted); any other
// text is a part of the name, with LIKE's wildcards. Neither filters the items: competitor,
// inactive and untargeted items qualify. Every row brings its stock figure from ItemQTY.
// Every value is bound; a false answer is a failed read, with `rows` left empty.

#include "catalog/VanSaleItem.h"
#include "catalog/VanSaleNameIndex.h"

#include <QList>
#include <QSqlDatabase>

class VanSaleLookup {
public:
    // Digits with an optional sign, decimal point or exponent, blanks around them allowed;
    // an empty text, or one of blanks only, reads as 0 and so as a number too.
    static bool readsAsNumber(const QString &text);

    bool byText(const QSqlDatabase &db, const QString &text, QList<VanSaleItem> *rows);
    bool byExternalCode(const QSqlDatabase &db, const QString &code, QList<VanSaleItem> *rows) const;
    // LIKE '%text%' on ItemName, matched among the names held in memory (read on first use);
    // when they cannot be read, the query itself.
    bool byName(const QSqlDatabase &db, const QString &text, QList<VanSaleItem> *rows);
    bool byNameQuery(const QSqlDatabase &db, const QString &text, QList<VanSaleItem> *rows) const;
    bool byItemCode(const QSqlDatabase &db, double itemCode, QList<VanSaleItem> *rows) const;

    // The names for the stay on the screen; released when it is left.
    bool prepareNames(const QSqlDatabase &db);
    void releaseNames() { m_names.clear(); }
    const VanSaleNameIndex &names() const { return m_names; }

private:
    VanSaleNameIndex m_names;
};
