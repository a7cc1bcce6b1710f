#pragma once
// Aging: the customer's aging over 30-day buckets, a dashboard tab.

#include "receipts/AgingView.h"

class Agein : public AgingView {
    Q_OBJECT
public:
    explicit Agein(QWidget *parent = nullptr) : AgingView(AgingRows::Table::Aging, Scope::Customer, parent) {}
};
