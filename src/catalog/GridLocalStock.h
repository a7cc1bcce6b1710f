#pragma once
// The grid screen's stock figure: QTY of the item's ItemQTY row as the last master-data
// download left it; no server is asked. It fills the stock callout's check the way the
// online check does, so the callout (ChexQTY) is the same view.

#include <QSqlDatabase>
#include <QString>

class StockCheck;

namespace GridLocalStock {

// The figure as text; "0" for no item (code 0), no row, an empty QTY (the rows that mark
// reported orders) or a failed read.
QString read(const QSqlDatabase &db, double itemCode);
// Busy, then the figure shown: LblItemStock, Bsy1 and ICODE of `check`.
void show(StockCheck &check, const QSqlDatabase &db, double itemCode);

}  // namespace GridLocalStock
