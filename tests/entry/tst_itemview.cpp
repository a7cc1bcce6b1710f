// The older list entry screen against the list entry screen on one fixture: the five
// differences, and the stock check that both open the same way.
#include "EntryFixture.h"
#include "ListScreenSteps.h"
#include "FakeCompanyServer.h"
#include "core/Text.h"
#include "entry/ChexQTY.h"
#include "entry/EntryFrame.h"
#include "entry/ItemView.h"
#include "entry/StockCheck.h"
#include "platform/Callout.h"
#include "platform/Navigator.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlRecord>
#include <QtTest>

namespace {

// Records every pass with what the document held at that moment.
struct RecordingRules : EntryRules {
    // Both passes append here in call order, so the one list also shows how first and second
    // passes interleave.
    QStringList passes;
    QString bonus;  // written into the bonus field by the first pass when set
    void firstPass(EntryRuleContext &ctx, double code, double qty) override {
        passes << QStringLiteral("first %1 qty %2 lines %3").arg(code).arg(qty).arg(ctx.lines.size());
        // The bonus goes into the panel field, not into a line. It reaches the order only if the
        // screen reads the panel after this pass, which passesPerLineChange checks through Bonos.
        if (!bonus.isEmpty()) ctx.panel.TxtBonus = bonus;
    }
    void secondPass(EntryRuleContext &ctx, double code, double qty) override {
        passes << QStringLiteral("second %1 qty %2 lines %3").arg(code).arg(qty).arg(ctx.lines.size());
    }
};

// A list frame with its entry screen, on a fixture whose service address is the fake server's.
struct Screen {
    // Members are destroyed in reverse order, so the navigator and its views go before the server
    // and database they work with. Keep db and server declared above nav.
    EntryFixture db;
    FakeCompanyServer server;
    Navigator nav;
    // Belongs to the frame pushed on nav; this is only a borrowed pointer.
    TestListView *view = nullptr;
    // The settings text is spliced into the INSERT as its whole VALUES tuple, in the order
    // CatalogLisyView, ListViewCount, HidePrices, so it needs its own parentheses.
    explicit Screen(const QString &frame, const QString &settings = QStringLiteral("(0, 0, 0)"),
                    const QString &type = QStringLiteral("S")) {
        // The order type, the rows and the server replies are all in place before pushView, so the
        // screen already finds them when it opens.
        Order::Ord.Hdr.Type = type;
        // Each picture is a recognisable text, 'pic-101' for item 101. Item 102 is left out so
        // that one item has no picture.
        db.run("UPDATE Item SET Picture = 'pic-' || ItemCode WHERE ItemCode <> 102");
        db.run("INSERT INTO Settings (CatalogLisyView, ListViewCount, HidePrices) VALUES " + settings);
        db.run("INSERT INTO DeviceInfo (ID, WSDl) VALUES (1, :W)", {{":W", server.wsdlUrl().toString()}});
        server.setReply("SaveItemQTY", FakeCompanyServer::Reply::result("1"));
        server.setReply("GetItemQTY", FakeCompanyServer::Reply::result("40 كرتونة"));
        nav.resize(1280, 800);
        nav.show();
        auto *f = qobject_cast<EntryFrame *>(nav.pushView(frame));
        // The cast to TestListView holds for both frames, because ItemView is itself a
        // TestListView. The tests can thus drive either screen through the same calls.
        view = qobject_cast<TestListView *>(f->inner()->activeView());
        settle();
    }
    ~Screen() {
        // The destructor body runs before any member is destroyed, so the callouts close while the
        // screen they are anchored to still exists.
        for (Callout *c : Callout::openCallouts()) c->closeWith();
    }
    void tapCategory(int code) { ListScreenSteps::tapCategory(view->browser(), code); }
    int rowOf(int code) { return ListScreenSteps::rowOf(view->browser(), code); }
    void settle() { ListScreenSteps::settle(); }
    QPushButton *button(const QString &name) { return view->findChild<QPushButton *>(name); }
    // The distinct tops of the rows: one for a single line.
    int lines() {
        // The set drops equal tops. With four items in three columns, the first three rows share
        // one top and the fourth has another, which gives 2.
        QSet<int> tops;
        for (int r = 0; r < view->browser().items()->size(); ++r)
            tops << view->itemList()->visualRect(view->browser().items()->index(r)).top();
        return int(tops.size());
    }
};

// The frame name is the only switch between the two sets of expectations, so the data rows and the
// test bodies both ask here.
bool older(const QString &frame) { return frame == QLatin1String("ItemsView"); }

}  // namespace

// The tests run the same steps on both frames and keep the differences in the data rows.
// Order::Ord and the installed EntryRules are global, so each test sets up its own screen, and one
// that installs rules removes them again.
class TstItemView : public QObject {
    Q_OBJECT

private slots:
    void theFrameShowsTheOlderScreen() {
        Screen s("ItemsView");
        // The cast fails on the plain list entry view, so this tells the two screens apart.
        QVERIFY(qobject_cast<ItemView *>(s.view));
        s.tapCategory(1);
        s.view->tapItem(s.rowOf(101));
        s.button("cmdPlus")->click();
        s.settle();
        QDir().mkpath(QDir::currentPath());
        s.nav.grab().save(QStringLiteral("itemview.png"));
        s.button("CmdsORTm")->click();
        // The reply arrives through the event loop after the click, hence the retrying compare.
        // The text is the one the Screen constructor gave the fake server.
        QTRY_COMPARE(s.view->stockCheck().LblItemStock, QStringLiteral("40 كرتونة"));
        Callout::openCallouts().last()->grab().save(QStringLiteral("chexqty.png"));
    }

    // The tile, row and price settings shape the list entry screen only.
    void tileAndPriceSettings_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("tileColumns");  // the rows carry LstWisdth, LstH, HidePrices
        QTest::addColumn<bool>("pricesShown");
        for (const char *frame : {"ItemsView", "ListViewTab"}) {
            const bool o = older(frame);
            // Four items make two lines in three columns on the list entry screen. The older
            // screen keeps them in a single line whatever the settings say.
            QTest::addRow("%s, no tile settings", frame) << frame << "(0, 0, 0)" << (o ? 1 : 3) << (o ? 1 : 2) << !o << true;
            // HidePrices 1 takes the price off the tiles and leaves it on the older rows, so the
            // last column is true for the older frame only. The columns stay at 3 although
            // ListViewCount is 4.
            QTest::addRow("%s, CatalogLisyView 3, ListViewCount 4, HidePrices 1", frame)
                << frame << "(3, 4, 1)" << (o ? 1 : 3) << (o ? 1 : 2) << !o << o;
        }
    }
    void tileAndPriceSettings() {
        QFETCH(QString, frame);
        QFETCH(QString, settings);
        QFETCH(int, columns);
        QFETCH(int, lines);
        QFETCH(bool, tileColumns);
        QFETCH(bool, pricesShown);
        Screen s(frame, settings);
        s.button("allitems")->click();
        s.settle();
        QCOMPARE(s.view->browser().items()->size(), 4);  // 102, 103, 101, 201
        QCOMPARE(s.view->browser().tileColumns, columns);
        QCOMPARE(s.lines(), lines);
        const ItemRecord &r = s.view->browser().items()->record(0);
        QCOMPARE(!r.LstWisdth.isEmpty(), tileColumns);
        // showsPrice weighs the record together with the kind of row, so the kind has to match the
        // frame under test.
        const auto kind = older(frame) ? ItemRowDelegate::Kind::Older : ItemRowDelegate::Kind::Tile;
        QCOMPARE(ItemRowDelegate::showsPrice(r, kind), pricesShown);
        if (older(frame)) {
            // Rows keep the size the screen's layout gives them.
            QCOMPARE(s.view->itemList()->visualRect(s.view->browser().items()->index(0)).size(), QSize(300, 260));
            // Four rows 300 wide need at least 1200 pixels in one line. A maximum above 0 means
            // the viewport is narrower than that.
            QVERIFY(s.view->itemList()->horizontalScrollBar()->maximum() > 0);  // scrolls sideways
        }
    }

    // Every item query of the older screen: Picture right after ItemDescription, as stored,
    // NULL included, and none of the tile columns.
    void picturesCarried_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<QVariant>("value");
        // The value is what the list is narrowed by: nothing for All, otherwise a category code, a
        // search text, a manufacturer code or an item code. Single asks for 102, the item without
        // a picture.
        QTest::newRow("all") << int(ItemLists::List::All) << QVariant();
        QTest::newRow("category") << int(ItemLists::List::Category) << QVariant(1);
        QTest::newRow("search") << int(ItemLists::List::Search) << QVariant("juice");
        QTest::newRow("manufacturer") << int(ItemLists::List::Manufacturer) << QVariant(7);
        QTest::newRow("single") << int(ItemLists::List::Single) << QVariant(102);
    }
    void picturesCarried() {
        QFETCH(int, list);
        QFETCH(QVariant, value);
        // The settings are non-zero, so the missing tile columns below cannot be put down to empty
        // settings.
        Screen s("ItemsView", "(3, 4, 1)");
        const auto q = ItemLists::build(ItemLists::List(list), s.view->browser().filter, "3", value, 0);
        // One row is enough here, since only the names and positions of the columns are looked at.
        // Positions count from 0, so Picture at 3 comes directly after ItemDescription at 2.
        const QSqlRecord cols = Sql::select(Connection::sqlConnection, q.sql + " LIMIT 1", q.params).value(0);
        QCOMPARE(cols.fieldName(2), QStringLiteral("ItemDescription"));
        QCOMPARE(cols.fieldName(3), QStringLiteral("Picture"));
        for (const char *gone : {"LstH", "LstWisdth", "HidePrices"}) QCOMPARE(cols.indexOf(gone), -1);
        QList<ItemRecord> rows;
        QVERIFY(ItemLists::read(Connection::sqlConnection, q, &rows));
        QVERIFY(!rows.isEmpty());
        for (const ItemRecord &r : rows) {
            // A NULL picture must come through as "no picture" with empty bytes. The other items
            // must give back exactly the text stored, such as pic-101.
            QCOMPARE(r.hasPicture, r.ItemCode != 102);
            QCOMPARE(QString::fromUtf8(r.Picture), r.ItemCode == 102 ? QString() : "pic-" + NumberText(r.ItemCode));
        }
    }

    // One pass of the older checks before the line is stored, none after; none on a
    // suggested order. The list entry screen runs the rules before and after.
    void passesPerLineChange_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("olderPasses");
        QTest::addColumn<QStringList>("passes");
        // Plus is tapped twice. The first pass sees an empty order, the second sees the line from
        // the first tap, and nothing is recorded after either store.
        QTest::newRow("older screen") << "ItemsView" << "S" << QStringList{"first 101 qty 1 lines 0", "first 101 qty 2 lines 1"}
                                      << QStringList{};
        QTest::newRow("older screen, suggested order") << "ItemsView" << "B" << QStringList{} << QStringList{};
        // The line is stored between the two passes, so for the first tap the count goes from 0 in
        // "first" to 1 in "second".
        QTest::newRow("list entry screen") << "ListViewTab" << "S" << QStringList{}
                                           << QStringList{"first 101 qty 1 lines 0", "second 101 qty 1 lines 1",
                                                          "first 101 qty 2 lines 1", "second 101 qty 2 lines 1"};
    }
    void passesPerLineChange() {
        QFETCH(QString, frame);
        QFETCH(QString, type);
        QFETCH(QStringList, olderPasses);
        QFETCH(QStringList, passes);
        // Two separate recorders show which of the two installed rule sets a screen called, and
        // that it left the other alone.
        RecordingRules olderChecks, rules;
        olderChecks.bonus = QStringLiteral("3");
        // Both sets are installed before the screen exists, so its very first line change is
        // already recorded.
        EntryRules::installOlder(&olderChecks);
        EntryRules::install(&rules);
        {
            // The enclosing block destroys the screen while both rule sets are still installed, so
            // a pass run during closing would also show up in the lists compared below.
            Screen s(frame, "(0, 0, 0)", type);
            s.tapCategory(1);
            s.view->tapItem(s.rowOf(101));
            s.button("cmdPlus")->click();
            s.button("cmdPlus")->click();
            QCOMPARE(Order::Ord.Stock.size(), 1);
            QCOMPARE(Order::Ord.Stock.at(0).QTY, 2.0);
            // The bonus the older pass writes is stored with the same change.
            QCOMPARE(Order::Ord.Stock.at(0).Bonos, olderPasses.isEmpty() ? 0.0 : 3.0);
        }
        EntryRules::installOlder(nullptr);
        EntryRules::install(nullptr);
        QCOMPARE(olderChecks.passes, olderPasses);
        QCOMPARE(rules.passes, passes);
    }

    void doubleTapOnThePicture_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("opens");
        QTest::newRow("older screen") << "ItemsView" << true;
        QTest::newRow("list entry screen") << "ListViewTab" << false;
    }
    void doubleTapOnThePicture() {
        QFETCH(QString, frame);
        QFETCH(bool, opens);
        Screen s(frame);
        // Order 4 gives customer 7 a last price of 2.1 for item 101. It goes in after the screen
        // has opened, so the callout can show it only if it is read later than that.
        s.db.run("INSERT INTO Header (Code, Type, Customer) VALUES (4, 'O', '7')");
        s.db.run("INSERT INTO StockTransactions (Code, Type, ItemCode, Price) VALUES (4, 'O', 101, 2.1)");
        s.tapCategory(1);
        QListView *list = s.view->itemList();
        // Mouse events use viewport coordinates, so the row has to be in view first. Its rectangle
        // is read after the settle because scrolling moves it.
        list->scrollTo(s.view->browser().items()->index(s.rowOf(101)));
        s.settle();
        const QRect row = list->visualRect(s.view->browser().items()->index(s.rowOf(101)));
        // pictureRect is given the row less a margin of 4 pixels on each side, so the tap lands in
        // the middle of the picture and not on the row's text.
        const QPoint picture = s.view->rowDelegate()->pictureRect(row.adjusted(4, 4, -4, -4)).center();
        // A finger's double tap: a tap, then the second press the toolkit reports as a double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, picture);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, picture);
        s.settle();
        const auto open = Callout::openCallouts();
        QCOMPARE(open.size(), opens ? 1 : 0);
        if (opens) {
            QCOMPARE(open.first()->findChild<QLabel *>("TxtLastPrice")->text(), QStringLiteral("2.1"));
            QCOMPARE(open.first()->size(), QSize(550, 480));
        }
    }

    // Both buttons of both screens open the same check, anchored at CmdsORTm.
    void stockCheckFromEitherButton_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("button");
        // Two frames times two buttons give four rows, each named after its pair.
        for (const char *frame : {"ItemsView", "ListViewTab"})
            for (const char *button : {"CmdsORTm", "CmdBonus"}) QTest::addRow("%s, %s", frame, button) << frame << button;
    }
    void stockCheckFromEitherButton() {
        QFETCH(QString, frame);
        QFETCH(QString, button);
        Screen s(frame);
        // A bonus tier on item 101 is what makes CmdBonus visible. Without this row the visibility
        // check below fails.
        s.db.run("INSERT INTO Bonses VALUES ('101', 10, 1)");
        s.tapCategory(1);
        s.view->tapItem(s.rowOf(101));
        QVERIFY(s.button("CmdBonus")->isVisibleTo(s.view));
        s.button(button)->click();
        QCOMPARE(Callout::openCallouts().size(), 1);
        Callout *c = Callout::openCallouts().first();
        // The anchor is CmdsORTm even when CmdBonus was the button clicked.
        QCOMPARE(c->anchor(), s.button("CmdsORTm"));
        auto *chex = c->findChild<ChexQTY *>();
        QVERIFY(chex);
        QTRY_COMPARE(chex->LblItemStock->text(), QStringLiteral("40 كرتونة"));
        // The first value of the request is the item code, which must be that of the item tapped
        // on the screen.
        QCOMPARE(s.server.requests("GetItemQTY").last().values().value(0), QStringLiteral("101"));
    }
};

QTEST_MAIN(TstItemView)
#include "tst_itemview.moc"
