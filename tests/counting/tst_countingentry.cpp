/*
 * Checks the counting mode of the item entry against a small database: which items a listing
 * gives, the figures its rows carry, the order lines that taps, typed values and marks produce,
 * and what a sort keeps. A test builds CountFixture, which stores documents and fills the globals
 * Order::Ord and Connection::OPP, then Counter, which joins the entry core, the list browser and
 * the counting logic over one row model. Steps go in through these objects, and results come back
 * from the row records and Order::Ord.Stock. A listing comes before a tap, since a tap names a row
 * of it.
 */
#include "../entry/EntryFixture.h"
#include "core/Connection.h"
#include "core/Text.h"
#include "counting/CountingEntry.h"
#include "counting/CountingLists.h"

#include <QtTest>

namespace {

// The entry fixture's items, counted for customer 12 on price list "3", with stored
// documents that give item 101 a Balance of -3 (sold 5, returned 2, counted 9) and last
// counts of 4 (count 3) and 6 (count 8) for customer 12.
struct CountFixture : EntryFixture {
    // The header decides what is read back: customer 12 selects the earlier counts, and price list
    // "3" gives new lines their price, 2.25 for item 101 where the item's own price is 2.5.
    CountFixture() {
        Order::Ord.Hdr.Type = "C";
        Order::Ord.Hdr.Customer = 12;
        Order::Ord.Hdr.CustomerPL = "3";
        Connection::OPP = 0;
        // The stored Balance of 40 differs from the -3 that the documents give, so figures() can
        // tell a row worked out from the transactions from one that takes the Item column.
        run("UPDATE Item SET Balance = 40, Discount = 5 WHERE ItemCode = 101");
        doc(1, "S", "12", {{101, 5}});
        doc(2, "X", "12", {{101, 2}});
        doc(3, "C", "12", {{101, 4}, {102, 1}});
        doc(8, "C", "12", {{101, 6}});
        // Neither this count nor the order after it may reach customer 12's last counts: 99
        // belongs to customer 7 and the 50s to an order, so item 101 still shows 6 and item 201
        // shows 0.
        doc(9, "C", "7", {{101, 99}, {201, 3}});
        doc(10, "O", "12", {{101, 50}, {201, 50}});
        // The customer is spelled "12.0" here and still has to match 12, which gives item 103 its
        // last count of 2. A plain text comparison would give 0.
        doc(11, "C", "12.0", {{103, 2}});
    }
    // Writes one header and, under the same code and type, one transaction row per pair of item
    // and quantity.
    void doc(int code, const char *type, const char *customer, QList<QPair<int, double>> lines) {
        run("INSERT INTO Header (Code, Type, Customer, Status) VALUES (:C, :T, :K, 0)",
            {{":C", code}, {":T", type}, {":K", customer}});
        // InOut is the sign a quantity takes in the Balance: the sale of 5 gives -5, the return of
        // 2 gives +2, and counts and orders give 0, so item 101 ends at -3 however much was
        // counted.
        const int inOut = QString(type) == "S" ? -1 : QString(type) == "X" ? 1 : 0;
        for (const auto &l : lines)
            run("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, InOut) "
                "VALUES (:C, :T, :I, :Q, 0, 1, :IO)",
                {{":C", code}, {":T", type}, {":I", l.first}, {":Q", l.second}, {":IO", inOut}});
    }
};

// A counting screen's logic without its pixels: the entry core and the lists in counting mode.
struct Counter {
    // Members are built in the order they are declared. The browser takes the address of entry,
    // and c is given both, so entry must stay first and c last.
    ItemEntry entry{CountingEntry::options()};
    ItemListBrowser browser{&entry, CountingEntry::mode()};
    CountingEntry c;
    explicit Counter(CountingEntry::Screen screen = CountingEntry::Screen::Quantities)
        : c(screen, entry, browser) {
        // The entry works on the browser's own rows, so a line it writes shows in the rows the
        // tests read. The activation after it leaves the depth at 0, as the cases that begin with
        // a search expect.
        entry.setRows(browser.items());
        browser.activate(0, 0);
    }
    ItemRowModel *rows() { return browser.items(); }
};

// Item codes in row order, so comparing two lists checks the order of a listing as well as its
// content.
QList<double> codes(ItemRowModel *rows) {
    QList<double> c;
    for (int r = 0; r < rows->size(); ++r) c << rows->record(r).ItemCode;
    return c;
}

// Gives the first row with this code, or -1 when the item is not listed, so a caller whose item
// may be missing has to check before using it as an index.
int rowOf(ItemRowModel *rows, double code) { return int(codes(rows).indexOf(code)); }

}  // namespace

// Qt Test calls a _data slot first and then runs the slot of the same name once per row. Fixture
// and Counter are locals of the test, so a row does not see the lines or listings of the row
// before through them.
class TestCountingEntry : public QObject {
    Q_OBJECT

private slots:
    // Steps: "all", "cat:<code>", "search:<text>", "man:<code>", "allitems"; after all
    // steps the rows and the depth.
    void listings_data() {
        QTest::addColumn<double>("opp");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<double>>("rows");
        QTest::addColumn<int>("clicks");
        const double unset = Connection::NoValue;
        QTest::newRow("own items") << 0.0 << QStringList{"all"} << QList<double>{102, 103, 101, 201} << 1;
        QTest::newRow("OPP unset counts as 0") << unset << QStringList{"all"} << QList<double>{102, 103, 101, 201} << 1;
        QTest::newRow("competitor items") << 1.0 << QStringList{"all"} << QList<double>{106} << 1;
        // The depth grows by one with a category that finds something: 1 and then 11 gives 2, and
        // 111 below them gives 3.
        QTest::newRow("category levels") << 0.0 << QStringList{"cat:1", "cat:11"} << QList<double>{102, 101} << 2;
        QTest::newRow("third level") << 0.0 << QStringList{"cat:1", "cat:11", "cat:111"} << QList<double>{101} << 3;
        // Category 2 lists item 201 at depth 1. Its subcategory 21 has nothing to show, so rows
        // and depth both stay, instead of an empty list at depth 2.
        QTest::newRow("empty category keeps list and depth") << 0.0 << QStringList{"cat:2", "cat:21"}
                                                             << QList<double>{201} << 1;
        QTest::newRow("after all items a subcategory is matched as Parent1")
            << 0.0 << QStringList{"allitems", "cat:11"} << QList<double>{102, 103, 101, 201} << 0;
        // Item 104 is expected in this listing and in no other one of the table.
        QTest::newRow("inactive only by manufacturer") << 0.0 << QStringList{"man:7"} << QList<double>{101, 104, 201}
                                                       << 0;
        QTest::newRow("search by name") << 0.0 << QStringList{"search:juice"} << QList<double>{102, 101} << 0;
        QTest::newRow("search by code") << 0.0 << QStringList{"search:201"} << QList<double>{201} << 0;
        // A text of two characters is not searched, so item 201 stays. The three characters of the
        // zzz case are searched and do empty the list, unlike a category without items. The depth
        // stays 1 both times.
        QTest::newRow("two characters change nothing") << 0.0 << QStringList{"cat:2", "search:ju"}
                                                       << QList<double>{201} << 1;
        QTest::newRow("no match empties") << 0.0 << QStringList{"cat:2", "search:zzz"} << QList<double>{} << 1;
        QTest::newRow("external code finds nothing") << 0.0 << QStringList{"search:AJ-9"} << QList<double>{} << 0;
    }
    void listings() {
        QFETCH(double, opp);
        QFETCH(QStringList, steps);
        QFETCH(QList<double>, rows);
        QFETCH(int, clicks);
        CountFixture f;
        // Set after the fixture, whose constructor puts OPP to 0, and before Counter, so the
        // screen is built with the value under test.
        Connection::OPP = opp;
        Counter k;
        ItemListBrowser &b = k.browser;
        for (const QString &s : steps) {
            // Takes what follows the first colon: "cat:11" gives "11". The steps "all" and
            // "allitems" have no colon, and the empty text they give is not used.
            const QString arg = s.section(':', 1);
            if (s == "all") b.display(0);
            else if (s == "allitems") b.allItems();
            else if (s.startsWith("cat:")) b.display(arg.toDouble());
            else if (s.startsWith("search:")) b.search(arg);
            else if (s.startsWith("man:")) b.manufacturer(arg.toDouble());
        }
        QCOMPARE(codes(k.rows()), rows);
        QCOMPARE(b.Clicks, clicks);
    }

    void figures_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<double>("item");
        QTest::addColumn<double>("balance");
        QTest::addColumn<double>("lastCount");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("discount");
        // The Balance is -5 + 2 = -3. Item 101 was counted as 4 in document 3 and as 6 in document
        // 8; the row shows 6, not the sum of 10.
        QTest::newRow("sold, returned, counted; greater count wins") << "all" << 101.0 << -3.0 << 6.0 << 2.5 << 5.0;
        QTest::newRow("one earlier count") << "all" << 102.0 << 0.0 << 1.0 << 4.0 << 0.0;
        QTest::newRow("customer stored as 12.0") << "all" << 103.0 << 0.0 << 2.0 << 1.0 << 0.0;
        QTest::newRow("another customer's, another type's") << "all" << 201.0 << 0.0 << 0.0 << 3.0 << 0.0;
        // The ways to list agree on the last count but not on the rest. For item 101 a search
        // gives the Balance of -3 without the discount of 5, while the manufacturer's list gives
        // the stored 40 with the discount.
        QTest::newRow("search rows have no discount") << "search" << 101.0 << -3.0 << 6.0 << 2.5 << 0.0;
        QTest::newRow("manufacturer rows take the stored Balance") << "man" << 101.0 << 40.0 << 6.0 << 2.5 << 5.0;
    }
    void figures() {
        QFETCH(QString, list);
        QFETCH(double, item);
        QFETCH(double, balance);
        QFETCH(double, lastCount);
        QFETCH(double, price);
        QFETCH(double, discount);
        CountFixture f;
        Counter k;
        if (list == "all") k.browser.display(0);
        else if (list == "search") k.browser.search("juice");
        else k.browser.manufacturer(7);
        const int r = rowOf(k.rows(), item);
        QVERIFY(r >= 0);
        const ItemRecord &rec = k.rows()->record(r);
        QCOMPARE(rec.Balance, balance);
        // In counting mode LastPrice holds the quantity last counted for the customer, not a
        // price.
        QCOMPARE(rec.LastPrice, lastCount);
        QCOMPARE(rec.Price, price);  // the item's own price, not the price list's
        QCOMPARE(rec.Discount, discount);
        QCOMPARE(rec.Qty, 0.0);
    }

    void failedListingKeepsRows() {
        CountFixture f;
        Counter k;
        k.browser.display(0);
        // With the table renamed the reads fail. A working display(0) would give the same rows
        // again, so its return value is checked. A working search would leave 102 and 101, and a
        // working manufacturer's list 101, 104 and 201, so for those two the unchanged rows are
        // the proof.
        f.run("ALTER TABLE StockTransactions RENAME TO Away");
        QVERIFY(!k.browser.display(0));
        k.browser.search("juice");
        k.browser.manufacturer(7);
        QCOMPARE(codes(k.rows()), (QList<double>{102, 103, 101, 201}));
        QCOMPARE(k.browser.Clicks, 1);
    }

    // Each step: "tap:<item>", "qty:<n>", "bonus:<n>", "disc:<n>", "unit2:<n>", "plus" (the
    // quantity key), "zero" (quantity, bonus and second unit 0 on the panel, then the line
    // writer).
    void addItem_data() {
        // A "disc" or "unit2" step fills the panel without writing a line. The next "qty" or
        // "bonus" step writes it, so the order of steps within a case matters.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("lines");  // item:QTY:Bonos:Price:Discount:Equivalance:QTY1:Total, ...
        QTest::newRow("new line at the price list's price")
            << QStringList{"tap:101", "qty:5"} << "101:5:0:2.25:0:12:0:11.25";
        // One second unit is worth 12 pieces, so 5 + 12 = 17 pieces at 2.25 come to 38.25. Less
        // 10% that is 34.425, which is cut to 34.42 and not rounded up.
        QTest::newRow("discount and second unit, cut to two decimals")
            << QStringList{"tap:101", "disc:10", "unit2:1", "qty:5"} << "101:5:0:2.25:10:12:1:34.42";
        // The second quantity replaces the first on the same line: 3.456 is cut to 3.45, and 3.45
        // at 4 gives 13.8.
        QTest::newRow("change") << QStringList{"tap:102", "qty:2", "qty:3.456"} << "102:3.45:0:4:0:0:0:13.8";
        QTest::newRow("zeroing removes") << QStringList{"tap:102", "qty:2", "tap:101", "qty:1", "tap:102", "zero"}
                                         << "101:1:0:2.25:0:12:0:2.25";
        // Item 201 has two tiers in Bonses, 2 for an Amount of 5 and 1 for an Amount of 2. A
        // quantity of 7 reaches both and takes 2, not 1 or their sum. Bonos stay out of the total:
        // 7 at 2 is 14.
        QTest::newRow("a tier fills Bonos") << QStringList{"tap:201", "qty:7"} << "201:7:2:2:0:0:0:14";
        // addItem() recognises this case by its tag and puts item 1's line in place for it, so the
        // text has to be the same in both places.
        QTest::newRow("a key before a pick changes nothing") << QStringList{"plus", "qty:4"} << "1:2:0:1:0:0:0:2";
        QTest::newRow("a count above a negative Balance stays") << QStringList{"tap:101", "qty:8", "bonus:1"}
                                                                << "101:8:1:2.25:0:12:0:18";
        // The second tap must bring the line's 2 back to the panel, so that the plus key makes it
        // 3. Starting from an empty quantity it would make 1.
        QTest::newRow("every tap loads again, also on the same row")
            << QStringList{"tap:102", "qty:2", "tap:102", "plus"} << "102:3:0:4:0:0:0:12";
    }
    void addItem() {
        QFETCH(QStringList, steps);
        QFETCH(QString, lines);
        CountFixture f;
        f.run("INSERT INTO Bonses (ItemCode, Amount, Bonose) VALUES ('201', 5, 2), ('201', 2, 1)");
        // A line of item 1 already in the count: the panel before any tap must not touch it.
        StockTrans one;
        one.ItemCode = 1;
        one.ItemName = "item one";
        one.QTY = 2;
        one.Price = 1;
        one.Total = 2;
        if (QTest::currentDataTag() == QByteArray("a key before a pick changes nothing")) Order::Ord.Stock.append(one);
        Counter k;
        CountingEntry &c = k.c;
        k.browser.display(0);
        int alerts = 0;
        // Connected before the first step, so that an alert from any step reaches the check for 0
        // at the end.
        connect(&c.entry(), &ItemEntry::stockAlert, this, [&] { ++alerts; });
        ItemEntry &e = c.entry();
        for (const QString &s : steps) {
            const QString arg = s.section(':', 1);
            if (s.startsWith("tap:")) c.tap(rowOf(k.rows(), arg.toDouble()));
            else if (s.startsWith("qty:")) { e.panel.TxtQtyZ = arg; e.AddItem(e.Code); }
            else if (s.startsWith("bonus:")) { e.panel.TxtBonus = arg; e.AddItem(e.Code); }
            else if (s.startsWith("disc:")) e.panel.txtDiscount = arg;
            else if (s.startsWith("unit2:")) e.panel.TxtUnit2QTY2 = arg;
            else if (s == "plus") e.step(ItemEntry::Field::Qty, 1);
            else if (s == "zero") {
                // The three amounts become 0 before the one write. Written after the quantity
                // alone, the line would still be made from the old bonus and second unit on the
                // panel.
                e.panel.TxtQtyZ = e.panel.TxtBonus = e.panel.TxtUnit2QTY2 = "0";
                e.AddItem(e.Code);
            }
        }
        QStringList got;
        for (const StockTrans &t : Order::Ord.Stock)
            got << QStringList{NumberText(t.ItemCode), NumberText(t.QTY), NumberText(t.Bonos), NumberText(t.Price),
                               NumberText(t.Discount), NumberText(t.Equivalance), NumberText(t.QTY1),
                               NumberText(t.Total)}.join(':');
        QCOMPARE(got.join(", "), lines);
        QCOMPARE(alerts, 0);  // a count takes no goods: no stock alert
        // The row of a counted item shows its line.
        for (const StockTrans &t : Order::Ord.Stock) {
            // Item 1 can have a line without being among the listed rows. Then rowOf gives -1 and
            // there is no row to compare.
            const int r = rowOf(k.rows(), t.ItemCode);
            if (r >= 0) QCOMPARE(c.shownQty(r), t.QTY);
        }
    }

    void tapClearsTheRememberedSelection_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("selection");
        QTest::newRow("quantities") << int(CountingEntry::Screen::Quantities) << -1;
        QTest::newRow("marks") << int(CountingEntry::Screen::Marks) << 2;
    }
    void tapClearsTheRememberedSelection() {
        QFETCH(int, screen);
        QFETCH(int, selection);
        CountFixture f;
        Counter k{CountingEntry::Screen(screen)};
        CountingEntry &c = k.c;
        k.browser.display(0);
        // Row 2 of the full listing (102, 103, 101, 201) is item 101. Both screens make it the
        // current row and load its code; what differs is CurrSelectIndex, -1 for quantities and 2
        // for marks.
        c.tap(2);
        QCOMPARE(c.entry().CurIndex, 2);
        QCOMPARE(c.entry().CurrSelectIndex, selection);
        QCOMPARE(c.entry().Code, 101.0);
    }

    // Marks on item 102 (Balance 0): the line's QTY and the row's icon, the record's Empty
    // alike, and after listing again.
    void marks_data() {
        QTest::addColumn<QList<int>>("marks");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("icon");
        QTest::newRow("1") << QList<int>{1} << 1 << 1.0 << "assets/iok.png";
        // A later mark replaces the earlier one: QTY goes to 2, not 5, and there is still one
        // line.
        QTest::newRow("3 then 2") << QList<int>{3, 2} << 1 << 2.0 << "assets/bullet_ball_glass_yellow.png";
        QTest::newRow("3") << QList<int>{3} << 1 << 3.0 << "assets/ino.png";
        QTest::newRow("clear removes") << QList<int>{2, 0} << 0 << 0.0 << "assets/empty.png";
        // A negative entry stands for the plus key, not for a mark. It takes 3 to 4, a quantity
        // that shows the empty icon although the line stays.
        QTest::newRow("3 and the plus key") << QList<int>{3, -1} << 1 << 4.0 << "assets/empty.png";
    }
    void marks() {
        QFETCH(QList<int>, marks);
        QFETCH(int, lines);
        QFETCH(double, qty);
        QFETCH(QString, icon);
        CountFixture f;
        Counter k(CountingEntry::Screen::Marks);
        CountingEntry &c = k.c;
        c.mark(1);  // before any tap: no line
        QCOMPARE(Order::Ord.Stock.size(), 0);
        k.browser.display(0);
        const int r = rowOf(k.rows(), 102);
        c.tap(r);
        for (int m : marks) {
            if (m < 0) c.entry().step(ItemEntry::Field::Qty, 1);
            else c.mark(m);
        }
        QCOMPARE(Order::Ord.Stock.size(), lines);
        if (lines) QCOMPARE(Order::Ord.Stock.at(0).QTY, qty);
        QCOMPARE(c.Empty().value(r), icon);
        QCOMPARE(CountingEntry::icon(c.shownQty(r)), icon);
        // Item 102 costs 4, so mark 3 gives a total of 12, and a cleared mark gives the text for
        // 0.
        QCOMPARE(c.entry().TxtTotal, NumberText(qty * 4));
        // Another category and back: the row update gives the icon back.
        k.browser.display(2);
        k.browser.allItems();
        const int again = rowOf(k.rows(), 102);
        QCOMPARE(c.Empty().value(again), QStringLiteral("assets/empty.png"));  // a new listing
        // The new listing starts without icons even when the item has a line. Updating the whole
        // range of rows brings them back from the count.
        c.entry().UpdateData(0, k.rows()->size() - 1);
        QCOMPARE(c.Empty().value(again), icon);
    }

    void sortKeepsFigures_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QList<double>>("rows");
        // None of the four expected orders equals the unsorted listing of 102, 103, 101, 201, so a
        // sort that did nothing would fail in every case.
        QTest::newRow("name down") << int(ItemLists::Order::NameDescending) << QList<double>{103, 101, 201, 102};
        QTest::newRow("name up") << int(ItemLists::Order::NameAscending) << QList<double>{102, 201, 101, 103};
        QTest::newRow("code up") << int(ItemLists::Order::CodeAscending) << QList<double>{101, 102, 103, 201};
        QTest::newRow("code down") << int(ItemLists::Order::CodeDescending) << QList<double>{201, 103, 102, 101};
    }
    void sortKeepsFigures() {
        QFETCH(int, order);
        QFETCH(QList<double>, rows);
        CountFixture f;
        Counter k;
        k.browser.display(2);  // a listing of its own first: the sort takes the listed rows only
        k.browser.allItems();
        k.c.tap(rowOf(k.rows(), 101));
        k.entry.panel.TxtQtyZ = "5";
        k.entry.AddItem(101);
        k.browser.sort(ItemLists::Order(order));
        QCOMPARE(codes(k.rows()), rows);
        // Looked up after the sort, because item 101 can move, for example from row 2 to row 0
        // with codes ascending. Its count of 5 and the figures from the documents must move with
        // it.
        const ItemRecord &rec = k.rows()->record(rowOf(k.rows(), 101));
        QCOMPARE(rec.Qty, 5.0);
        QCOMPARE(rec.Balance, -3.0);
        QCOMPARE(rec.LastPrice, 6.0);
    }
};

QTEST_MAIN(TestCountingEntry)
#include "tst_countingentry.moc"
