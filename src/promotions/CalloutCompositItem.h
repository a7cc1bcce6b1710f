#pragma once
// The callout of the composite-item pop-up (CompitItem), with the boxy skin.

#include "promotions/PromotionCallout.h"

class CalloutCompositItem : public PromotionCallout {
    Q_OBJECT
public:
    explicit CalloutCompositItem(QWidget *anchor) : PromotionCallout(anchor, true) {}
    // A new callout, modal, anchored to `anchor` (the screen's TxtSearch); `closeListener`
    // runs once when it closes.
    static CalloutCompositItem *open(QWidget *anchor, std::function<void()> closeListener);
};
