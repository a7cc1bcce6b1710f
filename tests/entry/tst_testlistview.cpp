/*
 * Drives the list entry screen through its buttons, keypad and callouts, and checks the panel, the
 * rows and the order after each step. A Screen seeds the database, pushes the frame on a navigator
 * and gives the tests its inner view. Results are read back from Order::Ord.Stock, a global that
 * the screen and the tests share, so a test can also put a line there itself. Row painting, the
 * picture caches and the older rows' last price are also tested without a screen, on a bare model,
 * delegate or database. The picture caches outlive a single test, so tests that paint pictures
 * clear them before and after.
 */
#include "EntryFixture.h"
#include "KeypadTexts.h"
#include "ListScreenSteps.h"
#include "core/Text.h"
#include "core/database/BuildDB.h"
#include "entry/ItemPictureCallout.h"
#include "entry/ItemRowDelegate.h"
#include "entry/ListViewTab.h"
#include "entry/TestListView.h"
#include "platform/Callout.h"
#include "platform/Navigator.h"
#include "platform/Timers.h"
#include "platform/Storage.h"
#include "platform/ViewRegistry.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

namespace {

// Opens the list entry screen on a fresh fixture. The navigator is declared after the database, so
// the views are destroyed while the database still exists.
struct Screen {
    EntryFixture db;
    Navigator nav;
    TestListView *view = nullptr;
    // The optional statement runs before the frame is pushed, for data that the screen must find
    // when it opens. Other data can be added later through db.
    explicit Screen(const QString &type = QStringLiteral("S"), const QString &sql = {}) {
        Order::Ord.Hdr.Type = type;
        if (!sql.isEmpty()) db.run(sql);
        db.run("INSERT INTO Settings (CatalogLisyView, ListViewCount) VALUES (3, 3)");
        nav.resize(1280, 800);
        nav.show();
        auto *frame = qobject_cast<EntryFrame *>(nav.pushView("ListViewTab"));
        view = qobject_cast<TestListView *>(frame->inner()->activeView());
        QCoreApplication::processEvents();
    }
    ~Screen() {
        for (Callout *c : Callout::openCallouts()) c->closeWith();
    }
    // The default type suits the fields that are buttons, such as TxtQtyZ and TxtPrice. Other
    // widgets need their type named, as findChild returns null when name and type do not both
    // match.
    template <class T = QPushButton> T *find(const QString &name) { return view->findChild<T *>(name); }
    void tapCategory(int code) { ListScreenSteps::tapCategory(view->browser(), code); }
    int rowOf(int code) { return ListScreenSteps::rowOf(view->browser(), code); }
    void settle() { ListScreenSteps::settle(); }
};

}  // namespace

class TestTestListView : public QObject {
    Q_OBJECT

private slots:
    void tapAndPlusAddsALineTheRowShows() {
        Screen s;
        s.tapCategory(1);
        // Rows can be looked up only after a category tap has filled the list.
        const int row = s.rowOf(101);
        QVERIFY(row >= 0);
        s.view->tapItem(row);
        QCOMPARE(s.find<QLabel>("txtName")->text(), QStringLiteral("Orange juice"));
        QCOMPARE(s.find("TxtPrice")->text(), QStringLiteral("2.25"));  // price list 3
        QVERIFY(s.find<QWidget>("theNewUnit")->isEnabled());          // Box 12
        s.find("cmdPlus")->click();
        s.settle();
        QCOMPARE(Order::Ord.Stock.size(), 1);
        QCOMPARE(Order::Ord.Stock.at(0).QTY, 1.0);
        QCOMPARE(s.find<QLabel>("TxtTotal")->text(), QStringLiteral("2.25"));
        // The row's quantity is held by the list model apart from the order line, so both are
        // checked. The settle before gives the row time to be refreshed.
        QCOMPARE(s.view->browser().items()->shown(row).Qty, 1.0);
        // Tapping another item resets the panel; coming back shows the line.
        s.view->tapItem(s.rowOf(102));
        QCOMPARE(s.find("TxtQtyZ")->text(), QStringLiteral("0"));
        QVERIFY(!s.find<QWidget>("theNewUnit")->isEnabled());  // Box 0
        s.view->tapItem(row);
        QCOMPARE(s.find("TxtQtyZ")->text(), QStringLiteral("1"));
        // Going from 1 to 0 removes the line, as it has no bonus. typedKeypadText shows the other
        // case, where a bonus keeps a line at quantity 0.
        s.find("CmdMin")->click();
        QVERIFY(Order::Ord.Stock.isEmpty());

        // The line is added again so that the saved image shows a row with a quantity.
        s.view->tapItem(row);
        s.find("cmdPlus")->click();
        s.settle();
        s.nav.grab().save(QStringLiteral("testlistview.png"));
    }

    void keypadOnTheQuantityCancelPutsTheFieldBack() {
        Screen s;
        s.tapCategory(1);
        s.view->tapItem(s.rowOf(102));
        s.find("TxtQtyZ")->click();
        QCOMPARE(Callout::openCallouts().size(), 1);
        Callout *pad = Callout::openCallouts().first();
        pad->findChild<QPushButton *>("Key4")->click();
        // A key press shows in the field before it is confirmed, so cancelling has to put back the
        // 0 from before the pad opened. The order is not touched until CmdOk.
        QCOMPARE(s.find("TxtQtyZ")->text(), QStringLiteral("4"));
        pad->findChild<QPushButton *>("CmdCancel")->click();
        QCOMPARE(s.find("TxtQtyZ")->text(), QStringLiteral("0"));
        QVERIFY(Order::Ord.Stock.isEmpty());
        s.find("TxtQtyZ")->click();
        pad = Callout::openCallouts().first();
        pad->findChild<QPushButton *>("Key4")->click();
        pad->findChild<QPushButton *>("CmdOk")->click();
        QCOMPARE(Order::Ord.Stock.at(0).QTY, 4.0);
    }

    void typedKeypadText_data() { KeypadTexts::addRows(); }
    // Types each text from KeypadTexts on the pad, confirms it and expects the quantity that goes
    // with it, in the field and in the stored line alike.
    void typedKeypadText() {
        QFETCH(QString, typed);
        QFETCH(double, quantity);
        Screen s;
        s.tapCategory(1);
        StockTrans line;  // a bonus keeps the line when the quantity goes to 0
        line.ItemCode = 102;
        line.ItemName = QStringLiteral("Apple juice");
        line.QTY = 3;
        line.Bonos = 1;
        line.Price = 4;
        line.Total = 12;
        // The line goes straight into the order before the item is tapped, so the tap has to load
        // it into the panel. The 3 read next confirms that.
        Order::Ord.Stock.append(line);
        s.view->tapItem(s.rowOf(102));
        QCOMPARE(s.find("TxtQtyZ")->text(), QStringLiteral("3"));
        s.find("TxtQtyZ")->click();
        QCOMPARE(Callout::openCallouts().size(), 1);
        KeypadTexts::typeAndOk(Callout::openCallouts().first(), typed);
        // A failed check inside typeAndOk returns only from that helper, so the test has to stop
        // itself here before comparing against a half-finished entry.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(s.find("TxtQtyZ")->text(), NumberText(quantity));
        QCOMPARE(Order::Ord.Stock.size(), 1);
        QCOMPARE(Order::Ord.Stock.at(0).QTY, quantity);
        // The line starts with a total of 12, that is 3 at a price of 4. A typed 5, for example,
        // must bring it to 20, so a total that was not recalculated is noticed.
        QCOMPARE(Order::Ord.Stock.at(0).Total, quantity * 4);
    }

    void remarkCalloutStoresTheLine() {
        Screen s;
        s.tapCategory(1);
        s.view->tapItem(s.rowOf(102));
        s.find("Cmdddremark")->click();
        Callout *c = Callout::openCallouts().first();
        c->findChild<QTextEdit *>("TxtRe")->setPlainText("بدون سكر");
        c->findChild<QPushButton *>("CmdRemOk")->click();
        // The remark alone, with quantity 0, adds no line; with a quantity it goes with it.
        QVERIFY(Order::Ord.Stock.isEmpty());
        // The remark waits in the panel until a quantity creates the line, and then goes into the
        // order with it.
        s.find("cmdPlus")->click();
        QCOMPARE(Order::Ord.Stock.at(0).Remarks, QStringLiteral("بدون سكر"));
    }

    void outOfStockLocksTheQuantityKeepsTheBonus() {
        Screen s;
        s.tapCategory(1);
        s.view->tapItem(s.rowOf(103));
        QVERIFY(!s.find("TxtQtyZ")->isEnabled());
        QVERIFY(!s.find("cmdPlus")->isEnabled());
        // The lock covers the quantity only: cmdPlus is disabled for item 103 while cmdPlus1, the
        // bonus button, stays usable.
        QVERIFY(s.find("cmdPlus1")->isEnabled());
    }

    void bonusTierLocksTheBonusAndShowsCmdBonus_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("locked");
        QTest::newRow("item tier") << "INSERT INTO Bonses VALUES ('101', 10, 1)" << true;
        // The tier here is on category code 11 and not on the item, yet it must lock item 101 just
        // as the item's own tier does.
        QTest::newRow("category tier on a level") << "INSERT INTO BonsesCategories VALUES ('11', 10, 2)" << true;
        // A tier whose bonus is 0 counts as no tier, so the bonus field stays open and CmdBonus
        // hidden.
        QTest::newRow("zero tier") << "INSERT INTO Bonses VALUES ('101', 10, 0)" << false;
        QTest::newRow("another item's tier") << "INSERT INTO Bonses VALUES ('102', 10, 1)" << false;
    }
    void bonusTierLocksTheBonusAndShowsCmdBonus() {
        QFETCH(QString, sql);
        QFETCH(bool, locked);
        Screen s;
        // The tier is stored after the screen has opened, so the screen has to look tiers up no
        // earlier than the category tap. A failed insert stops the test, as the unlocked rows
        // would pass without it.
        QVERIFY(s.db.run(sql));
        s.tapCategory(1);
        s.view->tapItem(s.rowOf(101));
        QCOMPARE(s.find("CmdBonus")->isVisibleTo(s.view), locked);
        QCOMPARE(s.find("TxtBonus")->isEnabled(), !locked);
    }

    void compositeTapOpensThePopupThroughTheSeamAndLeavesThePanelEmpty() {
        // Only openComposite is overridden. It notes the code, so the test can tell that the popup
        // was asked for and for which item.
        struct Rules : EntryRules {
            double opened = 0;
            void openComposite(EntryRuleContext &, double code) override { opened = code; }
        } rules;
        // The tap calls the installed rules, so they have to be in place by then. They are taken
        // out right after it, and the Plus below runs without them.
        EntryRules::install(&rules);
        Screen s;
        s.db.run("INSERT INTO CompositItemHeader (Code, Name) VALUES ('101', 'pack')");
        s.tapCategory(1);
        s.view->tapItem(s.rowOf(101));
        EntryRules::install(nullptr);
        QCOMPARE(rules.opened, 101.0);
        QCOMPARE(Connection::GCateg, 101);
        // The empty name shows that the composite was not loaded into the panel, which is why Plus
        // has nothing to add.
        QCOMPARE(s.find<QLabel>("txtName")->text(), QString());
        s.find("cmdPlus")->click();
        QVERIFY(Order::Ord.Stock.isEmpty());  // no line for the composite itself
    }

    void suggestedOrderShowsTheMinimumAndLocksTheGroups() {
        // Type B opens the screen for a suggested order. The target row goes in before the screen
        // is opened, for customer 7 and item 101 only, so tapping 102 must clear the minimum.
        Screen s("B", "INSERT INTO CustomerTarget (CustomerCode, ItemCode, SaftyStock) VALUES ('7', 101, '12')");
        s.tapCategory(1);
        QVERIFY(s.find<QLabel>("TxtMin")->isVisibleTo(s.view));
        QVERIFY(!s.find<QWidget>("GrpBonos")->isEnabled());
        QVERIFY(!s.find<QWidget>("GrpPrices")->isEnabled());
        QVERIFY(!s.find<QWidget>("GrpDiscount")->isEnabled());
        s.view->tapItem(s.rowOf(101));
        QCOMPARE(s.find<QLabel>("TxtMin")->text(), QStringLiteral("12"));
        s.view->tapItem(s.rowOf(102));  // no target row: cleared
        QCOMPARE(s.find<QLabel>("TxtMin")->text(), QString());
    }

    void leavingReleasesTheListsAndComingBackShowsTheLines() {
        Screen s;
        s.tapCategory(1);
        s.view->tapItem(s.rowOf(101));
        s.find("cmdPlus")->click();
        // A bare View stands in for the cart; all the test needs is another view on top so that
        // this one is left.
        ViewRegistry::add("CartView", [] { return new View; });
        s.nav.pushView("CartView");
        QCOMPARE(s.view->browser().items()->size(), 0);
        QCOMPARE(s.view->browser().categories()->size(), 0);
        s.nav.popView();
        // Coming back reloads the categories from the top level, not the list that was open
        // before, so the category has to be tapped again.
        QCOMPARE(s.view->browser().categories()->size(), 3);  // the top level again
        s.tapCategory(1);
        s.settle();
        // The rows were released in between, so the quantity can only have come from the order
        // line that survived in Order::Ord.
        QCOMPARE(s.view->browser().items()->shown(s.rowOf(101)).Qty, 1.0);
        QCOMPARE(Order::Ord.Stock.size(), 1);
    }

    void searchKeystrokeRefreshesTheRowsOnce() {
        Screen s;
        // The line is added without the screen being told, so only the refresh after the search
        // can bring it into the row and the total. Its Total is left unset: the 24 expected below
        // is 6 times 4.
        Order::Ord.Stock.append([] {
            StockTrans t;
            t.ItemCode = 102, t.QTY = 6, t.Price = 4;
            return t;
        }());
        s.find<QLineEdit>("TxtSearch")->setText("juice");
        s.settle();
        QCOMPARE(s.view->browser().items()->shown(s.rowOf(102)).Qty, 6.0);
        QCOMPARE(s.find<QLabel>("TxtTotal")->text(), QStringLiteral("24"));
        s.find("LblSearch")->click();  // empties the text, leaves the list
        QCOMPARE(s.find<QLineEdit>("TxtSearch")->text(), QString());
        QCOMPARE(s.view->browser().items()->size(), 2);
    }

    // Rows: a reused row shows its new record only; the price follows HidePrices.
    void rowsNeverKeepStaleValues() {
        ItemRowModel model;
        ItemRecord a;
        a.ItemCode = 1, a.Qty = 5, a.Price = 9, a.Discount = 3;
        model.setRows({a});
        // Gives the reused row shown values for all five fields, so a value left over from item 1
        // would turn up in the texts of item 2.
        model.update(0, a, {5, 2, 1, 3, 9});
        ItemRecord b;
        b.ItemCode = 2, b.Price = 2.5;
        model.setRows({b});
        // The first text is the quantity and the last is the price. Item 2 sets only its price, so
        // the other four have to read 0.
        QCOMPARE(ItemRowDelegate::lineTexts(model.index(0)), (QStringList{"0", "0", "0", "0", "2.5"}));
        ItemRecord c;
        c.Qty = 2.5;
        model.setRows({c});
        QCOMPARE(ItemRowDelegate::lineTexts(model.index(0)).first(), QStringLiteral("2.5"));
        // In a record the flag works the other way round from its name: on a tile 0 hides the
        // price and 1 shows it. Older rows ignore it.
        c.HidePrices = 0;
        QVERIFY(!ItemRowDelegate::showsPrice(c, ItemRowDelegate::Kind::Tile));
        c.HidePrices = 1;
        QVERIFY(ItemRowDelegate::showsPrice(c, ItemRowDelegate::Kind::Tile));
        c.HidePrices = 0;
        QVERIFY(ItemRowDelegate::showsPrice(c, ItemRowDelegate::Kind::Older));
    }

    void onePictureCachePerRowKind() {
        PictureCache &tiles = ItemRowDelegate::pictures(ItemRowDelegate::Kind::Tile);
        // The cache is shared with the other tests, so only the difference in loads can be
        // checked.
        const int before = tiles.loads();
        tiles.picture("x", [] { return QPixmap(); });
        // The second call must be answered from the cache even though the first loader returned a
        // null pixmap. An empty result is remembered like any other, so a missing picture is not
        // looked for again.
        tiles.picture("x", [] { return QPixmap(); });
        QCOMPARE(tiles.loads(), before + 1);
        QVERIFY(&tiles != &ItemRowDelegate::pictures(ItemRowDelegate::Kind::Older));
    }

    // Items that came with a download have no picture file; their tiles show the stored one.
    void tileShowsTheStoredPictureWithoutAFile() {
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        red.save(&buffer, "PNG");
        // Pictures are cached across tests, so one loaded earlier for item 101 could hide the
        // stored red one. The clear at the end keeps red from reaching later tests.
        ItemRowDelegate::pictures(ItemRowDelegate::Kind::Tile).clear();
        // The PNG bytes are written as hex in an SQL blob literal and stored before the screen
        // opens.
        Screen s(QStringLiteral("S"), QStringLiteral("UPDATE Item SET Picture = X'%1' WHERE ItemCode = 101")
                                          .arg(QString::fromLatin1(png.toHex())));
        s.tapCategory(1);
        auto *list = s.view->findChild<QListView *>("Lstm");
        auto *delegate = qobject_cast<ItemRowDelegate *>(list->itemDelegate());
        QVERIFY(delegate);
        const QRect rowRect = list->visualRect(list->model()->index(s.rowOf(101), 0));
        // Grabbing the viewport makes the list paint its rows, which is when the pictures are
        // fetched.
        const QImage shot = list->viewport()->grab().toImage();
        QCOMPARE(QColor(shot.pixel(delegate->pictureRect(rowRect).center())), QColor(Qt::red));
        ItemRowDelegate::pictures(ItemRowDelegate::Kind::Tile).clear();
    }

    // The build steps' picture file wins over the stored picture; a tile with neither shows none.
    void tilePictureFromItsFile_data() {
        QTest::addColumn<bool>("file");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QColor>("shown");
        // The colour tells the source: blue is the file, red the stored picture and white the
        // empty tile. With both present, blue proves that the file wins.
        QTest::newRow("file and stored picture") << true << true << QColor(Qt::blue);
        QTest::newRow("file only") << true << false << QColor(Qt::blue);
        QTest::newRow("neither") << false << false << QColor(Qt::white);
    }
    void tilePictureFromItsFile() {
        QFETCH(bool, file);
        QFETCH(bool, stored);
        QFETCH(QColor, shown);
        auto png = [](Qt::GlobalColor colour) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(colour);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            image.save(&buffer, "PNG");
            return bytes;
        };
        ItemRowDelegate::pictures(ItemRowDelegate::Kind::Tile).clear();
        Screen s(QStringLiteral("S"), stored ? QStringLiteral("UPDATE Item SET Picture = X'%1' WHERE ItemCode = 101")
                                                   .arg(QString::fromLatin1(png(Qt::red).toHex()))
                                             : QString());
        // The name comes from the same function the build steps use, so the file lies where the
        // tile looks for it.
        const QString path = QDir(Storage::privateDirectory()).filePath(BuildDB::pictureFileName(101, QVariant()));
        if (file) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file is flushed and closed when f goes out of scope, before the category tap
            // makes the rows read it.
            f.write(png(Qt::blue));
        }
        s.tapCategory(1);
        auto *list = s.view->findChild<QListView *>("Lstm");
        auto *delegate = qobject_cast<ItemRowDelegate *>(list->itemDelegate());
        const QRect rowRect = list->visualRect(list->model()->index(s.rowOf(101), 0));
        const QImage shot = list->viewport()->grab().toImage();
        // The file and the cached picture are removed before the compare, because a failing
        // compare returns at once and would leave both behind for the next test.
        QFile::remove(path);
        ItemRowDelegate::pictures(ItemRowDelegate::Kind::Tile).clear();
        QCOMPARE(QColor(shot.pixel(delegate->pictureRect(rowRect).center())), shown);
    }

    // Beside the picture a narrow tile has no room for the name: it goes below, whole.
    void tileNameBesideOrBelowThePicture_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("beside");
        QTest::newRow("narrow tile") << 112 << false;
        QTest::newRow("wide tile") << 240 << true;
    }
    void tileNameBesideOrBelowThePicture() {
        QFETCH(int, width);
        QFETCH(bool, beside);
        EntryFixture db;
        ItemRecord r;
        r.ItemCode = 9288;
        r.ItemName = QStringLiteral("أرز 288");
        ItemRowModel model;
        model.setRows({r});
        ItemRowDelegate delegate(ItemRowDelegate::Kind::Tile);
        // The tile is painted on a white image without any list or window, so every dark pixel
        // comes from the delegate.
        QImage shot(width, 306, QImage::Format_RGB32);
        shot.fill(Qt::white);
        QStyleOptionViewItem option;
        option.rect = shot.rect();
        option.font = QApplication::font();
        {
            QPainter painter(&shot);
            delegate.paint(&painter, option, model.index(0));
        }
        const QRect box = option.rect.adjusted(4, 4, -4, -4);
        const QRect pic = delegate.pictureRect(box);
        bool ink = false;
        // Searches the strip to the left of the picture, over the picture's height, for dark
        // pixels. The 6 pixels at the box edge and the last one before the picture are left out,
        // so a border is not taken for text. Ink there means the name was drawn beside the
        // picture.
        for (int x = box.left() + 6; x < pic.left() - 1; ++x)
            for (int y = pic.top(); y <= pic.bottom(); ++y)
                if (qGray(shot.pixel(x, y)) < 128) ink = true;
        QCOMPARE(ink, beside);
    }

    void olderRowsLastPrice_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("price");  // "-" no value
        // Order 9 beats order 5, and of its two lines the later one counts, giving 4.8. Documents
        // 12 and 13 have greater codes but are not of type O, and order 20 belongs to another
        // customer.
        QTest::newRow("greater order code wins") << "orders" << "4.8";
        QTest::newRow("no order line") << "" << "-";
        // A failed query gives the text 000, which keeps it apart from having no order line, where
        // there is no value at all.
        QTest::newRow("query fails") << "broken" << "000";
    }
    void olderRowsLastPrice() {
        QFETCH(QString, setup);
        QFETCH(QString, price);
        EntryFixture db;
        if (setup == QLatin1String("orders")) {
            db.run("INSERT INTO Header (Code, Type, Customer) VALUES (5, 'O', '7'), (9, 'O', '7'), (12, 'S', '7'),"
                   " (13, 'B', '7'), (20, 'O', '8')");
            db.run("INSERT INTO StockTransactions (Code, Type, ItemCode, Price) VALUES (5, 'O', 101, 4.1),"
                   " (9, 'O', 101, 4.7), (9, 'O', 101, 4.8), (12, 'S', 101, 9), (13, 'B', 101, 8), (20, 'O', 101, 7)");
        }
        if (setup == QLatin1String("broken")) db.run("DROP TABLE StockTransactions");
        const auto got = ItemPictureCallout::lastOrderPrice(Connection::sqlConnection, 7, 101);
        QCOMPARE(got.value_or("-"), price);
    }

    void olderRowsPictureCallout() {
        EntryFixture db;
        QWidget anchor;
        anchor.show();
        // Customer 7 has no order line for item 101 in this database, so the price handed in, 3,
        // stays in the label.
        Callout *c = ItemPictureCallout::open(&anchor, 7, 101, {}, "3");
        QCOMPARE(c->size(), QSize(550, 480));
        QCOMPARE(c->findChild<QLabel *>("TxtLastPrice")->text(), QStringLiteral("3"));  // kept
        c->findChild<QPushButton *>("CmdEnlarge")->click();
        QCOMPARE(c->size(), QSize(1350, 1000));
        // The enlarged picture is 50 pixels smaller than its callout in both directions.
        QCOMPARE(c->findChild<QLabel *>("img")->size(), QSize(1300, 950));
        c->findChild<QPushButton *>("CmdClose")->click();
        QVERIFY(!Callout::openCallouts().contains(c));
    }
};

QTEST_MAIN(TestTestListView)
#include "tst_testlistview.moc"
