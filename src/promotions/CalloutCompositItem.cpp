/*
 * Opens the composite-item pop-up in a new callout, by its registered view name, and returns the
 * callout.
 */
#include "promotions/CalloutCompositItem.h"

CalloutCompositItem *CalloutCompositItem::open(QWidget *anchor, std::function<void()> closeListener) {
    auto *callout = new CalloutCompositItem(anchor);
    callout->launch(QStringLiteral("CompitItem"), std::move(closeListener));
    return callout;
}
