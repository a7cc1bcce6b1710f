#pragma once
// List entry frame of orders: the list entry screen; the switch leads to the grid frame.

#include "entry/EntryFrame.h"

class TestGrid : public EntryFrame {
    Q_OBJECT
public:
    explicit TestGrid(QWidget *parent = nullptr);
};
