#pragma once
// The item panel of an entry screen as texts: the fields hold numbers as text, an empty
// text counting as 0. The entry core reads and writes it; the screen only shows it.

#include <QString>

struct EntryPanel {
    QString txtName;          // item name; empty while no item is loaded
    QString TxtQtyZ;          // quantity in base units
    QString TxtPrice;         // unit price
    QString TxtBonus;         // free quantity
    QString txtDiscount;      // discount percent
    QString TxtEqiv;          // base units per second unit (the item's Box)
    QString TxtUnit2QTY2;     // quantity in second units
    QString TxtSerial;
    QString TxtExternalCode;
    QString TxtItemRemarks;
    QString TxtMin;           // suggested orders: the customer's safety stock
    QString TxtDesc;          // a failure while loading a line is written here

    // Whether each control takes input (rights, suggested order, out of stock, bonus tier,
    // second unit); the view mirrors them.
    bool qtyEnabled = true;      // cmdPlus, TxtQtyZ, CmdMin
    bool eqivEnabled = true;     // TxtEqiv
    bool bonusEnabled = true;    // CmdMin1, TxtBonus, cmdPlus1
    bool priceEnabled = false;   // cmdPlus0, TxtPrice, CmdMin0
    bool discountEnabled = true; // CmdDiscountMin, txtDiscount, CmdDiscountPlus
    bool unit2Enabled = false;   // theNewUnit
    bool bonusGroupEnabled = true;     // GrpBonos
    bool priceGroupEnabled = true;     // GrpPrices
    bool discountGroupEnabled = true;  // GrpDiscount
    bool cmdBonusVisible = false;      // CmdBonus
    bool minVisible = false;           // lblMin, TxtMin

    // Before an item is loaded: name, remark and external code empty, the figures "0", the
    // quantity, box and bonus open.
    void clearItem();
};

// The number a panel text holds; empty or no number is 0.
double PanelNumber(const QString &text);
