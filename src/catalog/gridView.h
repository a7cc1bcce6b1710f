#pragma once
// The grid entry screen: the list entry screen's categories, search and item panel over the
// same entry core, with the grid's own settings: full-width rows, 2 decimals, the item bonus
// and discount tiers in one pass before the line is stored, keypad taps that do not ask for
// a selected item, a selection kept over category taps and searches, the top categories in
// table order, the price right alone; a sort callout (SortM) and the local stock figure.
//
// The counting screens are this screen with operations of their own: display, GetMain,
// Seacrh and AddItem are the points they replace.

#include "entry/TestListView.h"

class StockCheck;

class gridView : public TestListView {
    Q_OBJECT
public:
    explicit gridView(QWidget *parent = nullptr);

    // A category level (0: all items), a manufacturer, the search, the line writer.
    bool display(double code) { return browser().display(code); }
    void GetMain(double manufacturer) { browser().manufacturer(manufacturer); }
    void Seacrh(const QString &text) { browser().search(text); }
    void AddItem(double code) { entry().AddItem(code); }

    // A sort of SortM: every item of the filter in that order; the code sorts recompute the
    // total.
    void sortBy(ItemLists::Order order);
    void openSort();  // CmdsORTm0
    StockCheck &localStock() const { return *m_localStock; }

    // The grid's design, for the screens built on it.
    static Design design();

protected:
    gridView(Design design, QWidget *parent);
    void openStockCheck() override;  // CmdsORTm and CmdBonus: the local figure

private:
    StockCheck *m_localStock;
    QPushButton *m_sortKey;
};
