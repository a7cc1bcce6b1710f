#pragma once
// What the customer history offers the two views in its tabs: the hand-over labels through
// which the list tells the detail which document to show, the tabbed navigator, and the way
// into the entry frame. A tab finds it with CustomerHistoryHost::of(this); outside a history
// that is nullptr and the tab shows nothing and leads nowhere.

#include "platform/View.h"

#include <QVariantMap>

class QLabel;
class TabbedNavigator;

class CustomerHistoryHost {
public:
    enum Tab { ListTab = 0, DetailTab = 1 };

    virtual ~CustomerHistoryHost() = default;

    // Code of the document last chosen in the list, as text; empty until the first choice.
    virtual QLabel *TxtCode() const = 0;
    // Its type letter, as the dashboard's LblType held it at the choice.
    virtual QLabel *TxtType() const = 0;
    virtual TabbedNavigator *TabV() const = 0;
    // Hands the entry frame's navigation data unchanged to the dashboard's CallMain.
    virtual void CallMain(const QVariantMap &data) = 0;

    static CustomerHistoryHost *of(const View *tab) {
        return tab ? dynamic_cast<CustomerHistoryHost *>(tab->hostView()) : nullptr;
    }
};
