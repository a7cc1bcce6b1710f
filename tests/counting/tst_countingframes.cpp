/*
 * Checks the frames around the counting screens and the archive of earlier counts: which screen
 * opens first, what the title shows, what leaving asks and deletes, and which counts are listed.
 * FrameHarness puts a count for customer 42 in the global Order::Ord and registers the real
 * frames. A test pushes a frame by name, clicks its buttons, then looks at the navigator, the
 * callouts and the database. The archive tests go through ArchiveHost instead, which supplies the
 * tabs and the customer code. Views are found by registered name, so registration has to come
 * before a push.
 */
#include "../customers/DashboardHarness.h"
#include "DashboardHostStandIn.h"
#include "core/Order.h"
#include "counting/CountingArchive.h"
#include "counting/CountingTab.h"
#include "counting/CountingTabCategories.h"
#include "platform/ActionBar.h"
#include "platform/Callout.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"
#include "receipts/PartiesGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// An empty view is enough where a test asks just which name is on top and what data it was given.
struct Blank : View {};

// A count being built for customer 42 on the dashboard harness's main navigator, with the
// real frames and stand-ins for the screens they open.
struct FrameHarness : DashboardHarness {
    FrameHarness() {
        for (const char *name : {"Counting", "Counting2", "CountingCategories", "CustomerDashBoardView",
                                 "CartView", "ChecoutView"})
            ViewRegistry::add(name, [] { return static_cast<View *>(new Blank); });
        ViewRegistry::add<CountingTab>("CountingTab");
        ViewRegistry::add<CountingTabCategories>("CountingTabCategories");
        // The global order outlives a test, so it is replaced whole before its fields are set. A
        // line left in it would spoil the later check for an empty Stock.
        Order::Ord = OrderClass();
        Order::Ord.Hdr.Type = "C";
        // This code ties photos to the count: those stored with Sts 17 are its own, and other
        // values belong to other documents.
        Order::Ord.Hdr.Code = 17;
        Order::Ord.Hdr.Customer = 42;
        Order::Ord.Hdr.CustName = "بقالة النور";
        Order::Ord.Hdr.Status = 500;
    }
    // Null when the view on top is not a counting frame, for example while the cart covers it, so
    // a test has to pop back before it uses the result. The count and the families frame are both
    // reached through this type.
    CountingFrame *frame() const { return qobject_cast<CountingFrame *>(nav.activeView()); }
    bool run(const QString &sql, const Sql::Params &params = {}) { return db.run(sql, params); }
    int count(const QString &sql) { return db.count(sql); }
    // Stores a photo of customer 42 for the document with code sts. The value also serves as
    // Serial, so two photos of count 17 are alike in the columns written here.
    void photo(int sts) {
        run("INSERT INTO CustomerImagesLoyality (CustomerCode, Sts, Psts, Serial) VALUES ('42', :S, 0, :S)",
            {{":S", sts}});
    }
};

// The dashboard as the archive tab sees it.
struct ArchiveHost : DashboardHostStandIn {
    // Tabs are added in index order, so the archive lands at CountArchiveTab and the other places
    // hold blank views.
    ArchiveHost() {
        for (int i = 0; i < TabCount; ++i) tabs->addTab(i == CountArchiveTab ? "CountingArchive" : "Blank", QString::number(i));
    }
    // Passes the pushed code on as text, so spellings such as "12.0" or "12a" reach the host's
    // field unchanged.
    void creationComplete() override { code->setText(data().value("Cod").toString()); }
    // The archive is looked up as the active view of its own tab's navigator. The tests select
    // that tab first; null means another view, or none, is active there.
    CountingArchive *archive() const {
        return qobject_cast<CountingArchive *>(tabs->navigatorAt(CountArchiveTab)->activeView());
    }
};

}  // namespace

class TestCountingFrames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        ViewRegistry::add("Blank", [] { return static_cast<View *>(new Blank); });
        ViewRegistry::add("ArchiveHost", [] { return static_cast<View *>(new ArchiveHost); });
    }
    // The dashboard harness stands in for the archive; these tests use the real one.
    void init() { ViewRegistry::add<CountingArchive>("CountingArchive"); }

    void firstScreenByMode_data() {
        QTest::addColumn<QStringList>("modes");  // one DeviceInfo row each; "NULL" for NULL
        QTest::addColumn<QString>("screen");
        QTest::newRow("1: marks") << QStringList{"1"} << "Counting2";
        QTest::newRow("0") << QStringList{"0"} << "Counting";
        QTest::newRow("2") << QStringList{"2"} << "Counting";
        QTest::newRow("NULL") << QStringList{"NULL"} << "Counting";
        QTest::newRow("no row") << QStringList{} << "Counting";
        // With several rows the last one decides, so 0 then 1 opens Counting2 and 1 then 0 opens
        // Counting. The value 1 alone chooses the marks screen; 0, 2, NULL and an empty table fall
        // back to Counting.
        QTest::newRow("two rows, last 1") << QStringList{"0", "1"} << "Counting2";
        QTest::newRow("two rows, last 0") << QStringList{"1", "0"} << "Counting";
    }
    void firstScreenByMode() {
        QFETCH(QStringList, modes);
        QFETCH(QString, screen);
        FrameHarness h;
        // A row already in the table could take part in the choice, and the case without rows
        // needs the table empty.
        h.run("DELETE FROM DeviceInfo");
        // "NULL" is turned into an invalid QVariant, which is bound as an SQL NULL; other texts go
        // in as whole numbers.
        for (const QString &m : modes)
            QVERIFY(h.run("INSERT INTO DeviceInfo (ID, OPCounting) VALUES (1, :M)",
                          {{":M", m == "NULL" ? QVariant() : QVariant(m.toInt())}}));
        h.nav.pushView("CountingTab", {{"Nam", "x"}, {"Cod", 42}, {"OPP", 0}});
        QCOMPARE(h.frame()->Tab->names(), QStringList{screen});
        // The families frame ignores the mode.
        h.nav.pushView("CountingTabCategories", {{"OPP", 1}});
        QCOMPARE(h.frame()->Tab->names(), QStringList{"CountingCategories"});
    }

    void titles_data() {
        QTest::addColumn<QString>("frameName");
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<QString>("opp");
        QTest::addColumn<bool>("cart");
        QTest::newRow("own items") << "CountingTab" << QVariantMap{{"Nam", "x"}, {"Cod", 42}, {"OPP", 0}} << "0" << true;
        QTest::newRow("competitor items") << "CountingTab" << QVariantMap{{"OPP", 1}} << "1" << true;
        // An OPP without a value and a missing OPP both leave the label empty, whereas 0 is shown
        // as "0".
        QTest::newRow("back from the cart without OPP") << "CountingTab" << QVariantMap{{"OPP", QVariant()}} << ""
                                                        << true;
        QTest::newRow("no data") << "CountingTab" << QVariantMap{} << "" << true;
        QTest::newRow("families") << "CountingTabCategories" << QVariantMap{{"OPP", 1}} << "1" << false;
    }
    void titles() {
        QFETCH(QString, frameName);
        QFETCH(QVariantMap, data);
        QFETCH(QString, opp);
        QFETCH(bool, cart);
        FrameHarness h;
        h.nav.pushView(frameName, data);
        // The name comes from the order's header. The "x" pushed as Nam in the first case must not
        // appear.
        QCOMPARE(h.frame()->LblCustomer->text(), QStringLiteral("بقالة النور"));
        QCOMPARE(h.frame()->LblOPP->text(), opp);
        // The families frame has no cart button and its pointer is null, so the steps through the
        // cart are left out for it.
        QCOMPARE(h.frame()->CmdCart != nullptr, cart);
        if (cart) {
            h.frame()->CmdCart->click();
            QCOMPARE(h.top(), QStringLiteral("CartView"));
            QVERIFY(h.nav.activeView()->data().isEmpty());
            h.nav.popView();
            // Covered, the frame was discarded and is made anew with its data and screen.
            QCOMPARE(h.frame()->LblOPP->text(), opp);
            QCOMPARE(h.frame()->Tab->length(), 1);
        }
        // Comes last because the checkout then lies on top, and frame() would no longer find the
        // frame.
        h.frame()->CmdCheckout->click();
        QCOMPARE(h.top(), QStringLiteral("ChecoutView"));
    }

    void showMainTabHidesTheHostsBar() {
        FrameHarness h;
        auto *host = static_cast<View *>(new Blank);
        host->setTitle("host");
        auto *inner = new Navigator(host->content(), host);
        (new QVBoxLayout(host->content()))->addWidget(inner);
        h.nav.pushView(host);
        // The frame sits in a navigator inside the host's content, so ShowMainTab has to act on
        // the view around that navigator and not just on the frame itself.
        inner->pushView("CountingTab", {{"ShowMainTab", 1}});
        // isHidden() is asked and not isVisible(), because a child of a window that is not shown
        // is invisible without having been hidden.
        QVERIFY(host->actionBar()->isHidden());
    }

    void backAsksOnlyWhileBuilding_data() {
        QTest::addColumn<QString>("frameName");
        QTest::addColumn<int>("status");
        QTest::newRow("count at 500") << "CountingTab" << 500;
        QTest::newRow("count saved") << "CountingTab" << 0;
        QTest::newRow("families at 500") << "CountingTabCategories" << 500;
        QTest::newRow("families saved") << "CountingTabCategories" << 0;
    }
    void backAsksOnlyWhileBuilding() {
        QFETCH(QString, frameName);
        QFETCH(int, status);
        FrameHarness h;
        h.photo(17);
        Order::Ord.Hdr.Status = status;
        // Nam and Cod differ from the header's name and its customer 42, so the data the dashboard
        // receives later shows that it was taken from the order and not from what was pushed here.
        h.nav.pushView(frameName, {{"Nam", "ignored"}, {"Cod", 9}, {"OPP", 1}});
        const int before = h.nav.length();
        h.frame()->CmdBack->click();
        QCOMPARE(Callout::openCallouts().size(), status == 500 ? 1 : 0);
        // A saved count opens no question, so there is nothing to answer and the case ends here.
        if (status != 500) return;
        QVERIFY(h.clickInCallout("CmdNo"));
        // Answering no changes nothing: the stack is as long as before, the photo is still stored,
        // and the back button can ask again.
        QCOMPARE(h.nav.length(), before);
        QCOMPARE(h.count("SELECT count(*) FROM CustomerImagesLoyality"), 1);
        h.frame()->CmdBack->click();
        QVERIFY(h.clickInCallout("CmdYes"));
        QVERIFY(Callout::openCallouts().isEmpty());
        QCOMPARE(h.top(), QStringLiteral("CustomerDashBoardView"));
        QCOMPARE(h.nav.activeView()->data(),
                 (QVariantMap{{"Nam", QStringLiteral("بقالة النور")}, {"Cod", 42}}));
        // The length in before includes the frame, so its place is before - 1. The dashboard is
        // pushed above it and does not replace it.
        QCOMPARE(h.nav.nameAt(before - 1), frameName);  // the frame stays beneath
        QCOMPARE(Order::Ord.Stock.size(), 0);
        QCOMPARE(Order::Ord.Hdr.Status, 500);  // left unsaved, still in memory
    }

    void familiesLeaveDeletesOnlyItsPhotos_data() {
        QTest::addColumn<QList<int>>("photos");  // Sts of each stored photo
        QTest::addColumn<bool>("failing");
        QTest::addColumn<int>("left");
        // Sts 170 begins with the digits 17 but belongs to another document, so it must survive.
        // Of the four photos 5 and 170 are left.
        QTest::newRow("own and others") << QList<int>{17, 17, 5, 170} << false << 2;
        QTest::newRow("no photo taken") << QList<int>{5} << false << 1;
        QTest::newRow("delete fails") << QList<int>{17, 5} << true << 2;
    }
    void familiesLeaveDeletesOnlyItsPhotos() {
        QFETCH(QList<int>, photos);
        QFETCH(bool, failing);
        QFETCH(int, left);
        FrameHarness h;
        Order::Ord.Hdr.Type = "A";
        for (int sts : photos) h.photo(sts);
        // The trigger aborts a delete on this table, so the frame's own delete fails. The question
        // closes all the same, but the frame must stay on top and both photos must remain.
        if (failing)
            QVERIFY(h.run("CREATE TRIGGER keep BEFORE DELETE ON CustomerImagesLoyality "
                          "BEGIN SELECT RAISE(ABORT, 'locked'); END"));
        h.nav.pushView("CountingTabCategories", {{"OPP", 1}});
        h.frame()->CmdBack->click();
        QVERIFY(h.clickInCallout("CmdYes"));
        QVERIFY(Callout::openCallouts().isEmpty());
        QCOMPARE(h.top(), failing ? QStringLiteral("CountingTabCategories") : QStringLiteral("CustomerDashBoardView"));
        QCOMPARE(h.count("SELECT count(*) FROM CustomerImagesLoyality"), left);
        // Photos of other documents are counted apart, so deleting the wrong ones cannot hide
        // behind a correct total. For 17, 17, 5 and 170 that is 4 - 2 = 2.
        QCOMPARE(h.count("SELECT count(*) FROM CustomerImagesLoyality WHERE Sts <> 17"),
                 int(photos.size() - photos.count(17)));
    }

    void archiveListsTheCustomersCounts_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<QStringList>>("rows");
        // Of the six headers stored below, 1 and 5 qualify. Types A and O, customer 7 and the
        // customer "12x" stay out, while the Status, 0 or 1, makes no difference.
        QTest::newRow("customer 12") << "12"
                                     << QList<QStringList>{{"old name", "2026-01-05"}, {"new name", "2026-02-01"}};
        QTest::newRow("as a decimal text") << "12.0"
                                           << QList<QStringList>{{"old name", "2026-01-05"}, {"new name", "2026-02-01"}};
        QTest::newRow("without counts") << "99" << QList<QStringList>{};
        QTest::newRow("empty code") << "" << QList<QStringList>{};
        // The code must not be read just as far as its digits go: "12a" lists nothing, although 12
        // has two counts.
        QTest::newRow("not a number") << "12a" << QList<QStringList>{};
    }
    void archiveListsTheCustomersCounts() {
        QFETCH(QString, code);
        QFETCH(QList<QStringList>, rows);
        CustomerFixture db;
        // A QVERIFY that fails in here returns from the lambda alone. The failure is recorded, but
        // the test runs on with that header missing.
        auto header = [&](int c, const char *type, const char *customer, const char *name, const char *dat, int status) {
            QVERIFY(db.run("INSERT INTO Header (Code, Type, Customer, CustName, Dat, Status) VALUES (:C, :T, :K, :N, :D, :S)",
                           {{":C", c}, {":T", type}, {":K", customer}, {":N", name}, {":D", dat}, {":S", status}}));
        };
        header(1, "C", "12", "old name", "2026-01-05", 0);   // not sent
        header(2, "A", "12", "families", "2026-01-06", 0);
        header(3, "C", "7", "another", "2026-01-07", 0);
        header(4, "O", "12", "order", "2026-01-08", 0);
        header(5, "C", "12", "new name", "2026-02-01", 1);   // sent
        header(6, "C", "12x", "no number", "2026-02-02", 0);
        Navigator nav;
        auto *host = static_cast<ArchiveHost *>(nav.pushView("ArchiveHost", {{"Cod", code}}));
        host->tabs->setSelectedIndex(DashboardHost::CountArchiveTab);
        CountingArchive *archive = host->archive();
        QVERIFY(archive);
        QCOMPARE(archive->partiesGrid->rows()->rows(), rows);
        // Name and date are the two columns, so nothing else of the header may turn up as a
        // further one.
        QCOMPARE(archive->partiesGrid->model()->columnCount(), 2);
    }

    void archiveKeepsRowsWhenTheReadFails() {
        CustomerFixture db;
        db.run("INSERT INTO Header (Code, Type, Customer, CustName, Dat) VALUES (1, 'C', '12', 'n', '2026-01-05')");
        Navigator nav;
        auto *host = static_cast<ArchiveHost *>(nav.pushView("ArchiveHost", {{"Cod", "12"}}));
        host->tabs->setSelectedIndex(DashboardHost::CountArchiveTab);
        // Shows that the first read worked, so the 1 at the end is a row that was kept.
        QCOMPARE(host->archive()->partiesGrid->rows()->rows().size(), 1);
        // Renaming the table after that read makes the same query fail in Display(). The grid must
        // go on showing the old row and not turn empty.
        QVERIFY(Sql::exec(host->database(), "ALTER TABLE Header RENAME TO HeaderAway"));
        host->archive()->Display();
        QCOMPARE(host->archive()->partiesGrid->rows()->rows().size(), 1);
    }
};

QTEST_MAIN(TestCountingFrames)
#include "tst_countingframes.moc"
