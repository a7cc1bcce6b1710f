#pragma once
// The seam through which the promotion rules reach a line change. The entry core calls the
// first pass before it stores a line and, on screens that have one, the second pass after
// it; an item tap on a composite item opens the composite pop-up here. Without installed
// rules every call does nothing, so entry works before promotions exists.
//
// A pass may write the panel's fields, the lines' Bonos and Discount and OpenBonus, and
// open a pop-up anchored to TxtSearch; opening returns at once (Callout::openAnchored), so a
// pass never holds up the line change. A pop-up's close calls `popupClosed`.

#include "entry/EntryPanel.h"

#include <array>
#include <functional>

class QWidget;
class StockList;
struct Header;

struct EntryRuleContext {
    EntryPanel &panel;
    const std::array<double, 6> &P;  // P1 .. P6: the tapped item's category path
    bool &OpenBonus;
    StockList &lines;
    const Header &header;            // Type, CustomerPL, Customer
    QWidget *TxtSearch = nullptr;    // anchor of the pop-ups; none in tests without a screen
    std::function<void()> total;         // recomputes TxtTotal
    std::function<void()> popupClosed;   // GBons and GMaxB := 0, then the rows are refreshed
};

class EntryRules {
public:
    virtual ~EntryRules() = default;

    // Before the line is stored: item bonus, item discount, category discount, category
    // bonus, category offers (or a screen's own order of checks).
    virtual void firstPass(EntryRuleContext &, double /*itemCode*/, double /*qty*/) {}
    // After the line is stored: item bonus, category discount, category bonus, offers.
    virtual void secondPass(EntryRuleContext &, double /*itemCode*/, double /*qty*/) {}
    // A tap on a composite item; GCateg of Connection already holds its code.
    virtual void openComposite(EntryRuleContext &, double /*itemCode*/) {}

    // The rules every entry screen uses unless it is given its own; inert until installed.
    static EntryRules &installed();
    // Installs `rules` (not owned; nullptr goes back to the inert rules).
    static void install(EntryRules *rules);

    // The older promotion checks of the older list entry screen (item bonus, category bonus,
    // category offers, in its one pass before the line is stored); inert until installed.
    static EntryRules &older();
    static void installOlder(EntryRules *checks);
};
