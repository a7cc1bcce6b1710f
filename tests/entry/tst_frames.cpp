#include "../customers/DashboardHarness.h"
#include "EntryFixture.h"
#include "entry/ListViewTab.h"
#include "entry/TestGrid.h"
#include "entry/ItemsView.h"
#include "entry/gridTab.h"
#include "platform/ActionBar.h"

#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A host view with an action bar and a tab bar, as the archive hosts a reopened document.
class TabHost : public View {
public:
    TabbedNavigator *tabs;
    TabHost() : tabs(new TabbedNavigator(this, content())) {
        setTitle("host");
        auto *l = new QVBoxLayout(content());
        l->addWidget(tabs);
    }
};

struct Frames : DashboardHarness {
    Frames() {
        // The harness stands in for the frames; these tests use the real ones.
        ViewRegistry::add<ListViewTab>("ListViewTab");
        ViewRegistry::add<TestGrid>("TestGrid");
        ViewRegistry::add<ItemsView>("ItemsView");
        ViewRegistry::add<gridTab>("gridTab");
        // The first three names are opened over a frame, the last three are shown inside one. The
        // cast gives the lambda the return type View *.
        for (const char *name : {"CustomerDashBoardView", "CartView", "ChecoutView", "gridView", "TestListView",
                                 "ItemView"})
            ViewRegistry::add(name, [] { return static_cast<View *>(new StandInView); });
        FreshDocument();
    }
    // Searches the active view and everything inside it, so a button of a covered frame is not
    // found. The result is null without an active view or a match.
    QPushButton *button(const QString &name) {
        return nav.activeView() ? nav.activeView()->findChild<QPushButton *>(name) : nullptr;
    }
};

}  // namespace

class TestFrames : public QObject {
    Q_OBJECT

private slots:
    void exitOnlyWhileInMemory_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("offered");
        // Each frame gets one row at 500, where Back asks first, and one at 1, where no callout
        // opens.
        for (const char *f : {"ListViewTab", "TestGrid", "ItemsView", "gridTab"}) {
            QTest::addRow("%s at 500", f) << f << 500 << true;
            QTest::addRow("%s saved", f) << f << 1 << false;
        }
        QTest::newRow("status 0") << "ListViewTab" << 0 << false;
    }
    void exitOnlyWhileInMemory() {
        QFETCH(QString, frame);
        QFETCH(int, status);
        QFETCH(bool, offered);
        Frames h;
        // The header must be set after Frames is built, because its constructor calls
        // FreshDocument. Customer 42 and the name differ from the pushed 9 and "ignored", which
        // shows later which source the exit used.
        Order::Ord.Hdr.Status = status;
        Order::Ord.Hdr.Customer = 42;
        Order::Ord.Hdr.CustName = "بقالة النور";
        h.nav.pushView(frame, {{"Nam", "ignored"}, {"Cod", 9}});
        const int before = h.nav.length();
        h.button("CmdBack")->click();
        QCOMPARE(Callout::openCallouts().size(), offered ? 1 : 0);
        if (!offered) return;
        // No closes the callout and leaves the navigator as it was, so the second Back has to ask
        // again.
        QVERIFY(h.clickInCallout("CmdNo"));
        QVERIFY(Callout::openCallouts().isEmpty());
        QCOMPARE(h.nav.length(), before);
        h.button("CmdBack")->click();
        QVERIFY(h.clickInCallout("CmdYes"));
        QVERIFY(Callout::openCallouts().isEmpty());
        QCOMPARE(h.top(), QStringLiteral("CustomerDashBoardView"));
        QCOMPARE(h.topData().value("Nam").toString(), QStringLiteral("بقالة النور"));
        QCOMPARE(h.topData().value("Cod").typeId(), QMetaType::LongLong);  // a number
        QCOMPARE(h.topData().value("Cod").toDouble(), 42.0);
        QCOMPARE(Order::Ord.Hdr.Status, 500);  // the document stays in memory
    }

    void labelsComeFromTheHeader() {
        Frames h;
        auto *f = h.nav.pushView("ListViewTab", {{"Nam", "not read"}});
        QCOMPARE(f->findChild<QLabel *>("LblCustomer")->text(), Order::Ord.Hdr.CustName);
        QCOMPARE(f->findChild<QLabel *>("LblCustomer0")->text(), QStringLiteral("EX-7"));
        auto *g = h.nav.pushView("gridTab");
        QCOMPARE(g->findChild<QLabel *>("LblCustomer")->text(), Order::Ord.Hdr.CustName);
        QVERIFY(!g->findChild<QLabel *>("LblCustomer0"));
    }

    void switchCartAndCheckout() {
        Frames h;
        h.nav.pushView("TestGrid");
        h.button("CmdMuliView")->click();
        QCOMPARE(h.top(), QStringLiteral("gridTab"));
        h.button("CmdMuliView")->click();
        QCOMPARE(h.top(), QStringLiteral("ListViewTab"));  // not back to TestGrid
        // Each switch pushes another frame and replaces none, so all three remain in order above
        // the bottom entry, which mid(1) drops.
        QCOMPARE(h.nav.names().mid(1), (QStringList{"TestGrid", "gridTab", "ListViewTab"}));
        h.button("CmdCart")->click();
        QCOMPARE(h.top(), QStringLiteral("CartView"));
        QVERIFY(h.topData().isEmpty());
        // Popping the cart makes ListViewTab active again; button() would not find its CmdCheckout
        // while it is covered.
        h.nav.popView();
        h.button("CmdCheckout")->click();
        QCOMPARE(h.top(), QStringLiteral("ChecoutView"));
        QVERIFY(h.topData().isEmpty());
    }

    void innerNavigatorShowsTheEntryScreen_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("screen");
        QTest::newRow("ListViewTab") << "ListViewTab" << "TestListView";
        QTest::newRow("TestGrid") << "TestGrid" << "TestListView";
        QTest::newRow("ItemsView") << "ItemsView" << "ItemView";
        QTest::newRow("gridTab") << "gridTab" << "gridView";
    }
    void innerNavigatorShowsTheEntryScreen() {
        QFETCH(QString, frame);
        QFETCH(QString, screen);
        Frames h;
        auto *f = qobject_cast<EntryFrame *>(h.nav.pushView(frame));
        QVERIFY(f);
        QCOMPARE(f->inner()->names(), QStringList{screen});
        // Pushing the frame activates its inner screen once. Covering the frame must deactivate
        // that screen too, and popping the cover activates it again, so the count goes from 1 to
        // 2.
        QCOMPARE(StandInView::activations.value(screen), 1);
        h.nav.pushView("CartView");  // covered: the entry screen is no longer active
        QVERIFY(!f->inner()->activeView()->isActive());
        h.nav.popView();
        QCOMPARE(StandInView::activations.value(screen), 2);
    }

    void showMainTabHidesTheHostsBars_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<bool>("actionBarHidden");
        QTest::addColumn<bool>("tabBarHidden");
        // Only the value 1 hides anything: 2 or a missing key leaves both bars. Of the frames
        // tried here, ListViewTab alone hides the tab bar as well.
        const QVariantMap one{{"ShowMainTab", 1}};
        QTest::newRow("ListViewTab, 1") << "ListViewTab" << one << true << true;
        QTest::newRow("ListViewTab, no data") << "ListViewTab" << QVariantMap() << false << false;
        QTest::newRow("ListViewTab, 2") << "ListViewTab" << QVariantMap{{"ShowMainTab", 2}} << false << false;
        QTest::newRow("gridTab, 1: action bar only") << "gridTab" << one << true << false;
        QTest::newRow("TestGrid, 1") << "TestGrid" << one << true << false;
    }
    void showMainTabHidesTheHostsBars() {
        QFETCH(QString, frame);
        QFETCH(QVariantMap, data);
        QFETCH(bool, actionBarHidden);
        QFETCH(bool, tabBarHidden);
        Frames h;
        auto *host = new TabHost;
        h.nav.pushView(host);
        host->tabs->addTab(frame, "lines", data);
        host->tabs->addTab("CartView", "other");
        host->show();
        host->tabs->setSelectedIndex(0);
        QVERIFY(host->tabs->navigatorAt(0)->activeView());
        // isVisibleTo asks whether the bar would show if the host did, so the result does not
        // depend on the host's window being on screen.
        QCOMPARE(host->actionBar()->isVisibleTo(host), !actionBarHidden);
        QCOMPARE(host->tabs->isTabBarVisible(), !tabBarHidden);
        // The exit from the archive still leads to the document's customer.
        auto *f = qobject_cast<EntryFrame *>(host->tabs->navigatorAt(0)->activeView());
        // Called directly, so no callout has to be answered. The customer's view opens on the
        // tab's own navigator, which is why the names are read there and not from h.nav.
        f->confirmExit();
        QCOMPARE(host->tabs->navigatorAt(0)->names().last(), QStringLiteral("CustomerDashBoardView"));
    }
};

QTEST_MAIN(TestFrames)
#include "tst_frames.moc"
