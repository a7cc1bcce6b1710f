/*
 * Turns the database's item, composite and offer tables into ItemRecords and small structs, with
 * no state kept between calls: each call gets its connection and binds its own values. Offer and
 * category lists are the entry screens' own query with one more condition spliced in by
 * ownItemsWhere(). The composite functions instead share one join, ComponentSelect, whose rows go
 * through componentOf(), which starts from itemOf() and then corrects the columns that clash. A
 * read without a match ends in an empty list, an empty optional or flags with found false.
 */
#include "promotions/PopupItems.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/records/Stored.h"
#include "entry/ItemLists.h"

#include <QSqlRecord>

namespace PopupItems {

namespace {

// The entry screens' own-items list with the pop-up's own condition added before its order.
QList<ItemRecord> ownItemsWhere(const QSqlDatabase &db, const QString &priceList, const Filter &f,
                                const QString &condition, const Sql::Params &params) {
    ItemLists::Filter lf;
    lf.edit = f.edit;
    lf.hideOutOfStock = f.hideOutOfStock;
    ItemLists::Query q = ItemLists::build(ItemLists::List::All, lf, priceList);
    // The last ORDER BY is taken because an earlier one could belong to a subquery. The condition
    // is joined with AND, so the built query must already have a WHERE as well as an ORDER BY.
    const qsizetype order = q.sql.lastIndexOf(QLatin1String(" ORDER BY"));
    q.sql.insert(order, QStringLiteral(" AND ") + condition);
    // These join the values that build() already bound; a condition must use placeholder names of
    // its own, since inserting an existing key replaces its value.
    for (auto it = params.cbegin(); it != params.cend(); ++it) q.params.insert(it.key(), it.value());
    QList<ItemRecord> rows;
    ItemLists::read(db, q, &rows);
    return rows;
}

ItemRecord itemOf(const QSqlRecord &r) {
    auto num = [&](const char *name) { return Stored::readNumber(r.value(QLatin1String(name)), 0); };
    ItemRecord it;
    it.ItemCode = num("ItemCode");
    it.ItemName = r.value(QStringLiteral("ItemName")).toString();
    it.ItemDescription = r.value(QStringLiteral("ItemDescription")).toString();
    it.Category = num("Category");
    it.Manifacturer = num("Manifacturer");
    it.Serial = int(num("Serial"));
    it.OutofStock = num("OutofStock");
    it.Box = num("Box");
    it.Unit1 = r.value(QStringLiteral("Unit1")).toString();
    it.Unit2 = r.value(QStringLiteral("Unit2")).toString();
    // k runs from 0 while the columns count from 1: k = 0 reads Parent1 and k = 5 reads Parent6.
    for (int k = 0; k < 6; ++k) it.Parent[std::size_t(k)] = num(qPrintable(QStringLiteral("Parent%1").arg(k + 1)));
    it.ExternalCode = r.value(QStringLiteral("ExternalCode")).toString();
    it.Price = num("Price");
    it.LastPrice = num("LastPrice");
    it.Qty = num("Qty");
    it.Bonos = num("Bonos");
    it.Discount = num("Discount");
    return it;
}

// Item joined with its component rows of a composite; a missing preset value counts 0.
constexpr const char *ComponentSelect =
    "SELECT Item.*, ifnull(t.Price, 0) AS Price, ifnull(t.QTY, 0) AS Qty, ifnull(t.Bonus, 0) AS Bonos,"
    " ifnull(t.Discount, 0) AS Discount, 0 AS LastPrice FROM Item"
    " INNER JOIN CompositItemTrans t ON t.ItemCode = Item.ItemCode WHERE t.Code = :K";

// The computed columns follow Item.*, and a record by name answers the first of a name
// (Item has a Price and a Discount of its own): they are read by position from the end.
ItemRecord componentOf(const QSqlRecord &r) {
    ItemRecord it = itemOf(r);
    // Five computed columns close the select, the last being LastPrice at n - 1. With 20 columns
    // in Item, n is 25 and the preset Price sits at 20, its Discount at 23. A column added to
    // ComponentSelect or moved there shifts these offsets.
    const int n = r.count();
    it.Price = Stored::readNumber(r.value(n - 5), 0);
    it.Qty = Stored::readNumber(r.value(n - 4), 0);
    it.Bonos = Stored::readNumber(r.value(n - 3), 0);
    it.Discount = Stored::readNumber(r.value(n - 2), 0);
    it.LastPrice = 0;
    return it;
}

}  // namespace

bool hideOutOfStock(const QSqlDatabase &db) {
    const auto row = Sql::lastRow(db, QStringLiteral("Settings"));
    // Without a row the test stops before the value is touched; a NULL converts to 0 and so also
    // counts as off.
    return row && row->value(QStringLiteral("HideOutOfStock")).toInt() == 1;
}

QList<ItemRecord> components(const QSqlDatabase &db, double composite) {
    QList<ItemRecord> rows;
    // The rowid settles the order of equal Serials. An item entered twice in the composite gives
    // two rows here, whereas component() returns one.
    Sql::forEachRow(db, QLatin1String(ComponentSelect) + QStringLiteral(" ORDER BY t.Serial, t.rowid"),
                    {{QStringLiteral(":K"), Stored::number(composite)}},
                    [&](const QSqlRecord &r) { rows.append(componentOf(r)); });
    return rows;
}

QList<ItemRecord> offerItems(const QSqlDatabase &db, double offer, const QString &priceList, const Filter &f) {
    // One alternative per path level, joined by OR. Blank category codes are left out because CAST
    // turns an empty text into 0, which would match every item with a 0 in some Parent level.
    QString onPath;
    for (int k = 1; k <= 6; ++k)
        onPath += QStringLiteral("%1Item.Parent%2 IN (SELECT CAST(ItemCode AS REAL) FROM OfferTrans"
                                 " WHERE OfferCode = :O AND trim(ifnull(ItemCode, '')) <> '')")
                      .arg(k == 1 ? QString() : QStringLiteral(" OR "))
                      .arg(k);
    // The brackets hold the six alternatives together: AND binds tighter than OR, so without them
    // an item matching on a later level would escape the list's other conditions. NULL exceptions
    // are filtered because a single NULL inside NOT IN makes it exclude every item.
    return ownItemsWhere(db, priceList, f,
                         QStringLiteral("(") + onPath +
                             QStringLiteral(") AND Item.ItemCode NOT IN (SELECT CAST(ItemCode AS REAL) FROM"
                                            " OfferTransExceptions WHERE OfferCode = :O AND ItemCode IS NOT NULL)"),
                         {{QStringLiteral(":O"), Stored::number(offer)}});
}

// Compares Item.Category alone, so unlike offerItems() an item that meets the category only
// through a Parent level is not listed. The one bound :K serves both the category and its
// exceptions.
QList<ItemRecord> categoryItems(const QSqlDatabase &db, double category, const Filter &f) {
    // No price list: the tile shows the item's own Price.
    return ownItemsWhere(db, QString(), f,
                         QStringLiteral("Item.Category = :K AND Item.ItemCode NOT IN (SELECT CAST(ItemCode AS REAL)"
                                        " FROM BonosesCategoryException WHERE category = :K AND ItemCode IS NOT NULL)"),
                         {{QStringLiteral(":K"), Stored::number(category)}});
}

CompositFlags compositFlags(const QSqlDatabase &db, double composite) {
    CompositFlags flags;
    const auto row = Sql::firstRow(
        db, QStringLiteral("SELECT EditQTY, EditPrice, EditDiscount, EditBonus FROM CompositItemHeader WHERE Code = :K"),
        {{QStringLiteral(":K"), Stored::number(composite)}});
    // All flags stay false here too, so found is what separates an absent header from one that
    // allows no editing.
    if (!row) return flags;
    flags.found = true;
    // Read by position, in the order of the SELECT; any value other than 1, NULL included, leaves
    // the flag off.
    flags.EditQTY = row->value(0).toInt() == 1;
    flags.EditPrice = row->value(1).toInt() == 1;
    flags.EditDiscount = row->value(2).toInt() == 1;
    flags.EditBonus = row->value(3).toInt() == 1;
    return flags;
}

std::optional<ItemRecord> component(const QSqlDatabase &db, double composite, double itemCode) {
    std::optional<ItemRecord> out;
    // Extends the WHERE that ends ComponentSelect. Each row overwrites the one before, so of two
    // rows for the item with rowids 4 and 9 the values of 9 remain.
    Sql::forEachRow(db, QLatin1String(ComponentSelect) + QStringLiteral(" AND Item.ItemCode = :I ORDER BY t.rowid"),
                    {{QStringLiteral(":K"), Stored::number(composite)}, {QStringLiteral(":I"), Stored::number(itemCode)}},
                    [&](const QSqlRecord &r) { out = componentOf(r); });
    return out;
}

std::optional<ItemRecord> itemWithLastPrice(const QSqlDatabase &db, double itemCode, double customer,
                                            const QString &type) {
    // LastPrice stands before Item.*, so the lookup by name in itemOf() finds the computed value
    // first, and Price remains the item's own.
    const auto row = Sql::firstRow(
        db,
        QStringLiteral("SELECT ") + QLatin1String(Connection::detail::LastPrice) +
            QStringLiteral(" AS LastPrice, Item.* FROM Item WHERE Item.ItemCode = :I"),
        {{QStringLiteral(":I"), Stored::number(itemCode)},
         {QStringLiteral(":T2"), Stored::number(customer)},
         {QStringLiteral(":T3"), type}});
    if (!row) return std::nullopt;
    return itemOf(*row);
}

QList<OfferRow> offerRowsOnPath(const QSqlDatabase &db, double offer, const std::array<double, 6> &path, bool *ok) {
    Sql::Params params{{QStringLiteral(":O"), Stored::number(offer)}};
    // Path levels are bound as plain doubles to compare with the CAST codes. For the path 3, 12,
    // 0, 0, 0, 0 an offer row of category 12 is returned and one of 40 is not; a blank code would
    // be cast to 0 and meet the unused levels, hence the trim test.
    for (int k = 0; k < 6; ++k) params[QStringLiteral(":P%1").arg(k + 1)] = path[std::size_t(k)];
    QList<OfferRow> rows;
    const bool read = Sql::forEachRow(
        db,
        QStringLiteral("SELECT ItemCode, QTY FROM OfferTrans WHERE OfferCode = :O AND trim(ifnull(ItemCode, '')) <> ''"
                       " AND CAST(ItemCode AS REAL) IN (:P1, :P2, :P3, :P4, :P5, :P6) ORDER BY rowid"),
        params, [&](const QSqlRecord &r) {
            rows.append({Stored::readNumber(r.value(0), 0), Stored::readNumber(r.value(1), 0)});
        });
    // An empty list alone does not say whether no category was met or the read failed; only ok
    // tells them apart.
    if (ok) *ok = read;
    return rows;
}

}  // namespace PopupItems
