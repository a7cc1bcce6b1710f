/*
 * Opens the offer pop-up in a new callout, by its registered view name.
 */
#include "promotions/CallOutOffer.h"

CallOutOffer *CallOutOffer::open(QWidget *anchor, std::function<void()> closeListener) {
    auto *callout = new CallOutOffer(anchor);
    callout->launch(QStringLiteral("Offerspopup"), std::move(closeListener));
    return callout;
}
