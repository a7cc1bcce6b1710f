#pragma once
// the offer pop-up: the items of the offer OfferCode's categories.

#include "promotions/PromotionPopup.h"

class Offerspopup : public PromotionPopup {
    Q_OBJECT
public:
    explicit Offerspopup(QWidget *parent = nullptr) : PromotionPopup(PopupEntry::Variant::Offer, parent) {}
};
