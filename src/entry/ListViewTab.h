#pragma once
// List entry frame: the list entry screen; the switch leads to the grid frame.

#include "entry/EntryFrame.h"

class ListViewTab : public EntryFrame {
    Q_OBJECT
public:
    explicit ListViewTab(QWidget *parent = nullptr);
};
