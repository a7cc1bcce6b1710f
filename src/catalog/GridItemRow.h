#pragma once
// One row of the grid entry screen's item list: the full width of the list, the item's
// stored picture read by its code for rows in view, decoded once for every grid row of the
// process. The five line values are the model's, written by the row refresh.

#include "entry/ItemRowDelegate.h"

class GridItemRow : public ItemRowDelegate {
    Q_OBJECT
public:
    explicit GridItemRow(QObject *parent = nullptr) : ItemRowDelegate(Kind::Grid, parent) {}
};
