#pragma once
// An item as the van-sale lookups find it: the item's own columns and its stock figure.

#include <QString>

struct VanSaleItem {
    double ItemCode = 0;
    QString ItemName;
    double Price = 0;
    double Box = 0;  // base units per second unit
    int OutofStock = 0;
    QString ExternalCode;
    QString Stock = QStringLiteral("0");  // QTY of the item's ItemQTY row as text; "0" when none or empty
};
