#pragma once
// The callout of the category-bonus pop-up (BonosCatgView), with the boxy skin.

#include "promotions/PromotionCallout.h"

class CalloutComp : public PromotionCallout {
    Q_OBJECT
public:
    explicit CalloutComp(QWidget *anchor) : PromotionCallout(anchor, false) {}
    // A new callout, modal, anchored to `anchor` (the screen's TxtSearch); `closeListener`
    // runs once when it closes.
    static CalloutComp *open(QWidget *anchor, std::function<void()> closeListener);
};
