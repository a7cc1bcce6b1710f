#pragma once
// What the document archive offers the views in its tabs: the two hand-over labels through
// which a list tells a detail which document to show, the tabbed navigator, and the way out.
// A tab view finds its archive with ArchiveHost::of(this), the one way to reach it; outside
// an archive that is nullptr, and the tab then shows nothing and leads nowhere.

#include "platform/View.h"

class QLabel;
class TabbedNavigator;

class ArchiveHost {
public:
    virtual ~ArchiveHost() = default;

    // Code of the document last chosen in a list; empty until the first choice.
    virtual QLabel *TxtCode() const = 0;
    // Its type letter: "O", "P", "X", "L" or "S".
    virtual QLabel *TxtType() const = 0;
    // The list and detail tabs: 0 orders, 1 receipts, 3 returns, 4 document detail, 5 receipt
    // detail, 6 visits, 7 approved orders, 8 sales invoices (2 holds nothing).
    virtual TabbedNavigator *TabV() const = 0;
    // Leaves the archive for the home menu.
    virtual void Back() = 0;

    // The archive hosting `tab` (the view of one of its tabs); nullptr outside an archive.
    static ArchiveHost *of(const View *tab) {
        return tab ? dynamic_cast<ArchiveHost *>(tab->hostView()) : nullptr;
    }
};
