/*
 * Runs navigators, tabs and callouts against probe views and checks which view is alive and active
 * after each push, pop or selection. Each probe writes its creation, activation and deactivation
 * into one static journal, and the cases compare that journal with the order they expect. Views
 * are made by name through the registry, so the names are registered before a case pushes them.
 * The journal outlives the views and the cases, and is therefore emptied at the start of each
 * case.
 */
#include "platform/Callout.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/View.h"
#include "platform/ViewRegistry.h"

#include <QPushButton>
#include <QtTest>

// Records its lifecycle into a shared journal.
class ProbeView : public View {
    Q_OBJECT
public:
    explicit ProbeView(CoverPolicy policy = CoverPolicy::Keep) : m_policy(policy) {}
    CoverPolicy coverPolicy() const override { return m_policy; }
    // Static, because the registry's factories make the probes and some are deleted in mid-case;
    // entries written by a deleted probe must still be readable.
    static inline QStringList journal;
    // Read from the view's data at call time, so {"n", 1} on "Kept" gives "Kept/1". The data must
    // therefore be in place before creationComplete runs.
    QString tag() const { return viewName() + "/" + data().value("n").toString(); }

protected:
    void creationComplete() override { journal << "create " + tag(); }
    void viewActivate() override { journal << "activate " + tag(); }
    void viewDeactivate() override { journal << "deactivate " + tag(); }

private:
    CoverPolicy m_policy;
};

class TstNavigator : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every case, so no case sees journal entries left by the one
    // before.
    void init() {
        ProbeView::journal.clear();
        ViewRegistry::add("Kept", [] { return new ProbeView; });
        ViewRegistry::add("Discarded", [] { return new ProbeView(View::CoverPolicy::Discard); });
    }

    void creationOnceActivationOnEachReturn() {
        Navigator nav;
        nav.pushView("Kept", {{"n", 1}});
        View *first = nav.activeView();
        nav.pushView("Kept", {{"n", 2}});
        nav.popView();
        QCOMPARE(nav.activeView(), first);
        // The covered view is deactivated before the new one is created, and the return adds an
        // activation but no second creation.
        QCOMPARE(ProbeView::journal,
                 QStringList({"create Kept/1", "activate Kept/1", "deactivate Kept/1", "create Kept/2",
                              "activate Kept/2", "deactivate Kept/2", "activate Kept/1"}));
    }

    void discardedViewIsMadeAnewFromItsData() {
        Navigator nav;
        nav.pushView("Discarded", {{"n", 7}});
        // A QPointer turns null when the view is deleted; a plain pointer would dangle and could
        // not be tested.
        QPointer<View> original = nav.activeView();
        nav.pushView("Kept", {{"n", 8}});
        // Deferred deletions wait for the event loop, which does not run here, so they are carried
        // out by hand before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(original.isNull());
        // The stack entry stays although its view is gone; only the object was given up.
        QVERIFY(nav.viewAt(0) == nullptr);
        nav.popView();
        View *again = nav.activeView();
        QVERIFY(again);
        // The 7 can only come from what the stack kept, since the original view no longer exists.
        QCOMPARE(again->data().value("n").toInt(), 7);
        QCOMPARE(ProbeView::journal.count("create Discarded/7"), 2);
        QCOMPARE(ProbeView::journal.last(), QString("activate Discarded/7"));
    }

    void popToFirstActivatesTheFirstView() {
        Navigator nav;
        nav.pushView("Kept", {{"n", 1}});
        nav.pushView("Discarded", {{"n", 2}});
        nav.pushView("Kept", {{"n", 3}});
        // Drops the entries of the three pushes, so that the comparison below covers the pop
        // alone.
        ProbeView::journal.clear();
        nav.popToFirstView();
        QCOMPARE(nav.length(), 1);
        // The covered discarded view is not made again on its way out.
        QCOMPARE(ProbeView::journal, QStringList({"deactivate Kept/3", "activate Kept/1"}));
    }

    void unknownNameChangesNothing() {
        Navigator nav;
        nav.pushView("Kept", {{"n", 1}});
        QVERIFY(nav.pushView("NoSuchScreen") == nullptr);
        QCOMPARE(nav.length(), 1);
        // The failed push must not have deactivated the current view on its way to the lookup.
        QVERIFY(nav.activeView()->isActive());
    }

    void viewPushedDuringCreationIsTheActiveOne() {
        ViewRegistry::add("Pusher", [] {
            struct Pusher : ProbeView {
                void creationComplete() override {
                    ProbeView::creationComplete();
                    // This push runs while the outer pushView is still at work, so navigator()
                    // must be set before creationComplete is called.
                    navigator()->pushView("Kept", {{"n", "inner"}});
                }
            };
            return new Pusher;
        });
        Navigator nav;
        nav.pushView("Pusher", {{"n", 0}});
        QCOMPARE(nav.names(), QStringList({"Pusher", "Kept"}));
        // The outer push finds its view already covered and must not activate it; its first
        // activation comes with the pop below.
        QVERIFY(!ProbeView::journal.contains("activate Pusher/0"));
        nav.popView();
        QCOMPARE(ProbeView::journal.last(), QString("activate Pusher/0"));
    }

    void innerNavigatorsKeepTheirOwnStacks() {
        Navigator main;
        View *host = main.pushView("Kept", {{"n", "host"}});
        // Declared after main, so it is destroyed before main is.
        Navigator inner(host, host);
        inner.pushView("Kept", {{"n", "a"}});
        inner.pushView("Kept", {{"n", "b"}});
        main.pushView("Kept", {{"n", "other"}});
        main.popToFirstView();
        // Popping the main navigator back to the host leaves both inner views on their own stack.
        QCOMPARE(inner.length(), 2);
        QCOMPARE(inner.activeView()->hostView(), host);
        inner.popToFirstView();
        QCOMPARE(inner.length(), 1);
        QCOMPARE(main.length(), 1);
    }

    void tabsSelectByCodeAndReadTheirHost() {
        Navigator main;
        View *host = main.pushView("Kept", {{"n", "dash"}});
        TabbedNavigator tabs(host);
        tabs.addTab("Kept", "one", {{"n", "t0"}});
        tabs.addTab("Kept", "two", {{"n", "t1"}});
        QVERIFY(tabs.navigatorAt(1)->length() == 0);  // made on first selection
        tabs.setSelectedIndex(1);
        QCOMPARE(tabs.selectedIndex(), 1);
        QCOMPARE(tabs.navigatorAt(1)->activeView()->hostView(), host);
        tabs.setSelectedIndex(0);
        // Leaving a tab deactivates its view but keeps it, which is why the return below adds an
        // activation and no second creation.
        QVERIFY(ProbeView::journal.contains("deactivate Kept/t1"));
        tabs.setSelectedIndex(1);
        QCOMPARE(ProbeView::journal.count("create Kept/t1"), 1);
        QCOMPARE(ProbeView::journal.last(), QString("activate Kept/t1"));
        tabs.setTabBarVisible(false);
        QVERIFY(!tabs.isTabBarVisible());
        tabs.setSelectedIndex(9);  // out of range: ignored
        QCOMPARE(tabs.selectedIndex(), 1);
    }

    void calloutClosesWithItsResult() {
        QWidget window;
        auto *anchor = new QPushButton("anchor", &window);
        window.show();
        auto *callout = new Callout(anchor);
        Navigator *nav = callout->openNavigator("Kept", {{"n", "pop"}});
        QVariant seen;
        // Connected before the callout closes, and closedWith is delivered during closeWith, so
        // the value can be checked on the very next line.
        connect(callout, &Callout::closedWith, this, [&](const QVariant &r) { seen = r; });
        callout->openAnchored();
        QCOMPARE(Callout::openCallouts().size(), 1);
        QCOMPARE(nav->activeView()->data().value("n").toString(), QString("pop"));
        callout->closeWith(42);
        QCOMPARE(seen.toInt(), 42);
        QVERIFY(Callout::openCallouts().isEmpty());
    }
};

// Supplies a main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT classes are defined in this source file.
QTEST_MAIN(TstNavigator)
#include "tst_navigator.moc"
