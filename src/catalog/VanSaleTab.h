#pragma once
// The van-sale frame: the list entry frame without the switch to another frame and without
// the external-code label; its inner navigator shows the van-sale screen.

#include "entry/EntryFrame.h"

class VanSaleTab : public EntryFrame {
    Q_OBJECT
public:
    explicit VanSaleTab(QWidget *parent = nullptr);
};
