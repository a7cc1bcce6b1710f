#pragma once
// One tile of the catalog: `columns` tiles share the list's width; the picture is the item's
// stored one, read by code for tiles in view and decoded once for every catalog tile.

#include "entry/ItemRowDelegate.h"

class CatalogItemTile : public ItemRowDelegate {
    Q_OBJECT
public:
    explicit CatalogItemTile(QObject *parent = nullptr) : ItemRowDelegate(Kind::Catalog, parent) {}
};
