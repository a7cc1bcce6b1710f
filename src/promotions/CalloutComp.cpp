/*
 * Opens the category-bonus pop-up in a new callout, by its registered view name.
 */
#include "promotions/CalloutComp.h"

CalloutComp *CalloutComp::open(QWidget *anchor, std::function<void()> closeListener) {
    auto *callout = new CalloutComp(anchor);
    callout->launch(QStringLiteral("BonosCatgView"), std::move(closeListener));
    return callout;
}
