#pragma once
// Aging: the customer's aging over 14-day buckets, a dashboard tab.

#include "receipts/AgingView.h"

class AgingNew : public AgingView {
    Q_OBJECT
public:
    explicit AgingNew(QWidget *parent = nullptr) : AgingView(AgingRows::Table::Aging2, Scope::Customer, parent) {}
};
