#pragma once
// The item listings of the counting screens: all items or a category level (display), the
// search (Seacrh) and a manufacturer (GetMain). Every listing offers only the own or the
// competitor items (Opp = OPP) of the representative's item list, in Serial order, with each
// item's stock Balance and the quantity counted last time for the customer (LastPrice), and
// the item's own Price. Every value is bound.

#include "entry/ItemLists.h"

#include <QList>
#include <QVariant>

struct Header;

namespace CountingLists {

enum class List { All, Category, Search, Manufacturer };

// `value`: the category code, the typed text (wildcards added here) or the manufacturer code;
// `clicks` picks the path column of a category level; `opp` NaN counts as 0. LastPrice reads
// the stored documents of the header's Type and Customer (compared as numbers).
ItemLists::Query build(List list, double opp, const Header &header, const QVariant &value = {},
                       int clicks = 0);

// Runs the query; false (and the driver's text) when it fails.
bool read(const QSqlDatabase &db, const ItemLists::Query &query, QList<ItemRecord> *rows,
          QString *error = nullptr);

}  // namespace CountingLists
