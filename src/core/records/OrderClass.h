#pragma once
// The document being built: its header, its lines and how its save treats it.

#include "core/records/Header.h"
#include "core/records/StockList.h"

#include <QVariantList>

struct OrderClass {
    bool edit = false;                // loaded from the archive: the save replaces its stored rows
    bool LoadingAtWarehouse = false;  // approved order loaded at the warehouse
    Header Hdr;
    StockList Stock;
    QVariantList Offer;
    QVariantList Tbl;

    OrderClass() = default;
    // Copying takes the other document's content; the line list object stays this one's own,
    // so views bound to it see the lines change instead of losing their model.
    OrderClass(const OrderClass &other) { *this = other; }
    OrderClass &operator=(const OrderClass &other) {
        if (&other == this) return *this;
        edit = other.edit;
        LoadingAtWarehouse = other.LoadingAtWarehouse;
        Hdr = other.Hdr;
        Stock.assign(other.Stock);
        Offer = other.Offer;
        Tbl = other.Tbl;
        return *this;
    }
};
