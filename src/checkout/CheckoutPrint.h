#pragma once
// The checkout's receipt jobs: the current document's receipt label with the company texts
// of the settings, the total as the total box shows it and the remarks, sent to the printer
// of the settings. Nothing is sent without a printer address; a failing send is not reported.

#include "checkout/CheckoutRoute.h"
#include "checkout/DocumentReceiptLabel.h"

#include <QDateTime>

struct OrderClass;

namespace CheckoutPrint {

struct Shown {
    QString totalText;  // the total box (with the cash discount when ticked)
    QString remarks;    // the remarks box
};

// The label's values; `now` gives the print date and time.
DocumentReceiptValues values(const OrderClass &doc, const CheckoutSettings &settings, const Shown &shown,
                             const CheckoutRoute::Receipt &receipt, const QDateTime &now);
// Builds the label and sends it to the settings' printer.
void print(const OrderClass &doc, const CheckoutSettings &settings, const Shown &shown,
           const CheckoutRoute::Receipt &receipt);

}  // namespace CheckoutPrint
