// The catalog: depth, up, top and all items, the filters against the search, the lines on
// the tiles, the stock check on the fake company server; the tiles' and rows' renderers.
#include "../entry/EntryFixture.h"
#include "../entry/ListScreenSteps.h"
#include "FakeCompanyServer.h"
#include "catalog/CatalogBrowser.h"
#include "catalog/CatalogItemTile.h"
#include "catalog/Cataloge.h"
#include "catalog/GridItemRow.h"
#include "core/Connection.h"
#include "core/records/Stored.h"
#include "entry/ChexQTY.h"
#include "entry/ItemPictureCallout.h"
#include "entry/StockCheck.h"
#include "platform/Callout.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

using Reply = FakeCompanyServer::Reply;

namespace {

// A plain view with nothing of its own. It is pushed first, so the catalog lies on top of
// something and its exit key has a view to return to.
class HomeStandIn : public View {
public:
    using View::View;
};
VX_REGISTER_VIEW(HomeStandIn, "HomeStandIn")

struct CatalogScreen {
    // The order of these members matters: C++ destroys them in reverse, so the navigator goes
    // first, while the server and the database its views were using still exist.
    EntryFixture db;
    FakeCompanyServer server;
    Navigator nav;
    Cataloge *view = nullptr;
    // `document` shapes the current document once the fixture has made it fresh.
    explicit CatalogScreen(const QStringList &sql = {}, const std::function<void()> &document = {}) {
        // Runs after the fixture member is built and before the catalog is pushed, so an edit flag
        // or a document line set here is already in place when the screen opens.
        if (document) document();
        // The screen must find the fake server's address in the database, so this row goes in
        // before the push. The replies are set ahead too; a test may replace one later, as
        // stockCheck does, provided it does so before the request.
        db.run("INSERT INTO DeviceInfo (ID, WSDl) VALUES (1, :W)", {{":W", server.wsdlUrl().toString()}});
        server.setReply("SaveItemQTY", Reply::result("1"));
        server.setReply("GetItemQTY", Reply::result("7"));
        for (const QString &s : sql) db.run(s);
        nav.resize(1280, 800);
        nav.show();
        nav.pushView(QStringLiteral("HomeStandIn"));
        view = qobject_cast<Cataloge *>(nav.pushView(QStringLiteral("Cataloge")));
        ListScreenSteps::settle();
    }
    // Open callouts are listed outside this object, so one left behind would upset the next test
    // that counts them. A destructor's body runs before the members go, so the callouts close
    // while navigator, server and database are still alive.
    ~CatalogScreen() {
        for (Callout *c : Callout::openCallouts()) c->closeWith();
    }
    CatalogBrowser &b() { return view->browser(); }
    // Turns a category code into its place on the current level, since tapCategory wants the
    // index. A code that is not on the level taps nothing and raises no error here.
    void tap(int code) {
        auto *cats = b().categories();
        for (int i = 0; i < cats->size(); ++i)
            if (int(cats->at(i).Code) == code) {
                // The tap can put another level into the list being walked (tapping 1 turns 2,1,3
                // into 11), so the loop must end right after it.
                b().tapCategory(i);
                break;
            }
        ListScreenSteps::settle();
    }
    // Codes in model order, so a comparison checks the sorting as well as the content:
    // "102,103,101" is not "101,102,103". An empty model gives an empty string.
    QString tiles() {
        QStringList out;
        for (int i = 0; i < b().items()->size(); ++i) out << QString::number(b().items()->record(i).ItemCode);
        return out.join(QLatin1Char(','));
    }
    QString level() {
        QStringList out;
        for (const CategoryRow &r : b().categories()->rows()) out << QString::number(r.Code);
        return out.join(QLatin1Char(','));
    }
    int rowOf(int code) {
        for (int i = 0; i < b().items()->size(); ++i)
            if (int(b().items()->record(i).ItemCode) == code) return i;
        return -1;
    }
    template <class T = QPushButton> T *find(const QString &name) { return view->findChild<T *>(name); }
};

// The width is what tells the test pictures apart: 5 for the item's own, 10, 20 and 30 for its
// ItemImages rows. The buffer must be open for writing before save can encode into it.
QByteArray png(int width) {
    QImage img(width, 10, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

}  // namespace

class TestCatalog : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and before each of its data rows. The document is a
    // global that outlives the screens, so each row begins with a new one.
    void init() { Order::Ord = OrderClass(); }

    // Steps: "tap N", "up", "top", "all"; then the depth, the category level and the tiles.
    void walk_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("tiles");
        QTest::newRow("top category lists by Parent1 at its own price")
            << "tap 1" << 1 << "11" << "102,103,101";
        QTest::newRow("second level by Parent2") << "tap 1|tap 11" << 2 << "111" << "102,101";
        QTest::newRow("a leaf stays alone") << "tap 1|tap 11|tap 111" << 3 << "111" << "101";
        // Up moves the level and the depth only: the level is 11 again, yet the tiles are still
        // the two that "tap 11" listed.
        QTest::newRow("up one level") << "tap 1|tap 11|up" << 1 << "11" << "102,101";
        QTest::newRow("up to the top") << "tap 1|tap 11|up|up" << 0 << "2,1,3" << "102,101";
        QTest::newRow("up past the top changes nothing") << "tap 1|up|up|up" << 0 << "2,1,3" << "102,103,101";
        QTest::newRow("top then up stays at 0") << "tap 1|tap 11|top|up" << 0 << "2,1,3" << "102,101";
        // Category 3 has no items, so the tiles of "tap 1" remain. The depth still goes from 0 to
        // 1 here, whereas the grid screen's depth waits for items to come back.
        QTest::newRow("no items: tiles stay, depth grows") << "tap 1|top|tap 3" << 1 << "3" << "102,103,101";
        QTest::newRow("all items leaves the depth") << "tap 1|all" << 1 << "11" << "102,103,101,201";
    }
    void walk() {
        QFETCH(QString, steps);
        QFETCH(int, depth);
        QFETCH(QString, level);
        QFETCH(QString, tiles);
        CatalogScreen s;
        for (const QString &step : steps.split(QLatin1Char('|'))) {
            if (step.startsWith(QLatin1String("tap "))) s.tap(step.mid(4).toInt());
            if (step == QLatin1String("up")) s.find("CmdUp")->click();
            if (step == QLatin1String("top")) s.find("CmdTop")->click();
            if (step == QLatin1String("all")) s.find("allitems")->click();
        }
        QCOMPARE(s.b().Clicks, depth);
        QCOMPARE(s.level(), level);
        QCOMPARE(s.tiles(), tiles);
        if (s.rowOf(101) >= 0) QCOMPARE(s.b().items()->record(s.rowOf(101)).Price, 2.5);  // no price list
    }

    void filters_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("tiles");
        const QString hide = QStringLiteral("INSERT INTO Settings (HideOutOfStock, CatalogLisyView) VALUES (1, 3)");
        // Item 103 is the one out of stock: "tap 1" gives 102,103,101 without the setting and
        // 102,101 with it. The next row finds 103 by name under the same setting, so the hiding is
        // for category listings, not for the search.
        QTest::newRow("hidden out of stock in a category") << hide << false << "tap 1" << "102,101";
        QTest::newRow("found by the search") << hide << false << "find Wat" << "103";
        QTest::newRow("edit mode lists inactive items") << QString() << true << "tap 1" << "102,103,101,104,105";
        QTest::newRow("edit mode search") << QString() << true << "find cola" << "104,105";
        QTest::newRow("search skips inactive items") << QString() << false << "find cola" << "";
        QTest::newRow("two characters do nothing") << QString() << false << "find Wa" << "";
        QTest::newRow("code search") << QString() << false << "find 201" << "201";
    }
    void filters() {
        QFETCH(QString, settings);
        QFETCH(bool, edit);
        QFETCH(QString, step);
        QFETCH(QString, tiles);
        CatalogScreen s(settings.isEmpty() ? QStringList{} : QStringList{settings}, [edit] { Order::Ord.edit = edit; });
        if (step.startsWith(QLatin1String("tap "))) s.tap(step.mid(4).toInt());
        // Setting the text fires the field's change signal, which starts the search with no key
        // press. The tiles are compared right after, so the listing has to be complete when
        // setText returns.
        if (step.startsWith(QLatin1String("find "))) s.find<QLineEdit>("TxtSearch")->setText(step.mid(5));
        QCOMPARE(s.tiles(), tiles);
    }

    // The search matched in memory lists what the search text itself lists: names and codes
    // only (no external code), Latin letters in either case, wildcards through the text.
    void searchInMemoryListsWhatTheTextLists_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("text");
        QTest::newRow("name in either case") << false << "JuIcE";
        QTest::newRow("code") << false << "101";
        QTest::newRow("external code is not searched") << false << "aj-9";
        QTest::newRow("inactive items while editing") << true << "cola";
        QTest::newRow("Arabic is not folded") << false << "عصي";
        QTest::newRow("wildcard") << false << "ora_";
        QTest::newRow("percent") << false << "j%e";
        QTest::newRow("nothing") << false << "zzz";
    }
    void searchInMemoryListsWhatTheTextLists() {
        QFETCH(bool, edit);
        QFETCH(QString, text);
        CatalogScreen s({}, [edit] { Order::Ord.edit = edit; });
        s.db.item(109, "عصير تفاح", {1}, 1, 10);
        // Its name is set to NULL and its external code to 'juice', so a "juice" search could list
        // it only by looking at the external code. It also puts a NULL name in front of the
        // in-memory match.
        s.db.item(110, "Juicy", {1}, 1, 11, "ItemName = NULL, ExternalCode = 'juice'");
        s.b().search(text);
        const Header &hdr = Order::Ord.Hdr;
        QList<ItemRecord> expected;
        // The expected list comes from the SQL search itself, not from written codes, so the two
        // ways are held to each other. The text is wrapped in percent signs as given; edit mode
        // picks a statement of its own.
        QVERIFY(ItemLists::read(
            Connection::sqlConnection,
            {edit ? Connection::SearchLikeItemNameItemCodeEdit : Connection::SearchLikeItemNameItemCode,
             {{":T1", "%" + text + "%"}, {":T2", Stored::number(hdr.Customer)}, {":T3", hdr.Type}}},
            &expected));
        QStringList want;
        for (const ItemRecord &r : expected) want << QString::number(r.ItemCode);
        QCOMPARE(s.tiles(), want.join(QLatin1Char(',')));
        for (int i = 0; i < expected.size(); ++i) QCOMPARE(s.b().items()->record(i).Price, expected[i].Price);
    }

    // A search row carries the customer's last price of the item: the price of its line in
    // his latest document of the type, else the item's own price.
    void searchRowsCarryTheLastPrice_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("matched in memory") << "juice";
        QTest::newRow("a wildcard in the text") << "jui_e";
    }
    void searchRowsCarryTheLastPrice() {
        QFETCH(QString, text);
        // Documents 4 and 5 are customer 7's of type S, with item 101 at 1.9 and then 2.75; the
        // later one, 5, gives 2.75. Document 6 belongs to customer 8 and document 7 is of type O,
        // so their 9 and 8 must not appear.
        CatalogScreen s({"INSERT INTO Header (Code, Type, Customer) VALUES (4, 'S', '7'), (5, 'S', '7'), (6, 'S', '8'),"
                         " (7, 'O', '7')",
                         "INSERT INTO StockTransactions (Code, Type, ItemCode, Price) VALUES (4, 'S', 101, 1.9),"
                         " (5, 'S', 101, 2.75), (6, 'S', 101, 9), (7, 'O', 101, 8)"});
        s.b().search(text);
        QCOMPARE(s.tiles(), QString("102,101"));
        QCOMPARE(s.b().items()->record(s.rowOf(101)).LastPrice, 2.75);
        QCOMPARE(s.b().items()->record(s.rowOf(102)).LastPrice, 4.0);
    }

    void emptyingTheSearchKeepsTheTiles() {
        CatalogScreen s;
        s.find<QLineEdit>("TxtSearch")->setText("juice");
        const QString found = s.tiles();
        // Without this, two empty strings would compare equal and the test would prove nothing.
        QVERIFY(!found.isEmpty());
        // The label clears the field, which fires the change signal with an empty text. That is
        // below three characters, so no new listing replaces the tiles.
        s.find("LblSearch")->click();
        QVERIFY(s.find<QLineEdit>("TxtSearch")->text().isEmpty());
        QCOMPARE(s.tiles(), found);
    }

    void tilesShowTheDocumentsLines() {
        StockTrans t;
        t.ItemCode = 102;
        t.QTY = 5;
        t.QTY1 = 2;
        // Differs from the item's own price of 4, so a tile price of 3.75 can only have come from
        // this line.
        t.Price = 3.75;
        t.Discount = 10;
        CatalogScreen s({"INSERT INTO Settings (CatalogLisyView) VALUES (3)"}, [t] { Order::Ord.Stock.append(t); });
        s.find("allitems")->click();
        ListScreenSteps::settle();
        const int row = s.rowOf(102);
        const ShownValues v = s.b().items()->shown(row);
        QCOMPARE(v.Qty, 5.0);
        QCOMPARE(v.Unit2, 2.0);
        QCOMPARE(v.Discount, 10.0);
        QCOMPARE(s.b().items()->record(row).Price, 3.75);
        QCOMPARE(s.view->tileDelegate()->columns(), 3);
        QCOMPARE(Order::Ord.Stock.size(), 1);  // nothing recorded
        s.nav.grab().save(QStringLiteral("catalog.png"));
    }

    // The stock check asks for the tile tapped last, on the screen's own client.
    void stockCheck_data() {
        QTest::addColumn<Reply>("get");
        QTest::addColumn<bool>("closeFirst");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("shown");
        QTest::newRow("reply") << Reply::result("7") << false << "7" << true;
        QTest::newRow("fault") << Reply::fault("down") << false << "0" << false;
        // The close puts the label back to "0"; the held reply of 9 is released only afterwards
        // and still reaches the label, as the check belongs to the screen and not to the callout.
        QTest::newRow("late reply after the close") << Reply::result("9").held() << true << "9" << true;
    }
    void stockCheck() {
        QFETCH(Reply, get);
        QFETCH(bool, closeFirst);
        QFETCH(QString, label);
        QFETCH(bool, shown);
        CatalogScreen s;
        s.server.setReply("GetItemQTY", get);
        s.find("allitems")->click();
        QVERIFY(!s.find("CmdsORTm")->isEnabled());  // no tile tapped yet
        s.view->tiles()->clicked(s.b().items()->index(s.rowOf(102)));
        QVERIFY(s.find("CmdsORTm")->isEnabled());
        s.find("CmdsORTm")->click();
        QCOMPARE(Callout::openCallouts().size(), 1);
        if (closeFirst) {
            // Waits for the request to reach the server before closing, so the close falls between
            // question and reply. Closing at once could come before the request was made.
            QTRY_COMPARE(s.server.heldCount("GetItemQTY"), 1);
            Callout::openCallouts().first()->findChild<QPushButton *>("CmdClose")->click();
            QCOMPARE(s.view->stockCheck().LblItemStock, QStringLiteral("0"));
            s.server.releaseHeld("GetItemQTY");
        }
        QTRY_VERIFY(!s.view->stockCheck().busyShown);
        QCOMPARE(s.view->stockCheck().LblItemStock, label);
        QCOMPARE(s.view->stockCheck().stockShown, shown);
        const auto asks = s.server.requests("GetItemQTY");
        QCOMPARE(asks.size(), 1);
        QCOMPARE(Order::Ord.Stock.size(), 0);
    }

    void exitPopsToTheHomeMenu() {
        CatalogScreen s;
        View *home = s.nav.viewAt(0);
        s.view->findChild<QPushButton *>("Cmdexit")->click();
        QCOMPARE(s.nav.activeView(), home);
    }

    // The picture callouts: the tile's asks the last order price ("000" without one), the
    // grid row's asks nothing; the full size takes the last ItemImages row, none keeps the picture.
    void pictureCallouts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("images");
        QTest::addColumn<QString>("lastPrice");  // "-": no label shown
        QTest::addColumn<int>("width");          // of the picture after the full-size key; -1 unchanged
        // The rows are 10, 20 and 30 wide; the last one wins, hence 30.
        QTest::newRow("tile, no order, three rows") << "tile" << 3 << "000" << 30;
        QTest::newRow("grid row, no rows") << "row" << 0 << "-" << -1;
    }
    void pictureCallouts() {
        QFETCH(QString, kind);
        QFETCH(int, images);
        QFETCH(QString, lastPrice);
        QFETCH(int, width);
        EntryFixture db;
        db.run("UPDATE Item SET Picture = :P WHERE ItemCode = 101", {{":P", png(5)}});
        for (int i = 1; i <= images; ++i)
            db.run("INSERT INTO ItemImages (ItemCode, Pic) VALUES ('101', :P)", {{":P", png(10 * i)}});
        if (kind == QLatin1String("row")) db.run("DROP TABLE StockTransactions");  // a query would fail
        std::unique_ptr<ItemRowDelegate> d(kind == QLatin1String("tile") ? static_cast<ItemRowDelegate *>(new CatalogItemTile)
                                                                         : new GridItemRow);
        ItemRecord r;
        r.ItemCode = 101;
        QWidget anchor;
        anchor.show();
        Callout *c = ItemPictureCallout::open(&anchor, Order::Ord.Hdr.Customer, 101, d->pictureBytes(r),
                                              QStringLiteral("000"), kind == QLatin1String("tile"));
        auto *price = c->findChild<QLabel *>("TxtLastPrice");
        // isVisibleTo asks about the label within the callout, so the answer does not hang on
        // whether the callout itself is on screen. A hidden label becomes "-".
        QCOMPARE(price->isVisibleTo(c) ? price->text() : QStringLiteral("-"), lastPrice);
        const int shown = c->findChild<QLabel *>("img")->pixmap().width();
        QVERIFY(shown > 0);  // the row's own picture
        c->findChild<QPushButton *>("CmdEnlarge")->click();
        QCOMPARE(c->size(), QSize(1350, 1000));
        QCOMPARE(c->findChild<QLabel *>("img")->pixmap().width(), width < 0 ? shown : width);
        c->closeWith();
    }

    void rowsPaintFromTheModelAndLoadEachPictureOnce() {
        EntryFixture db;
        db.run("UPDATE Item SET Picture = :P WHERE ItemCode = 101", {{":P", png(5)}});
        ItemRowModel model;
        ItemRecord a, b;
        a.ItemCode = 101;
        b.ItemCode = 102;
        model.setRows({a, b, a});
        model.update(1, b, ShownValues{2.5, 0, 0, 10, 3});
        QCOMPARE(ItemRowDelegate::lineTexts(model.index(1)), (QStringList{"2.5", "0", "0", "10", "3"}));
        QCOMPARE(ItemRowDelegate::lineTexts(model.index(0)).first(), QStringLiteral("0"));
        QListView view;
        view.resize(800, 600);
        auto *rowDelegate = new GridItemRow(&view);
        view.setItemDelegate(rowDelegate);
        view.setModel(&model);
        view.show();
        // The picture store is shared by the delegates of a kind, so earlier painting may have
        // filled it; emptying it and counting from a start value keeps those loads out.
        ItemRowDelegate::pictures(ItemRowDelegate::Kind::Grid).clear();
        const int before = ItemRowDelegate::pictures(ItemRowDelegate::Kind::Grid).loads();
        view.grab();
        view.grab();
        // Two items, however many rows and paints.
        QCOMPARE(ItemRowDelegate::pictures(ItemRowDelegate::Kind::Grid).loads() - before, 2);
        QVERIFY(view.visualRect(model.index(0)).width() >= 700);  // full width
    }
};

// QTEST_MAIN supplies main and runs the slots. A Q_OBJECT class defined in a .cpp needs its moc
// output included in that same .cpp, hence the last line.
QTEST_MAIN(TestCatalog)
#include "tst_catalog.moc"
