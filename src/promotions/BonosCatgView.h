#pragma once
// the category-bonus pop-up: the items of the category GCateg up to GMaxB.

#include "promotions/PromotionPopup.h"

class BonosCatgView : public PromotionPopup {
    Q_OBJECT
public:
    explicit BonosCatgView(QWidget *parent = nullptr) : PromotionPopup(PopupEntry::Variant::CategoryBonus, parent) {}
};
