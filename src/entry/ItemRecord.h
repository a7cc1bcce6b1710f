#pragma once
// One row of an entry screen's item list: the item as the list query gives it, and the
// line values the row refresh writes into it (Qty, Bonos, Price, Price3 of the record; the
// shown Discount).

#include <QByteArray>
#include <QString>
#include <array>

struct ItemRecord {
    double ItemCode = 0;
    QString ItemName;
    QString ItemDescription;
    double Category = 0;
    double Manifacturer = 0;
    int Serial = 0;
    double OutofStock = 0;
    double Box = 0;
    QString Unit1, Unit2;
    QString ExternalCode;
    std::array<double, 6> Parent{};  // Parent1 .. Parent6; an empty level reads 0
    double Balance = 0;   // the lists give 0 for every row
    double LastPrice = 0;
    double Price = 0;     // price for the document's price list, then the line's
    double Qty = 0;
    double Bonos = 0;
    double Discount = 0;
    double Price3 = 0;    // second-unit quantity
    QString LstWisdth, LstH;  // tile width and height, as texts
    int HidePrices = 1;       // 0: the row hides its price
    QByteArray Picture;       // older rows only
    bool hasPicture = false;
    // Tiles: whether the item holds a stored Picture (1) or none (0), as the list read it; -1
    // not read, the tile asks by the item's code.
    signed char storedPicture = -1;
};
