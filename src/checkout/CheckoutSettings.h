#pragma once
// What the checkout reads at each showing: the VAT rate and three flags of Settings, and the
// printer and the receipt's company texts of Company (the last row of each wins).

#include <QString>

struct CheckoutSettings {
    bool settingsRow = false;   // with none the VAT controls keep their state
    double vatRate = 0;         // VAT, percent
    bool sort = true;           // OrderSerial 1, or no Settings row
    bool chooseLines = false;   // ChooseItemsRep 1
    bool confirmPrint = false;  // ConfirmOrder 1
    QString printer;            // Printer, trimmed; empty prints nothing
    QString companyName;
    QString vatNumber;
    QString salesManName;

    bool hasPrinter() const { return !printer.isEmpty(); }

    static CheckoutSettings read();  // on the shared connection; a failing read counts as no row
};
