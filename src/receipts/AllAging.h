#pragma once
// Aging: every customer's aging over 30-day buckets, opened from the home menu.

#include "receipts/AgingView.h"

class AllAging : public AgingView {
    Q_OBJECT
public:
    explicit AllAging(QWidget *parent = nullptr) : AgingView(AgingRows::Table::Aging, Scope::AllCustomers, parent) {}
};
