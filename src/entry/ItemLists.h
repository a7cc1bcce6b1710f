#pragma once
// The item lists of the entry screens, as one query builder: all items, a category level,
// the search, a manufacturer and the single tapped item. Every value is bound; the own-items,
// active-only and serial-order fragments are the catalog's (Connection::detail).
//
// A row's Price is the price list's price of the item (first PriceListTransaction row),
// else the item's own Price; an empty price list matches no row.

#include "core/Sql.h"
#include "entry/ItemRecord.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace ItemLists {

enum class List {
    All,
    Category,
    Search,
    Manufacturer,
    Single,
    Rowids,  // the search's rows found in memory: `value` is a JSON array of Item rowids
};

// The order of a listing: the item serial unless a sort asks for another.
enum class Order { Serial, NameAscending, NameDescending, CodeAscending, CodeDescending };

struct Filter {
    bool edit = false;            // the document is being edited: inactive items are listed too
    bool hideOutOfStock = false;  // OutofStock = 0 only
    bool olderRows = false;       // the older screen: Picture, no tile columns
    QString tileWidth, tileHeight;
    int hidePrices = 1;
    Order order = Order::Serial;
    bool ownPrice = false;        // the item's own Price; no price list applies (the catalog)
};

struct Query {
    QString sql;
    Sql::Params params;
};

// `value`: the category code, the typed search text (wildcards are added here), the
// manufacturer code or the item code; `clicks` picks the path column of a category level.
Query build(List list, const Filter &filter, const QString &priceList, const QVariant &value = {},
            int clicks = 0);

// The same list as its Item rowids only, in the list's order: what a long listing reads first,
// the rows themselves following page by page (`page`).
Query buildRowids(List list, const Filter &filter, const QVariant &value = {}, int clicks = 0);
// The rows of `rowids` (a stretch of such a listing), in that order, as `build` gives them.
Query page(const Filter &filter, const QString &priceList, const QList<qint64> &rowids);

// The path column a category tap at depth `clicks` lists by: Parent1 .. Parent6.
QString depthColumn(int clicks);

// Runs the query; false (and the driver's text) when it fails.
bool read(const QSqlDatabase &db, const Query &query, QList<ItemRecord> *rows,
          QString *error = nullptr);
bool readRowids(const QSqlDatabase &db, const Query &query, QList<qint64> *rowids, QString *error = nullptr);

}  // namespace ItemLists
