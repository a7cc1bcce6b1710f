#pragma once
// Grid entry frame: the grid entry screen; no external code; the switch leads to ListViewTab.

#include "entry/EntryFrame.h"

class gridTab : public EntryFrame {
    Q_OBJECT
public:
    explicit gridTab(QWidget *parent = nullptr);
};
