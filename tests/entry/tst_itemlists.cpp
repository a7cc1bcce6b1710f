/*
 * Runs the item lists of order entry against a fixture database on two levels: the statements that
 * ItemLists builds and reads, and the ItemListBrowser that turns taps, searches and sorts into
 * rows of its models. Results are checked as item codes in order, either against a fixed list or,
 * where the browser answers from memory, against the rows of the equivalent query. The fixture has
 * to exist first, since reads go through the shared Connection and the browser also works from the
 * global Order::Ord. Settings and rights must be in the tables before activate, which reads them,
 * while some tests break or change things afterwards to see what the browser keeps.
 */
#include "EntryFixture.h"
#include "core/Text.h"
#include "entry/ItemEntry.h"
#include "entry/ItemListBrowser.h"
#include "entry/ItemLists.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The three overloads keep the order of the rows, so comparing their results checks sorting as
// well as membership. Codes are held as floating-point numbers and are narrowed to int to compare
// with plain literals.
QList<int> codes(const QList<ItemRecord> &rows) {
    QList<int> c;
    for (const auto &r : rows) c << int(r.ItemCode);
    return c;
}

// Goes through record() for each row rather than taking the rows at once, so a model that reads
// its rows page by page is made to load every page.
QList<int> codes(const ItemRowModel &m) {
    QList<int> c;
    for (int i = 0; i < m.size(); ++i) c << int(m.record(i).ItemCode);
    return c;
}

QList<int> codes(const CategoryModel &m) {
    QList<int> c;
    for (const auto &r : m.rows()) c << int(r.Code);
    return c;
}

// Builds and reads one list straight from the database, without a browser, which makes it the
// reference the browser is measured against. The empty default for value suits lists that take
// none, such as All. A failed read does not stop the test here: the warning in the log is what
// tells a failing statement from one that matched nothing.
QList<ItemRecord> read(ItemLists::List list, const ItemLists::Filter &f, const QString &pl,
                       const QVariant &value = {}, int clicks = 0) {
    QList<ItemRecord> rows;
    QString error;
    if (!ItemLists::read(Connection::sqlConnection, ItemLists::build(list, f, pl, value, clicks), &rows, &error))
        qWarning("%s", qPrintable(error));
    return rows;
}

}  // namespace

// Qt Test pairs each function with the one of the same name ending in _data and calls it once per
// row. Every run builds its own fixture and, where needed, its own browser, so tables renamed or
// dropped in one run are not counted on in the next.
class TestItemLists : public QObject {
    Q_OBJECT

private slots:
    void lists_data() {
        using L = ItemLists::List;
        // The list kind travels as an int and is cast back in lists(), which spares registering
        // the enum as a meta type.
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("hideOutOfStock");
        // The type streamed into a row must match the declared column exactly, which is why the
        // rows write QVariant(1) and QVariant("juice") instead of the bare values.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QList<int>>("codes");
        // 104 inactive, 105 Active NULL, 106 a competitor's, 107 not the representative's.
        QTest::newRow("all items by serial") << int(L::All) << false << false << QVariant() << 0
                                             << QList<int>{102, 103, 101, 201};
        // Editing lets the inactive 104 and 105 back in, but not 106 and 107: only the active
        // condition is lifted, not those on competitors and the representative.
        QTest::newRow("all items while editing") << int(L::All) << true << false << QVariant() << 0
                                                 << QList<int>{102, 103, 101, 104, 105, 201};
        QTest::newRow("out of stock hidden") << int(L::All) << false << true << QVariant() << 0
                                             << QList<int>{102, 101, 201};
        // The click count picks the path column: 0 compares Parent1, 1 compares Parent2, 2
        // compares Parent3. Item 101 lies on the path 1, 11, 111 and so appears in all three rows,
        // while 103 drops out as soon as 11 is asked for.
        QTest::newRow("top level") << int(L::Category) << false << false << QVariant(1) << 0
                                   << QList<int>{102, 103, 101};
        QTest::newRow("second level") << int(L::Category) << false << false << QVariant(11) << 1
                                      << QList<int>{102, 101};
        QTest::newRow("third level") << int(L::Category) << false << false << QVariant(111) << 2
                                     << QList<int>{101};
        // A count of 9 is held at the last path column, so the statement still names an existing
        // one. The value -1 then finds the rows whose Parent6 is -1.
        QTest::newRow("depth beyond 5 keeps Parent6") << int(L::Category) << false << false << QVariant(-1) << 9
                                                      << QList<int>{102, 103, 101, 201};
        QTest::newRow("search by name") << int(L::Search) << false << false << QVariant("juice") << 0
                                        << QList<int>{102, 101};
        QTest::newRow("search in either case") << int(L::Search) << false << false << QVariant("JUICE") << 0
                                               << QList<int>{102, 101};
        // The code is matched as a piece of text, not as a number: "10" is contained in 101, 102
        // and 103 but not in 201.
        QTest::newRow("search by code as text") << int(L::Search) << false << false << QVariant("10") << 0
                                                << QList<int>{102, 103, 101};
        QTest::newRow("search by external code") << int(L::Search) << false << false << QVariant("AJ-") << 0
                                                 << QList<int>{102};
        // The text is used as a LIKE pattern with its wildcards left working, so "j_ice" finds
        // juice. The in-memory search has to give the same answer, which is checked further down.
        QTest::newRow("underscore is a wildcard") << int(L::Search) << false << false << QVariant("j_ice") << 0
                                                  << QList<int>{102, 101};
        QTest::newRow("percent is a wildcard") << int(L::Search) << false << false << QVariant("ora%ice") << 0
                                               << QList<int>{101};
        QTest::newRow("search while editing") << int(L::Search) << true << false << QVariant("cola") << 0
                                              << QList<int>{104, 105};
        QTest::newRow("quote in the text is only text") << int(L::Search) << false << false << QVariant("a' OR '1") << 0
                                                        << QList<int>{};
        QTest::newRow("manufacturer") << int(L::Manufacturer) << false << false << QVariant(7) << 0
                                      << QList<int>{101, 201};
        // Unlike the lists of all items and of searches, this one keeps the active condition while
        // editing, so the result is the same as in the row before.
        QTest::newRow("manufacturer active only while editing") << int(L::Manufacturer) << true << false
                                                                << QVariant(7) << 0 << QList<int>{101, 201};
        // Asking for one item by code skips the conditions of the other lists, so an item that
        // none of them would show can still be fetched.
        QTest::newRow("single item, inactive") << int(L::Single) << false << true << QVariant(104) << 0
                                               << QList<int>{104};
        QTest::newRow("single item, a competitor's") << int(L::Single) << false << false << QVariant(106) << 0
                                                     << QList<int>{106};
    }
    void lists() {
        QFETCH(int, list);
        QFETCH(bool, edit);
        QFETCH(bool, hideOutOfStock);
        QFETCH(QVariant, value);
        QFETCH(int, clicks);
        QFETCH(QList<int>, codes);
        EntryFixture db;
        ItemLists::Filter f;
        f.edit = edit;
        f.hideOutOfStock = hideOutOfStock;
        // The fetched column is a local variable named codes and hides the helper functions, hence
        // the leading :: on the call.
        QCOMPARE(::codes(read(ItemLists::List(list), f, "3", value, clicks)), codes);
    }

    void prices_data() {
        QTest::addColumn<QString>("priceList");
        QTest::addColumn<QList<double>>("prices");  // of 102, 101, 201 (search "i")
        // The values tell the price sources apart. Item 102 costs 4 by itself and 3.5 on list 0,
        // 101 costs 2.5 by itself and 2.25 on list 3, and 201 costs 3 by itself and 2 on list 3. A
        // price taken from the wrong place therefore shows up in at least one row.
        QTest::newRow("price list 3") << "3" << QList<double>{4, 2.25, 2};
        QTest::newRow("price list 0") << "0" << QList<double>{3.5, 2.5, 3};
        QTest::newRow("no price list: the items' own") << "" << QList<double>{4, 2.5, 3};
        QTest::newRow("unknown list") << "9" << QList<double>{4, 2.5, 3};
    }
    void prices() {
        QFETCH(QString, priceList);
        QFETCH(QList<double>, prices);
        EntryFixture db;
        // A row without a price falls back too; a code stored as "201.0" is still found.
        db.price("9", "101", std::nan(""));
        // Leaves list 9 with an entry for 101 that has no price. Finding the entry must not be
        // enough: 101 has to come out at its own 2.5, just as 102 and 201 do, which have no usable
        // price there either.
        db.run("UPDATE PriceListTransaction SET Price = NULL WHERE PriceList = '9'");
        // The item reference in the price table is text. Were it compared as text, "201.0" would
        // miss 201, and list 3 would give the item's own 3 instead of 2.
        db.run("UPDATE PriceListTransaction SET Item = '201.0' WHERE Item = '201'");
        QList<double> got;
        for (const auto &r : read(ItemLists::List::Search, {}, priceList, "i"))
            if (r.ItemCode != 103) got << r.Price;
        QCOMPARE(got, prices);
    }

    void rowsCarryTheTileAndZeros() {
        EntryFixture db;
        ItemLists::Filter f;
        f.tileWidth = "291";
        f.tileHeight = "200";
        f.hidePrices = 0;
        // The statement is run through Sql::select instead of ItemLists::read because the test is
        // about which columns the result has, and an ItemRecord no longer shows that.
        const auto q = ItemLists::build(ItemLists::List::All, f, "3");
        const auto rows = Sql::select(Connection::sqlConnection, q.sql, q.params);
        QVERIFY(!rows.isEmpty());
        const QSqlRecord r = rows.first();
        QCOMPARE(r.value("Balance").toInt(), 0);
        QCOMPARE(r.value("LastPrice").toInt(), 0);
        QCOMPARE(r.value("Qty").toInt(), 0);
        QCOMPARE(r.value("Price3").toInt(), 0);
        QCOMPARE(r.value("LstWisdth").toString(), QStringLiteral("291"));
        QCOMPARE(r.value("LstH").toString(), QStringLiteral("200"));
        QCOMPARE(r.value("HidePrices").toInt(), 0);
        QVERIFY(r.indexOf("Picture") < 0);
        // The older rows carry the picture and no tile columns.
        f.olderRows = true;
        const auto older = Sql::select(Connection::sqlConnection, ItemLists::build(ItemLists::List::All, f, "3").sql,
                                       ItemLists::build(ItemLists::List::All, f, "3").params);
        QVERIFY(older.first().indexOf("Picture") >= 0);
        QVERIFY(older.first().indexOf("LstH") < 0);
    }

    // Category navigation through the browser, step by step.
    void categoryNavigation() {
        EntryFixture db;
        ItemEntry entry;
        ItemListBrowser b(&entry);
        // The two numbers are the width and height that the tiles are cut from. Activation fills
        // the categories, while items wait for the first pick.
        b.activate(1000, 800);
        QCOMPARE(codes(*b.categories()), (QList<int>{2, 1, 3}));  // by Serial
        QCOMPARE(b.items()->size(), 0);                          // nothing listed at activation

        struct Step { const char *what; int row; QList<int> cats; QList<int> items; int clicks; };
        // Taps by code, as the position of a category changes with each level. It returns right
        // after the tap because the tap refills the very list the loop walks through. QFAIL leaves
        // only this lambda, so the comparisons after the call still run.
        auto tap = [&](int code) {
            for (int i = 0; i < b.categories()->size(); ++i)
                if (int(b.categories()->at(i).Code) == code) return b.tapCategory(i);
            QFAIL("no such category on screen");
        };
        tap(1);
        // GCateg and GClicks hold what the shown list was asked for, while b.Clicks is already the
        // depth for the next tap. Hence GClicks is 0 here and Clicks is 1.
        QCOMPARE(Connection::GCateg, 1);
        QCOMPARE(Connection::GClicks, 0);
        QCOMPARE(codes(*b.items()), (QList<int>{102, 103, 101}));
        QCOMPARE(b.Clicks, 1);
        QCOMPARE(codes(*b.categories()), (QList<int>{11}));
        tap(11);
        QCOMPARE(Connection::GClicks, 1);
        QCOMPARE(codes(*b.items()), (QList<int>{102, 101}));
        QCOMPARE(b.Clicks, 2);
        tap(111);
        QCOMPARE(codes(*b.items()), (QList<int>{101}));
        QCOMPARE(b.Clicks, 3);
        QCOMPARE(codes(*b.categories()), (QList<int>{111}));  // a leaf shows itself
        tap(111);                                              // next path column finds nothing
        QCOMPARE(codes(*b.items()), (QList<int>{101}));
        QCOMPARE(b.Clicks, 3);

        // Going up brings back the categories that were on screen at the lower depth. From depth 3
        // it goes to 2, where 111 stood as the child of 11, then to 1 with 11, then to 0 with the
        // top level.
        b.up();
        QCOMPARE(b.Clicks, 2);
        QCOMPARE(codes(*b.categories()), (QList<int>{111}));
        b.up();
        QCOMPARE(codes(*b.categories()), (QList<int>{11}));
        b.up();
        QCOMPARE(codes(*b.categories()), (QList<int>{2, 1, 3}));
        QCOMPARE(b.Clicks, 0);
        b.up();  // at the top: nothing changes
        QCOMPARE(codes(*b.categories()), (QList<int>{2, 1, 3}));
        QCOMPARE(b.Clicks, 0);
        QCOMPARE(codes(*b.items()), (QList<int>{101}));  // up never changes the items

        tap(3);  // nothing under it: list and depth stay, the category list moves down
        QCOMPARE(codes(*b.items()), (QList<int>{101}));
        QCOMPARE(b.Clicks, 0);
        QCOMPARE(codes(*b.categories()), (QList<int>{3}));

        // Refill lists the top level without sorting, so 1 comes before 2 here, although
        // activation and going up put 2 first by its Serial.
        b.Refill();
        QCOMPARE(codes(*b.categories()), (QList<int>{1, 2, 3}));  // storage order

        // Listing all items also takes the depth back to 0, so a following category tap compares
        // Parent1 again.
        b.allItems();
        QCOMPARE(codes(*b.items()), (QList<int>{102, 103, 101, 201}));
        QCOMPARE(b.Clicks, 0);
    }

    // A category level lists its rowids first (from the search texts' paths once they are in
    // memory, else by a query) and reads the rows page by page: every row as the query gives
    // it, ties and empty serials in the query's order, paths holding no number listed by none.
    void categoryLevelsListWhatTheQueryLists_data() {
        QTest::addColumn<bool>("inMemory");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("hideOutOfStock");
        QTest::newRow("by query") << false << false << false;
        QTest::newRow("in memory") << true << false << false;
        QTest::newRow("in memory while editing") << true << true << false;
        QTest::newRow("in memory, out of stock hidden") << true << false << true;
        QTest::newRow("by query while editing, out of stock hidden") << false << true << true;
    }
    void categoryLevelsListWhatTheQueryLists() {
        QFETCH(bool, inMemory);
        QFETCH(bool, edit);
        QFETCH(bool, hideOutOfStock);
        EntryFixture db;
        // More rows than a page under category 3, inserted against their serial order, with
        // ties, empty serials, odd paths and every condition's exceptions among them.
        for (int i = 0; i < 2 * ItemRowModel::PageRows + 7; ++i)
            db.item(300 + i, "tile", {3, 31 + i % 2}, 1 + i * 0.5, 100 - i / 3,
                    i % 11 == 0   ? "Serial = NULL"
                    : i % 13 == 0 ? "Active = -1, OutofStock = 1, ItemDescription = 'd', Unit1 = 'u', Unit2 = 5"
                    : i % 17 == 0 ? "Parent2 = 'x31'"
                    : i % 19 == 0 ? "Parent2 = 31.0, Box = 2.5, Manifacturer = 7"
                                  : "");
        // Item 305 is row 5, whose own price is 1 + 5 * 0.5 = 3.5. The differing list price shows
        // that pages read later still look up the price list.
        db.price("3", "305", 7.75);
        Order::Ord.edit = edit;
        if (hideOutOfStock) db.run("INSERT INTO Settings (HideOutOfStock) VALUES (1)");
        ItemEntry entry;
        ItemListBrowser b(&entry);
        b.activate(1000, 800);
        // Loads the search texts whose paths then answer the category lists. It is verified
        // because a failed load would leave the query to answer and the in-memory rows of this
        // test would prove nothing.
        if (inMemory) QVERIFY(b.prepareSearch());
        // Numbers are compared exactly, without a tolerance: both sides come from the same stored
        // values, so any difference means a different way of reading them.
        auto same = [](const ItemRecord &a, const ItemRecord &e) {
            return a.ItemCode == e.ItemCode && a.ItemName == e.ItemName && a.ItemDescription == e.ItemDescription &&
                   a.Category == e.Category && a.Manifacturer == e.Manifacturer && a.Serial == e.Serial &&
                   a.OutofStock == e.OutofStock && a.Box == e.Box && a.Unit1 == e.Unit1 && a.Unit2 == e.Unit2 &&
                   a.ExternalCode == e.ExternalCode && a.Parent == e.Parent && a.Balance == e.Balance &&
                   a.LastPrice == e.LastPrice && a.Price == e.Price && a.Qty == e.Qty && a.Bonos == e.Bonos &&
                   a.Discount == e.Discount && a.Price3 == e.Price3 && a.LstWisdth == e.LstWisdth &&
                   a.LstH == e.LstH && a.HidePrices == e.HidePrices;
        };
        // Setting Clicks by hand and calling display() goes straight to a level without tapping
        // through the ones above. Codes 3 and 31 cover the large set that needs several pages, 1
        // and 11 the few rows of the fixture.
        for (const auto &[code, depth] : {std::pair{3, 0}, std::pair{31, 1}, std::pair{1, 0}, std::pair{11, 1}}) {
            b.Clicks = depth;
            b.display(code);
            const QList<ItemRecord> expected = read(ItemLists::List::Category, b.filter, "3", code, depth);
            // Two empty lists would compare equal, so an empty reference is ruled out first.
            QVERIFY(!expected.isEmpty());
            QCOMPARE(codes(*b.items()), codes(expected));
            // From the last row back, so that pages are read out of order.
            for (int i = b.items()->size() - 1; i >= 0; --i) {
                QVERIFY2(same(b.items()->record(i), expected[i]), qPrintable(QString::number(i)));
                QCOMPARE(b.items()->shown(i).Price, expected[i].Price);
            }
        }
    }

    // The lists read SQLite's values themselves; a row holds what the driver would have given
    // for every storage class a column may hold.
    void rowsReadAsTheDriverReadsThem_data() {
        QTest::addColumn<QString>("set");
        QTest::addColumn<bool>("olderRows");
        QTest::newRow("texts") << "ItemDescription = 'وصف', Unit1 = 'كرتونة', ExternalCode = 'EX-7'" << false;
        QTest::newRow("nulls") << "ItemName = NULL, Serial = NULL, Box = NULL, Unit2 = NULL, Parent3 = NULL" << false;
        // The sum is not exactly 0.3 and 1e300 needs an exponent, so a row that turns numbers into
        // text differently from the driver's value is caught here.
        QTest::newRow("numbers written to text columns") << "ItemName = 0.1 + 0.2, Unit1 = 1e300, Unit2 = 2.0" << false;
        QTest::newRow("integers written to text columns") << "ItemName = 12, ExternalCode = -4" << false;
        // SQLite's own conversion takes the leading digits of '7x' and gives 7, whereas Qt's
        // conversion of the whole text fails and gives 0. The row has to side with Qt.
        QTest::newRow("texts in number columns") << "Serial = '7x', Box = ' 3.5 ', Manifacturer = 'abc', "
                                                    "OutofStock = '1e2', Category = ''" << false;
        // Here the two conversions part again: QVariant rounds 2.5 to 3 when asked for an int,
        // while SQLite's integer access would cut it to 2.
        QTest::newRow("reals in integer columns") << "Serial = 2.5, Category = 3.75, Parent2 = 31.0" << false;
        // The blob has a zero byte before its end, where a reader that treats it as a C string
        // stops. What the driver's value turns into decides what is right.
        QTest::newRow("blob where a text stands") << "ItemName = X'41420043'" << false;
        QTest::newRow("stored picture") << "Picture = X'89504E47'" << false;
        QTest::newRow("empty stored picture") << "Picture = ''" << false;
        QTest::newRow("older rows, picture") << "Picture = X'00FF'" << true;
        QTest::newRow("older rows, no picture") << "Picture = NULL" << true;
    }
    void rowsReadAsTheDriverReadsThem() {
        QFETCH(QString, set);
        QFETCH(bool, olderRows);
        EntryFixture db;
        db.item(700, "x", {7}, 2.25, 4, set);
        db.price("3", "700", 6.5);
        ItemLists::Filter f;
        f.olderRows = olderRows;
        f.tileWidth = QStringLiteral("240.5");
        f.tileHeight = QStringLiteral("180");
        const ItemLists::Query query = ItemLists::build(ItemLists::List::Single, f, "3", 700);
        QList<ItemRecord> rows;
        QVERIFY(ItemLists::read(Connection::sqlConnection, query, &rows));
        QCOMPARE(rows.size(), 1);
        const ItemRecord &r = rows.first();

        // Runs the same statement with the same parameters through QSqlQuery, so that the only
        // difference left between the two sides is how the values are read.
        QSqlQuery q(Connection::sqlConnection);
        QVERIFY(q.prepare(query.sql));
        for (auto it = query.params.cbegin(); it != query.params.cend(); ++it) q.bindValue(it.key(), it.value());
        QVERIFY(q.exec());
        QVERIFY(q.next());
        // Numbers have no null in the record, so NULL is expected as 0. Texts can be null and are
        // passed on as the driver gives them.
        auto number = [&](const char *c) { return q.value(c).isNull() ? 0.0 : q.value(c).toDouble(); };
        auto text = [&](const char *c) { return q.value(c).toString(); };
        QCOMPARE(r.ItemCode, number("ItemCode"));
        QCOMPARE(r.ItemName, text("ItemName"));
        // QString treats a null and an empty text as equal, so the comparison before this one
        // would not notice a NULL name that became an empty one.
        QCOMPARE(r.ItemName.isNull(), text("ItemName").isNull());
        QCOMPARE(r.ItemDescription, text("ItemDescription"));
        QCOMPARE(r.Category, number("Category"));
        QCOMPARE(r.Manifacturer, number("Manifacturer"));
        QCOMPARE(r.Serial, q.value("Serial").toInt());
        QCOMPARE(r.OutofStock, number("OutofStock"));
        QCOMPARE(r.Box, number("Box"));
        QCOMPARE(r.Unit1, text("Unit1"));
        QCOMPARE(r.Unit2, text("Unit2"));
        QCOMPARE(r.ExternalCode, text("ExternalCode"));
        // The array counts from 0 and the columns from 1: k = 0 is Parent1 and k = 5 is Parent6.
        for (int k = 0; k < 6; ++k)
            QCOMPARE(r.Parent[std::size_t(k)], number(qPrintable(QStringLiteral("Parent%1").arg(k + 1))));
        QCOMPARE(r.Price, number("Price"));
        // Pins the value itself, as agreement alone would also hold if both sides gave the item's
        // own 2.25.
        QCOMPARE(r.Price, 6.5);
        if (olderRows) {
            // The flag keeps NULL apart from a picture that is there but empty, which the byte
            // arrays alone would not show, since they compare equal.
            QCOMPARE(r.hasPicture, !q.value("Picture").isNull());
            QCOMPARE(r.Picture, q.value("Picture").toByteArray());
        } else {
            QCOMPARE(r.LstWisdth, text("LstWisdth"));
            QCOMPARE(r.LstH, text("LstH"));
            QCOMPARE(r.HidePrices, q.value("HidePrices").toInt());
            // A tile without a picture file asks for the stored one only where there is one.
            const QByteArray stored =
                Sql::scalar(Connection::sqlConnection, "SELECT Picture FROM Item WHERE ItemCode = 700").toByteArray();
            // An empty picture counts as none, so both NULL and '' give 0. The cast is there
            // because QCOMPARE wants the same type on both sides.
            QCOMPARE(r.storedPicture, static_cast<signed char>(stored.isEmpty() ? 0 : 1));
        }
    }

    void olderRowsReadOnlyTheOutOfStockSetting() {
        EntryFixture db;
        db.run("INSERT INTO Settings (CatalogLisyView, ListViewCount, HideOutOfStock, HidePrices) VALUES (3, 4, 1, 1)");
        ItemEntry entry;
        ItemListBrowser b(&entry);
        // Has to be set before activate, which decides by it which settings to take over. With it
        // set, the 3 in CatalogLisyView is passed over and one column remains, while
        // HideOutOfStock still applies and removes 103.
        b.filter.olderRows = true;
        b.activate(0, 0);
        QCOMPARE(b.tileColumns, 1);
        QVERIFY(b.filter.hideOutOfStock);
        b.allItems();
        QCOMPARE(codes(*b.items()), (QList<int>{102, 101, 201}));
    }

    void manufacturerListAndPick() {
        EntryFixture db;
        db.run("INSERT INTO Manifacturer (Code, Name) VALUES (7, 'الشركة'), (8, 'أخرى')");
        ItemEntry entry;
        ItemListBrowser b(&entry);
        // Connected before the pick, so that the count of 1 proves that choosing a manufacturer
        // asks for the main panel exactly once.
        QSignalSpy main(&b, &ItemListBrowser::mainPanelRequested);
        b.activate(1000, 800);
        QCOMPARE(codes(*b.manufacturers()), (QList<int>{7, 8}));
        b.manufacturer(b.manufacturers()->at(0).Code);
        QCOMPARE(codes(*b.items()), (QList<int>{101, 201}));
        QCOMPARE(main.count(), 1);
        b.manufacturer(8);  // nothing of it: an empty list
        QCOMPARE(b.items()->size(), 0);
        b.release();
        QCOMPARE(b.manufacturers()->size(), 0);
    }

    void subcategoryFailureKeepsTheList() {
        EntryFixture db;
        ItemEntry entry;
        ItemListBrowser b(&entry);
        b.activate(1000, 800);
        // Renaming the table after activation makes the next category lookup fail while the top
        // level is already on screen. The failure must be reported by the return value and by
        // LblSearch, and must not clear the list.
        db.run("ALTER TABLE Categories RENAME TO Categories_gone");
        QVERIFY(!b.fillSubCateg(1));
        QVERIFY(!b.LblSearch.isEmpty());
        QCOMPARE(codes(*b.categories()), (QList<int>{2, 1, 3}));
        b.Clicks = 2;
        b.up();  // the failing lookup sets the depth to 0
        QCOMPARE(b.Clicks, 0);
    }

    void searchFromTheThirdCharacter() {
        EntryFixture db;
        ItemEntry entry;
        ItemListBrowser b(&entry);
        b.activate(1000, 800);
        entry.Code = 101;
        b.search("ju");
        QCOMPARE(b.items()->size(), 0);
        QCOMPARE(entry.Code, 0.0);  // the selection goes, the panel stays
        b.search("jui");
        QCOMPARE(codes(*b.items()), (QList<int>{102, 101}));
        b.search("ju");  // back to two characters: the last result stays
        QCOMPARE(codes(*b.items()), (QList<int>{102, 101}));
        b.search("zzz");  // no row: an empty list
        QCOMPARE(b.items()->size(), 0);
    }

    // The search answered from the texts in memory lists what the query lists.
    void searchInMemoryListsWhatTheQueryLists_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("hideOutOfStock");
        QTest::addColumn<QString>("text");
        QTest::newRow("name") << false << false << "juice";
        QTest::newRow("either case") << false << false << "JuIcE";
        QTest::newRow("code") << false << false << "101";
        QTest::newRow("external code in either case") << false << false << "aj-9";
        QTest::newRow("while editing") << true << false << "cola";
        QTest::newRow("out of stock hidden") << false << true << "wat";
        QTest::newRow("NULL name, external code") << false << false << "nul";
        QTest::newRow("Arabic is not folded") << false << false << "عصي";
        QTest::newRow("wildcard: the query") << false << false << "ora_";
        QTest::newRow("percent: the query") << false << false << "j%e";
        QTest::newRow("nothing") << false << false << "zzz";
    }
    void searchInMemoryListsWhatTheQueryLists() {
        QFETCH(bool, edit);
        QFETCH(bool, hideOutOfStock);
        QFETCH(QString, text);
        EntryFixture db;
        // Each of these two items lacks one of the searched texts: 108 has no name and is found by
        // its external code, 109 has no external code and is found by its name. A NULL in one
        // field must neither hide the item nor match by itself.
        db.item(108, "", {1}, 1, 9, "ItemName = NULL, ExternalCode = 'NUL-1'");
        db.item(109, "عصير تفاح", {1}, 1, 10, "ExternalCode = NULL");
        Order::Ord.edit = edit;
        if (hideOutOfStock) db.run("INSERT INTO Settings (HideOutOfStock) VALUES (1)");
        ItemEntry entry;
        ItemListBrowser b(&entry);
        b.activate(1000, 800);
        QCOMPARE(b.filter.hideOutOfStock, hideOutOfStock);
        b.search(text);
        // The reference is read with the browser's own filter, so editing and hidden stock apply
        // to both sides alike.
        const QList<int> expected = codes(read(ItemLists::List::Search, b.filter, "3", text));
        QCOMPARE(codes(*b.items()), expected);
        for (int i = 0; i < b.items()->size(); ++i)  // prices as the query gives them
            QCOMPARE(b.items()->record(i).Price, read(ItemLists::List::Search, b.filter, "3", text)[i].Price);
    }

    // The sorts and all items come from the rows read once: same rows, order and prices as
    // the query, SQLite's byte order of names included (a character beyond U+FFFF sorts
    // after U+FF5A in UTF-8, before it in UTF-16).
    void sortInMemoryListsWhatTheQueryLists_data() {
        using O = ItemLists::Order;
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("edit");
        QTest::newRow("name ascending") << int(O::NameAscending) << false;
        QTest::newRow("name descending") << int(O::NameDescending) << false;
        QTest::newRow("code ascending") << int(O::CodeAscending) << false;
        QTest::newRow("code descending while editing") << int(O::CodeDescending) << true;
        QTest::newRow("name ascending while editing") << int(O::NameAscending) << true;
    }
    void sortInMemoryListsWhatTheQueryLists() {
        QFETCH(int, order);
        QFETCH(bool, edit);
        EntryFixture db;
        // Item 108 starts with byte F0 and 109 with EF, so ascending byte order puts 109 first.
        // The space after each sequence is needed too: a hex escape takes in all hex digits that
        // follow, and the c of cola is one.
        db.item(108, "\xF0\x9F\x98\x80 snack", {1}, 1, 9);
        db.item(109, "\xEF\xBD\x9A cola", {1}, 1, 10);
        db.item(110, "apple", {1}, 1, 11);
        db.item(111, "عصير تفاح", {1}, 1, 12);
        Order::Ord.edit = edit;
        ItemEntry entry;
        ItemListBrowser b(&entry);
        b.activate(1000, 800);
        b.allItems();
        QCOMPARE(codes(*b.items()), codes(read(ItemLists::List::All, b.filter, "3")));
        b.sort(ItemLists::Order(order));
        // A copy of the filter with only the order changed makes the database do the sorting that
        // the browser does in memory.
        ItemLists::Filter sorted = b.filter;
        sorted.order = ItemLists::Order(order);
        const QList<ItemRecord> expected = read(ItemLists::List::All, sorted, "3");
        QCOMPARE(codes(*b.items()), codes(expected));
        for (int i = 0; i < b.items()->size(); ++i) QCOMPARE(b.items()->record(i).Price, expected[i].Price);
    }

    // The list shows the rows held for the sorts without a copy: a row written after a sort
    // is the list's own, the held rows stay as read for the next sort, and a written row's
    // record stays where it is while other rows are written.
    void writtenRowsLeaveTheHeldRowsAlone() {
        EntryFixture db;
        ItemEntry entry;
        ItemListBrowser b(&entry);
        b.activate(1000, 800);
        b.allItems();
        b.sort(ItemLists::Order::CodeDescending);
        ItemRowModel &m = *b.items();
        QVERIFY(m.size() >= 3);
        const double code = m.record(1).ItemCode;
        ItemRecord written = m.record(1);
        written.Qty = 7;
        // The values in braces are what the row shows, beginning with the quantity and ending with
        // the price. The written record and the shown values are kept separately, which is why
        // both are checked.
        m.update(1, written, {7, 0, 0, 0, written.Price});
        // Taken only after the row was written, since writing gives the row a record of its own.
        // From then on the address has to hold while all later rows get theirs.
        const ItemRecord *held = &m.record(1);
        for (int r = 2; r < m.size(); ++r) m.update(r, m.record(r), {1, 0, 0, 0, 0});
        QCOMPARE(&m.record(1), held);
        QCOMPARE(held->Qty, 7.0);
        QCOMPARE(m.shown(1).Qty, 7.0);
        QCOMPARE(m.shown(0).Qty, 0.0);

        // Sorting another way and back lists the held rows anew in the earlier order. Row 1 is
        // then the same item as before, but with quantity 0, as the written values went with the
        // list they belonged to.
        b.sort(ItemLists::Order::NameAscending);
        b.sort(ItemLists::Order::CodeDescending);
        QCOMPARE(m.record(1).ItemCode, code);
        QCOMPARE(m.record(1).Qty, 0.0);
        QCOMPARE(m.shown(1).Qty, 0.0);
        QCOMPARE(m.shown(2).Qty, 0.0);
    }

    void searchWhenTheTextsCannotBeRead() {
        EntryFixture db;
        ItemEntry entry;
        ItemListBrowser b(&entry);
        b.activate(1000, 800);
        // Release comes before the rename so that the search has to read from the database again
        // instead of using what the browser still holds.
        b.release();
        db.run("ALTER TABLE SalesManItemTarget RENAME TO Gone");
        b.search("juice");  // nothing to read from: an empty list, no crash
        QCOMPARE(b.items()->size(), 0);
    }

    void searchTakesTheCurrentPriceList() {
        EntryFixture db;
        ItemEntry entry;
        ItemListBrowser b(&entry);
        b.activate(1000, 800);
        b.search("jui");
        // Changes the order header directly, without telling the browser, so the search has to
        // look at the current price list each time it runs.
        Order::Ord.Hdr.CustomerPL = "0";
        b.search("juic");
        QCOMPARE(b.items()->record(0).Price, 3.5);  // 102 on list "0", not the cached 4
    }

    void headerWithoutPriceList() {
        EntryFixture db;
        Order::Ord.Hdr.CustomerPL = QString();
        ItemEntry entry;
        ItemListBrowser b(&entry);
        b.activate(1000, 800);
        b.search("apple");
        QCOMPARE(b.items()->record(0).Price, 4.0);  // the item's own price
        QVERIFY(Order::Ord.Hdr.CustomerPL.isEmpty());
        // Listing all items writes list "0" into the header where none was set, whereas the search
        // before it left the header alone. That is why the same search for apple gives 4 first and
        // 3.5 afterwards.
        b.allItems();
        QCOMPARE(Order::Ord.Hdr.CustomerPL, QStringLiteral("0"));  // and keeps it
        QCOMPARE(b.items()->record(0).Price, 3.5);
        b.search("apple");
        QCOMPARE(b.items()->record(0).Price, 3.5);
    }

    void constraints_data() {
        QTest::addColumn<QString>("rights");    // ModifyPrice, AllowBonos, AllowDiscount, or "" / "gone"
        QTest::addColumn<QString>("settings");  // CatalogLisyView, ListViewCount, HideOutOfStock, HidePrices
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("allowed");   // letters p b d of the rights that result
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("hideOut");
        QTest::addColumn<int>("hidePrices");
        // Without a rights row, prices and bonus are allowed and discount is not. A table that
        // cannot be read gives the same, but a row with NULLs grants all three.
        QTest::newRow("no rows") << "" << "" << "S" << "pb" << 1 << "1000" << "800" << false << 1;
        QTest::newRow("rights table unreadable") << "gone" << "" << "S" << "pb" << 1 << "1000" << "800" << false << 1;
        QTest::newRow("all rights off") << "0, 0, 0" << "" << "S" << "" << 1 << "1000" << "800" << false << 1;
        QTest::newRow("all rights on") << "1, 1, 1" << "" << "S" << "pbd" << 1 << "1000" << "800" << false << 1;
        QTest::newRow("NULL rights are given") << "NULL, NULL, NULL" << "" << "S" << "pbd" << 1 << "1000" << "800"
                                               << false << 1;
        // The width is the full width divided by the whole number of columns, less the square of
        // the setting: 1000 / 3 - 9. With 2.5 columns it is 1000 / 2 - 6.25 = 493.75, so the
        // fraction counts only in the gap. The height is 800 divided by the rows. NumberText is
        // used so that the expected digits are formatted alike.
        QTest::newRow("three tiles of four rows") << "" << "3, 4, 0, 0" << "S" << "pb" << 3
                                                  << NumberText(1000.0 / 3 - 9) << "200" << false << 1;
        QTest::newRow("a real tile count") << "" << "2.5, 2, 0, 0" << "S" << "pb" << 2 << "493.75" << "400"
                                           << false << 1;
        QTest::newRow("0 tiles count as three") << "" << "0, 0, 0, 0" << "S" << "pb" << 3
                                                << NumberText(1000.0 / 3 - 9) << NumberText(800.0 / 3) << false << 1;
        QTest::newRow("empty tiles count as three") << "" << "NULL, NULL, NULL, NULL" << "S" << "pb" << 3
                                                    << NumberText(1000.0 / 3 - 9) << NumberText(800.0 / 3) << false
                                                    << 1;
        // The value in the filter runs against the setting: HidePrices = 1 gives 0 in the filter
        // and in the rows, while 0, NULL or no row gives 1. With one column the gap is 1 * 1,
        // hence 999.
        QTest::newRow("out of stock hidden, prices hidden") << "" << "1, 1, 1, 1" << "S" << "pb" << 1 << "999"
                                                            << "800" << true << 0;
        QTest::newRow("suggested order locks") << "1, 1, 1" << "" << "B" << "pbd" << 1 << "1000" << "800" << false
                                               << 1;
    }
    void constraints() {
        QFETCH(QString, rights);
        QFETCH(QString, settings);
        QFETCH(QString, type);
        QFETCH(QString, allowed);
        QFETCH(int, columns);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(bool, hideOut);
        QFETCH(int, hidePrices);
        EntryFixture db;
        Order::Ord.Hdr.Type = type;
        // Must happen before the browser is activated, as that is when the rights are read.
        if (rights == QLatin1String("gone")) db.run("DROP TABLE SalesManGeneralSettings");
        else if (!rights.isEmpty())
            db.run(QString("INSERT INTO SalesManGeneralSettings (ModifyPrice, AllowBonos, AllowDiscount) VALUES (%1)")
                       .arg(rights));
        if (!settings.isEmpty())
            db.run(QString("INSERT INTO Settings (CatalogLisyView, ListViewCount, HideOutOfStock, HidePrices) "
                           "VALUES (%1)").arg(settings));
        ItemEntry entry;
        ItemListBrowser b(&entry);
        b.activate(1000, 800);
        QString got;
        if (entry.AllowPrices) got += 'p';
        if (entry.AllowBonos) got += 'b';
        if (entry.AllowDiscount) got += 'd';
        QCOMPARE(got, allowed);
        // Follows the right alone, even for type B, where the whole price group is disabled while
        // the right itself stays granted.
        QCOMPARE(entry.panel.priceEnabled, entry.AllowPrices);
        QCOMPARE(b.tileColumns, columns);
        QCOMPARE(b.filter.tileWidth, width);
        QCOMPARE(b.filter.tileHeight, height);
        QCOMPARE(b.filter.hideOutOfStock, hideOut);
        QCOMPARE(b.filter.hidePrices, hidePrices);
        const bool suggested = type == QLatin1String("B");
        QCOMPARE(entry.panel.minVisible, suggested);
        // The bonus group needs both the right and an order that is not of type B. The price and
        // discount groups look at the type only, so they stay enabled even with the right missing.
        QCOMPARE(entry.panel.bonusGroupEnabled, !suggested && allowed.contains('b'));
        QCOMPARE(entry.panel.priceGroupEnabled, !suggested);
        QCOMPARE(entry.panel.discountGroupEnabled, !suggested);
        // The filter's values must also arrive in the rows, since each row carries the tile size
        // and the price flag with it.
        b.allItems();
        QCOMPARE(b.items()->record(0).HidePrices, hidePrices);
        QCOMPARE(b.items()->record(0).LstWisdth, width);
    }
};

// Generates main for this class. The .moc file is included underneath because the class is
// declared in a source file, and its meta-object code is how Qt Test finds the slots to run.
QTEST_MAIN(TestItemLists)
#include "tst_itemlists.moc"
