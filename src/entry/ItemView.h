#pragma once
// The older list entry screen: the list entry screen with the older item rows in one line
// that scrolls sideways (carrying the stored Picture, whose double tap opens the picture
// callout), no tile or price-hiding settings, and one pass of the older promotion checks
// (EntryRules::older) before a line is stored, none after.

#include "entry/TestListView.h"

class ItemView : public TestListView {
    Q_OBJECT
public:
    explicit ItemView(QWidget *parent = nullptr);
};
