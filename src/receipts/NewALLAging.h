#pragma once
// Aging: every customer's aging over 14-day buckets, opened from the home menu.

#include "receipts/AgingView.h"

class NewALLAging : public AgingView {
    Q_OBJECT
public:
    explicit NewALLAging(QWidget *parent = nullptr) : AgingView(AgingRows::Table::Aging2, Scope::AllCustomers, parent) {}
};
