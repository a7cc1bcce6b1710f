#pragma once
// Shared state of the process: the database path and connection, the logged-in flag and
// the values that screens hand to each other, and the catalog's item searches. Members only,
// never instantiated, so it is a namespace (which also lets the path member carry the
// holder's own name).

#include "core/NoValue.h"
#include "core/records/Letters.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace Connection {

inline constexpr double NoValue = ::NoValue;

inline QString Connection;          // full path of Vendrolix.db
inline QSqlDatabase sqlConnection;  // the one shared connection
inline bool StaticLoged = false;    // a login succeeded in this process

inline QString CustomerCode;  // customer of the receipt being entered
inline QString CustomerName;
inline int Paymentype = 0;    // 1 cash, 2 cheque
inline QString CustomerPL;    // price list a started document copies
inline int Ratting = 0;       // loyalty tier of the current customer
inline double OPP = NoValue;  // 0 own items, 1 competitor items
inline int ExtraPoint = 0;
inline int ExtraPointCount = 0;
inline int GCateg = 0;
inline double GMaxB = NoValue;
inline double GBons = NoValue;
inline int GClicks = 0;
inline double OfferCode = NoValue;
inline QList<Letters> Litems;  // letters of the catalog's alphabet strip; nothing fills it

namespace detail {
// Every column of Item with the item's stock figures. The computed columns come first:
// Item has Balance and Discount columns of its own, and a record looked up by name gives
// the first field of that name, so by name these rows answer the computed values.
// :T2 is a customer code and Header.Customer a TEXT column, so both sides are compared
// as numbers: a code bound as 7.0 must find the documents stored under "7".
// The customer's last price of an item: the Price of the item's line in his stored document
// of that type with the greatest Code, else the item's own Price. :T2 the customer, :T3 the
// type letter; the query names the item's row `Item`. The catalog and the promotion pop-ups
// read it alike.
#define VX_LAST_PRICE_COLUMN                                                                  \
    "ifnull((SELECT l.Price FROM StockTransactions l"                                         \
    " INNER JOIN Header h ON h.Code = l.Code AND h.Type = l.Type"                             \
    " WHERE l.ItemCode = Item.ItemCode AND CAST(h.Customer AS REAL) = CAST(:T2 AS REAL)"      \
    " AND h.Type = :T3 ORDER BY h.Code DESC, l.rowid LIMIT 1), Item.Price)"
inline constexpr const char *LastPrice = VX_LAST_PRICE_COLUMN;
// Stock: the QTY of the item's ItemQTY row, found by key as the text the download stores a
// code under (a whole number as "7", or "7.0" when the server wrote it as a real; the plain
// text first). A join comparing the TEXT key with the number could not use the key and gave
// an item once per matching row.
inline constexpr const char *ItemSearchSelect =
    "SELECT ifnull((SELECT sum(s.QTY * s.InOut) FROM StockTransactions s"
    " WHERE s.ItemCode = Item.ItemCode), 0) AS Balance, " VX_LAST_PRICE_COLUMN " AS LastPrice,"
    " 0 AS Qty, 0 AS Bonos, 0 AS Discount, 0 AS Price3,"
    " ifnull((SELECT q.QTY FROM ItemQTY q WHERE q.Code IN (CAST(Item.ItemCode AS TEXT),"
    " CAST(Item.ItemCode AS TEXT) || '.0') ORDER BY length(q.Code) LIMIT 1), 0)"
    " AS Stock, Item.* FROM Item WHERE";
#undef VX_LAST_PRICE_COLUMN
// The representative's own items: not a competitor's, and listed in SalesManItemTarget. The
// "+" keeps the planner from walking the whole target table to reach the items: the items
// are scanned (or found by a path column) and each is checked against the target index.
inline constexpr const char *OwnItems =
    " Item.Opp = 0 AND +Item.ItemCode IN (SELECT ItemCode FROM SalesManItemTarget)";
inline constexpr const char *ByNameOrCode = " AND (Item.ItemName LIKE :T1 OR Item.ItemCode LIKE :T1)";
inline constexpr const char *ByCategory = " AND Item.Category = :T1";
inline constexpr const char *ActiveOnly = " AND Item.Active <> -1";  // NULL Active fails too
inline constexpr const char *BySerial = " ORDER BY Item.Serial";
}  // namespace detail

// Item searches of the catalog: :T1 the search value, :T2 the customer code and :T3 the type
// letter of the current document. The Edit variants keep inactive items, for a document
// loaded from the archive.
inline const QString SearchLikeItemNameItemCode = QString::fromLatin1(detail::ItemSearchSelect) +
    QLatin1String(detail::OwnItems) + QLatin1String(detail::ByNameOrCode) + QLatin1String(detail::ActiveOnly) +
    QLatin1String(detail::BySerial);
inline const QString SearchLikeItemNameItemCodeEdit = QString::fromLatin1(detail::ItemSearchSelect) +
    QLatin1String(detail::OwnItems) + QLatin1String(detail::ByNameOrCode) + QLatin1String(detail::BySerial);
inline const QString SeachAll = QString::fromLatin1(detail::ItemSearchSelect) +
    QLatin1String(detail::OwnItems) + QLatin1String(detail::ByCategory) + QLatin1String(detail::ActiveOnly) +
    QLatin1String(detail::BySerial);
inline const QString SeachAllEdit = QString::fromLatin1(detail::ItemSearchSelect) +
    QLatin1String(detail::OwnItems) + QLatin1String(detail::ByCategory) + QLatin1String(detail::BySerial);

}  // namespace Connection
