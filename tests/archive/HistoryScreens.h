#pragma once
// The customer history and the notes as tabs of a dashboard stand-in (customer 7) on the
// main navigator, over the archive's fixture database.

#include "ArchiveFixture.h"
#include "DashboardHostStandIn.h"
#include "archive/CustomerDetailedView.h"
#include "archive/CustomerHistoryMain.h"
#include "archive/CustomerHistoryView.h"
#include "archive/CustomerNotesView.h"
#include "receipts/PartiesGrid.h"

struct HistoryScreens {
    enum { HistoryTab = 0, NotesTab = 1 };
    Navigator nav;
    DashboardHostStandIn *dash = nullptr;

    // Our tabs, in place of stand-ins another harness may have registered under their names.
    static void registerOurs() {
        ViewRegistry::add<CustomerHistoryMain>("CustomerHistoryMain");
        ViewRegistry::add<CustomerNotesView>("CustomerNotesView");
    }

    explicit HistoryScreens(const QString &customer = QStringLiteral("7")) {
        registerOurs();
        ViewRegistry::add("Home", [] { return static_cast<View *>(new ArchiveHomeStandIn); });
        Navigator::setMain(&nav);
        nav.resize(1280, 800);
        nav.pushView("Home");
        dash = static_cast<DashboardHostStandIn *>(nav.pushView(new DashboardHostStandIn(customer)));
        dash->tabs->addTab("CustomerHistoryMain", QString());
        dash->tabs->addTab("CustomerNotesView", QString());
    }
    ~HistoryScreens() {
        for (Callout *c : Callout::openCallouts()) c->closeWith();
        Navigator::setMain(nullptr);
    }

    // Selects the history tab afresh, as the order-archive tile does.
    CustomerHistoryMain *history() {
        dash->tabs->setSelectedIndex(NotesTab);
        dash->tabs->setSelectedIndex(HistoryTab);
        return qobject_cast<CustomerHistoryMain *>(dash->tabs->navigatorAt(HistoryTab)->activeView());
    }
    CustomerNotesView *notes() {
        dash->tabs->setSelectedIndex(HistoryTab);
        dash->tabs->setSelectedIndex(NotesTab);
        return qobject_cast<CustomerNotesView *>(dash->tabs->navigatorAt(NotesTab)->activeView());
    }
    template <class T> static T *tab(CustomerHistoryMain *h, int index) {
        Navigator *n = h->TabV()->navigatorAt(index);
        return n ? qobject_cast<T *>(n->activeView()) : nullptr;
    }
    CustomerHistoryView *list() {
        CustomerHistoryMain *h = history();
        return h ? tab<CustomerHistoryView>(h, CustomerHistoryHost::ListTab) : nullptr;
    }
    // The order (code, type) shown in the detail, as a row tap hands it over.
    CustomerDetailedView *detail(const QString &code, const QString &type = QStringLiteral("O")) {
        CustomerHistoryMain *h = history();
        if (!h) return nullptr;
        h->TxtCode()->setText(code);
        h->TxtType()->setText(type);
        h->TabV()->setSelectedIndex(CustomerHistoryHost::DetailTab);
        return tab<CustomerDetailedView>(h, CustomerHistoryHost::DetailTab);
    }
    // Another order in the detail that is already showing: back to the list and in again.
    CustomerDetailedView *again(CustomerDetailedView *shown, const QString &code) {
        CustomerHistoryMain *h = qobject_cast<CustomerHistoryMain *>(shown->hostView());
        h->TabV()->setSelectedIndex(CustomerHistoryHost::ListTab);
        h->TxtCode()->setText(code);
        h->TabV()->setSelectedIndex(CustomerHistoryHost::DetailTab);
        return tab<CustomerDetailedView>(h, CustomerHistoryHost::DetailTab);
    }
};

inline QStringList gridColumn(const PartiesGrid *grid, int column) {
    QStringList out;
    for (const QStringList &row : grid->rows()->rows()) out << row.value(column);
    return out;
}
