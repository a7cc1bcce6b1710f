#pragma once
// Where a saved document goes from the checkout, and the receipts printed on the way: the
// rule by document type and settings, apart from the screen that carries it out.

#include "checkout/CheckoutSettings.h"

#include <QString>
#include <QVariantMap>

struct Header;
struct OrderClass;

namespace CheckoutRoute {

enum class Step {
    ChooseLines,      // the report-line chooser; the document stays
    SuggestedToOrder, // the suggested order becomes an order, back to item entry
    ConfirmPrint,     // an order asks whether to print, then the upload hub
    ReturnPrints,     // a return's original and copy, then home
    ApprovedPrint,    // an approved order prints at once, then home
    UploadHub,        // the upload hub of the customer
};

// The step after a save of `doc` with `settings`.
Step after(const OrderClass &doc, const CheckoutSettings &settings);

// Mark and title of each receipt the steps print.
struct Receipt {
    QString mark;
    QString title;
};
Receipt returnOriginal();
Receipt returnCopy();
// An approved order loaded at the warehouse prints as a copy, any other as the original.
Receipt approvedOrder(bool loadingAtWarehouse);
Receipt confirmedOrder();

// {Nam, Cod} of the document's customer, as the dashboard and item entry take them.
QVariantMap nameAndCode(const Header &h);
// The stock count's items screen (CountingTab) takes the own-or-competitor mark as well.
QVariantMap countingTabData(const Header &h, double opp);

}  // namespace CheckoutRoute
