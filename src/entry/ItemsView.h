#pragma once
// List entry frame of entry mode 144: the older list entry screen.

#include "entry/EntryFrame.h"

class ItemsView : public EntryFrame {
    Q_OBJECT
public:
    explicit ItemsView(QWidget *parent = nullptr);
};
