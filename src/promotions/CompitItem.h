#pragma once
// the composite-item pop-up: the components of the composite GCateg.

#include "promotions/PromotionPopup.h"

class CompitItem : public PromotionPopup {
    Q_OBJECT
public:
    explicit CompitItem(QWidget *parent = nullptr) : PromotionPopup(PopupEntry::Variant::Composite, parent) {}
};
