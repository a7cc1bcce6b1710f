#pragma once
// A main navigator holding a home stand-in and a customer dashboard, with every screen the
// dashboard opens replaced by a stand-in that records its activations.

#include "CustomerFixture.h"
#include "core/Globals.h"
#include "customers/CustomerDashBoardView.h"
#include "platform/Callout.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"

#include <QMap>
#include <QPushButton>
#include <QStringList>
#include <memory>

class StandInView : public View {
public:
    static inline QMap<QString, int> activations;

protected:
    // Counted by view name, which lets one class stand in for all the registered names.
    void viewActivate() override { ++activations[viewName()]; }
};

inline const QStringList &standInNames() {
    static const QStringList names = {
        "Home", "TestGrid", "gridTab", "VanSaleTab", "ListViewTab", "PaymentTab",
        "StatementOfAccount", "StatemntOfAcVelqa", "CountingTab", "CountingTabCategories",
        "Attachment", "Gallery", "PaymentHistory", "CustomerTarget", "CustomerView",
        "DailyReport", "CustomerCardView", "CustomerHistoryMain", "LocationView", "ChequeTrans",
        "EditCustomersView", "CustomerNotesView", "Agein", "AgingNew", "CountingArchive",
        "DashBlankTab"};
    return names;
}

struct DashboardHarness {
    // Declared before the navigator and so destroyed after it: the screens go while the database
    // still exists.
    CustomerFixture db;
    Navigator nav;
    MobileServices services;
    CustomerDashBoardView *dash = nullptr;

    DashboardHarness() {
        for (const QString &name : standInNames())
            ViewRegistry::add(name, [] { return static_cast<View *>(new StandInView); });
        StandInView::activations.clear();
        Globals::mobileServices = &services;
        // Answers each dialog with true at once, so no test waits for a tap.
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::clearShownDialogs();
        Navigator::setMain(&nav);
        nav.pushView("Home");
    }
    ~DashboardHarness() {
        // Closed here because the navigator and services still exist; members are destroyed after
        // this body.
        for (Callout *c : Callout::openCallouts()) c->closeWith();
        // `nav` is about to be destroyed, and the static pointer would otherwise outlive it.
        Navigator::setMain(nullptr);
        Globals::mobileServices = nullptr;
        MobileServices::setResponder({});
    }

    CustomerDashBoardView *open(const QVariant &code, const QString &name) {
        dash = qobject_cast<CustomerDashBoardView *>(
            nav.pushView("CustomerDashBoardView", {{"Nam", name}, {"Cod", code}}));
        return dash;
    }

    QString top() const { return nav.nameAt(nav.length() - 1); }
    QVariantMap topData() const {
        View *v = nav.activeView();
        return v ? v->data() : QVariantMap();
    }

    // Clicks a button of the newest open callout.
    bool clickInCallout(const QString &button) {
        // False means no callout is open or the newest has no such button, which a test can tell
        // from a click that had no effect.
        const auto open = Callout::openCallouts();
        if (open.isEmpty()) return false;
        auto *b = open.last()->findChild<QPushButton *>(button);
        if (!b) return false;
        b->click();
        return true;
    }
};
