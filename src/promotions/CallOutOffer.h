#pragma once
// The callout of the offer pop-up (Offerspopup), with the boxy skin.

#include "promotions/PromotionCallout.h"

class CallOutOffer : public PromotionCallout {
    Q_OBJECT
public:
    explicit CallOutOffer(QWidget *anchor) : PromotionCallout(anchor, true) {}
    // A new callout, modal, anchored to `anchor` (the screen's TxtSearch); `closeListener`
    // runs once when it closes.
    static CallOutOffer *open(QWidget *anchor, std::function<void()> closeListener);
};
