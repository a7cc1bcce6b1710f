/*
 * Opens the grid entry screen on a shown navigator and gives tests short steps for tapping and
 * reading it. The constructor sets the shared current order first and runs the caller's SQL next,
 * and only then pushes the screen, which so finds both ready.
 */
#pragma once
// The grid entry screen in its frame on a navigator, over the entry fixture's items, with
// steps its tests share.

#include "../entry/EntryFixture.h"
#include "../entry/ListScreenSteps.h"
#include "catalog/gridView.h"
#include "entry/EntryFrame.h"
#include "platform/Callout.h"
#include "platform/Navigator.h"

#include <QPushButton>

struct GridScreen {
    EntryFixture db;
    Navigator nav;
    // Stays null if the push does not end in a grid view. Test for that first, as the steps below
    // use it unchecked.
    gridView *view = nullptr;
    // `sql` runs before the screen is pushed (settings, tiers, stock).
    explicit GridScreen(const QString &type = QStringLiteral("S"), const QStringList &sql = {}, bool edit = false) {
        Order::Ord.Hdr.Type = type;
        Order::Ord.edit = edit;
        for (const QString &s : sql) db.run(s);
        nav.resize(1280, 800);
        nav.show();
        auto *frame = qobject_cast<EntryFrame *>(nav.pushView(QStringLiteral("gridTab")));
        view = frame ? qobject_cast<gridView *>(frame->inner()->activeView()) : nullptr;
        ListScreenSteps::settle();
    }
    ~GridScreen() {
        // Runs before the members are destroyed, so callouts close while the navigator and
        // database still exist.
        for (Callout *c : Callout::openCallouts()) c->closeWith();
    }
    template <class T = QPushButton> T *find(const QString &name) { return view->findChild<T *>(name); }
    void tapCategory(int code) { ListScreenSteps::tapCategory(view->browser(), code); }
    int rowOf(int code) { return ListScreenSteps::rowOf(view->browser(), code); }
    // Takes an item code, not a row.
    void tapItem(int code) {
        view->tapItem(rowOf(code));
        ListScreenSteps::settle();
    }
    // Item codes in displayed order, joined by commas.
    QString codes() const {
        QStringList out;
        auto *items = view->browser().items();
        for (int i = 0; i < items->size(); ++i) out << QString::number(items->record(i).ItemCode);
        return out.join(QLatin1Char(','));
    }
};
