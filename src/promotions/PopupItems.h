#pragma once
// What the promotion pop-ups read: their item lists, a tapped item with the customer's last
// price, a composite's flags and preset values, the out-of-stock setting and the offer rows
// that a category path meets. Every value is bound; codes held as text match the whole
// numbers bound as integers, and text code lists are compared as numbers.

#include "entry/ItemRecord.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

namespace PopupItems {

struct Filter {
    bool edit = false;            // a stored document is being edited: inactive items too
    bool hideOutOfStock = false;  // OutofStock = 0 only
};

// HideOutOfStock of the last Settings row is 1; no row or a failed read: off.
bool hideOutOfStock(const QSqlDatabase &db);

// The composite's components, by the component's Serial, with the preset quantity (Qty),
// bonus, discount and price on the row. No row or a failure: empty.
QList<ItemRecord> components(const QSqlDatabase &db, double composite);
// The own items with a path level among the offer's categories, less its exceptions, by
// Serial; the row price is the price list's, else the item's.
QList<ItemRecord> offerItems(const QSqlDatabase &db, double offer, const QString &priceList, const Filter &f);
// The own items whose Category is `category`, less its exceptions, by Serial.
QList<ItemRecord> categoryItems(const QSqlDatabase &db, double category, const Filter &f);

struct CompositFlags {
    bool found = false;
    bool EditQTY = false, EditPrice = false, EditDiscount = false, EditBonus = false;
};
CompositFlags compositFlags(const QSqlDatabase &db, double composite);

// A component with its preset values (QTY in Qty, Bonus in Bonos); the last row read wins.
std::optional<ItemRecord> component(const QSqlDatabase &db, double composite, double itemCode);
// An item with the customer's last price in LastPrice (the price of his latest stored
// document of `type` holding it, else the item's Price) and its own Price.
std::optional<ItemRecord> itemWithLastPrice(const QSqlDatabase &db, double itemCode, double customer,
                                            const QString &type);

// The offer's rows whose category is one of the path's levels, in table order: category and
// free quantity per time earned. `ok` is false when the read fails.
struct OfferRow {
    double category = 0;
    double qty = 0;
};
QList<OfferRow> offerRowsOnPath(const QSqlDatabase &db, double offer, const std::array<double, 6> &path,
                                bool *ok = nullptr);

}  // namespace PopupItems
