// The van-sale screen's logic without a window: lookups, finds, the panel, the line order and
// the totals.
#include "VanSaleFixture.h"
#include "catalog/VanSaleEntry.h"
#include "checkout/CartEditor.h"
#include "core/Text.h"

#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

namespace {
using Field = VanSaleEntry::Field;

// Sorts the codes so a comparison doesn't depend on the order in which the lookup returned its
// rows. Duplicates are kept, so an item found twice would show.
QList<double> codes(QList<VanSaleItem> rows) {
    QList<double> out;
    for (const VanSaleItem &r : rows) out << r.ItemCode;
    std::sort(out.begin(), out.end());
    return out;
}
// Left unsorted on purpose, unlike codes(): the sequence of the lines is what the tests check.
QList<int> serials() {
    QList<int> out;
    for (const StockTrans &t : Order::Ord.Stock) out << t.Serial;
    return out;
}
QList<double> itemsInOrder() {
    QList<double> out;
    for (const StockTrans &t : Order::Ord.Stock) out << t.ItemCode;
    return out;
}
// The fixture is declared before the sale logic, so the database exists before the logic is built
// and outlives it. The settings statements run before FillCategoies, so the screen activates with
// them already in place.
struct Screen {
    VanSaleFixture db;
    VanSaleEntry sale;
    Screen(const QStringList &settings = {}) {
        for (const QString &sql : settings) db.run(sql);
        sale.FillCategoies();
    }
    // The item must have a line in the order. The result refers into the shared list, so read it
    // before the next call that adds or removes a line.
    const StockTrans &line(double item) const { return Order::Ord.Stock.at(Order::Ord.Stock.indexOfItem(item)); }
};
}  // namespace

// Qt Test runs each private slot as a test, once per row of the slot of the same name ending in
// _data. The order is the static Order::Ord, shared by all tests, so a test that works on it
// builds its own Screen.
class TstVanSale : public QObject {
    Q_OBJECT
private slots:
    // The expected codes must be listed in ascending order, because the test compares them with
    // the sorted output of codes().
    void lookups_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<double>>("found");
        QTest::newRow("leading zeros count, BarCode unused") << "007" << QList<double>{1};
        QTest::newRow("7 is not 007") << "7" << QList<double>{2};
        QTest::newRow("code of an inactive competitor item") << "123" << QList<double>{4};
        QTest::newRow("exponent reads as a number") << "1e3" << QList<double>{11};
        QTest::newRow("sign reads as a number") << "+5" << QList<double>{12};
        QTest::newRow("blanks: a code, compared whole, not a name") << " 12" << QList<double>{};
        QTest::newRow("empty reads as 0: the empty code") << "" << QList<double>{10};
        QTest::newRow("shared code") << "888" << QList<double>{8, 9};
        QTest::newRow("name part") << "برتقال" << QList<double>{2};
        QTest::newRow("name part of two") << "عصير" << QList<double>{2, 4};
        QTest::newRow("Latin letters in either case") << "JUICE" << QList<double>{5};
        QTest::newRow("quote searched as typed") << "O'Neil" << QList<double>{7};
        QTest::newRow("percent is a wildcard") << "100%j" << QList<double>{5};
        QTest::newRow("underscore is one character") << "a_b" << QList<double>{6, 13};
        QTest::newRow("no match") << "قهوة" << QList<double>{};
        QTest::newRow("12a is a name") << "12a" << QList<double>{};
    }
    void lookups() {
        QFETCH(QString, text);
        QFETCH(QList<double>, found);
        VanSaleFixture db;
        VanSaleLookup lookup;
        QList<VanSaleItem> rows;
        // Finding nothing is still a success: the "no match" row needs true together with an empty
        // list.
        QVERIFY(lookup.byText(db.db(), text, &rows));
        QCOMPARE(codes(rows), found);
        // Only text that doesn't read as a number is searched as a name. For "007" the name query
        // would answer a different question, so the two results are not compared.
        if (!VanSaleLookup::readsAsNumber(text)) {
            // The names held in memory answer as the LIKE query on the same rows.
            QList<VanSaleItem> query;
            QVERIFY(lookup.byNameQuery(db.db(), text, &query));
            QCOMPARE(codes(rows), codes(query));
        }
    }

    // Crosses 7 values with 9 patterns into 63 rows. The edge cases include "%b_%", which fits
    // "abc" but not "ab" because the underscore needs a character, and "%x%", which fits "aXbXc"
    // because SQLite's LIKE ignores case for ASCII letters.
    void namesInMemoryAnswerAsLike_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pattern");
        for (const char *v : {"abc", "", "a%c", "شاي أخضر", "aXbXc", "ab", "ABC"})
            for (const char *p : {"%b%", "%%", "%a_c%", "%a%c%", "%_%", "%ي أ%", "%b_%", "%x%", "%a%%c%"})
                QTest::addRow("'%s' LIKE '%s'", v, p) << QString::fromUtf8(v) << QString::fromUtf8(p);
    }
    // The rows carry no expected result: SQLite itself evaluates the same LIKE, and the in-memory
    // match has to agree with it.
    void namesInMemoryAnswerAsLike() {
        QFETCH(QString, value);
        QFETCH(QString, pattern);
        // The named connection is opened by the first row and reused by the later ones. It needs
        // no tables, since both sides of the LIKE are bound values.
        QSqlDatabase db = QSqlDatabase::database("like", false);
        if (!db.isValid()) {
            db = QSqlDatabase::addDatabase("QSQLITE", "like");
            db.setDatabaseName(":memory:");
            QVERIFY(db.open());
        }
        const bool sql = Sql::scalar(db, "SELECT :V LIKE :P", {{":V", value}, {":P", pattern}}).toBool();
        QCOMPARE(VanSaleNameIndex::like(value, pattern), sql);
    }

    // Renaming the table makes the reads fail while the order stays intact. A code and a name must
    // both report Failed, which differs from None, and the line, the panel and the selection stay
    // as the first find left them.
    void failedReadStopsTheLookup() {
        Screen s;
        s.sale.search("007");
        QVERIFY(s.db.run("ALTER TABLE Item RENAME TO ItemGone"));
        QCOMPARE(s.sale.search("007"), VanSaleEntry::Found::Failed);
        QCOMPARE(s.sale.search("ماء"), VanSaleEntry::Found::Failed);
        QCOMPARE(Order::Ord.Stock.size(), 1);
        QCOMPARE(s.line(1).QTY, 1.0);
        QCOMPARE(s.sale.panel().TxtQtyZ, QString("1"));
        QCOMPARE(s.sale.Code(), 1.0);
    }

    void blankEnterLooksUpNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }
    // The lookup alone would answer "" with item 10, as the lookups test shows, so search() has to
    // stop blank text before it gets that far.
    void blankEnterLooksUpNothing() {
        QFETCH(QString, text);
        Screen s;
        QCOMPARE(s.sale.search(text), VanSaleEntry::Found::None);
        QVERIFY(Order::Ord.Stock.isEmpty());  // the item with the empty code is not added
    }

    // Follows one order through the ways of adding a unit: a code, a part of the name, a tap on a
    // line and a choice from the picker. The steps build on each other, so their order matters.
    void findsAddOneUnitEach() {
        Screen s;
        QCOMPARE(s.sale.search("007"), VanSaleEntry::Found::One);
        // The new price makes a difference visible: if a later find took the price again, the line
        // would no longer show 12.34.
        s.db.run("UPDATE Item SET Price = 99 WHERE ItemCode = 1");
        s.sale.search("007");
        s.sale.search("ماء");
        QCOMPARE(Order::Ord.Stock.size(), 1);
        const StockTrans &t = s.line(1);
        QCOMPARE(t.QTY, 3.0);
        QCOMPARE(t.Price, 12.34);  // the first find's price, cut to 2 places
        QCOMPARE(t.Total, 12.34);  // further finds leave it
        QCOMPARE(t.Balance, QString("5"));
        QCOMPARE(t.ExternalCode, QString("007"));
        QCOMPARE(t.Serial, 0);
        QCOMPARE(s.sale.panel().TxtQtyZ, QString("3"));
        // The screen's total is worked out from quantity and price, 3 x 12.34 = 37.02, although
        // the line's own Total still holds 12.34 for one unit.
        QCOMPARE(s.sale.TxtTotal(), QString("37.02"));
        QCOMPARE(s.sale.TxtTotal0(), QString("3"));

        // A new line goes on top, which moves item 1 to row 1 for the tap below. The tap raises
        // its quantity from 3 to 4 and selects it again.
        s.sale.search("7");
        QCOMPARE(s.line(2).Balance, QString("0"));  // a stock row without a figure
        s.sale.lineTap(1);  // the older line, now second
        QCOMPARE(s.line(1).QTY, 4.0);
        QCOMPARE(s.sale.Code(), 1.0);
        QCOMPARE(s.sale.panel().txtName, QString("ماء معدني"));

        QSignalSpy picker(&s.sale, &VanSaleEntry::pickerRequested);
        // With two items sharing the code nothing is added yet. The search clears the selection,
        // keeps the text in PublicCode and signals once for the picker.
        QCOMPARE(s.sale.search("888"), VanSaleEntry::Found::Several);
        QCOMPARE(picker.count(), 1);
        QCOMPARE(s.sale.Code(), 0.0);
        QCOMPARE(s.sale.PublicCode, QString("888"));
        QCOMPARE(codes(s.sale.pickerRows()), (QList<double>{8, 9}));
        // Two calls stand for two choices in the picker, and each adds one unit to the same line.
        s.sale.DisplayByCode(9);
        s.sale.DisplayByCode(9);
        QCOMPARE(s.line(9).QTY, 2.0);

        // A line whose item left the item table only clears the panel.
        s.db.run("DELETE FROM Item WHERE ItemCode = 9");
        // Item 9 is still selected at this point, which proves that the 0 below comes from the tap
        // and not from the deletion.
        QCOMPARE(s.sale.Code(), 9.0);
        s.sale.lineTap(0);
        QCOMPARE(s.sale.Code(), 0.0);
        QCOMPARE(s.line(9).QTY, 2.0);
        QCOMPARE(s.sale.panel().txtName, QString());
    }

    // The find itself still adds one unit of an item that is out of stock. After that the quantity
    // and bonus keys have no effect, while discount and price go on working because ModifyPrice is
    // 1.
    void outOfStockLocksQuantityAndBonus() {
        Screen s({"INSERT INTO SalesManGeneralSettings (SalesMan, ModifyPrice) VALUES (1, 1)"});
        s.sale.search("123");
        QCOMPARE(s.line(4).QTY, 1.0);
        QVERIFY(!s.sale.panel().qtyEnabled);
        QVERIFY(!s.sale.panel().bonusEnabled);
        QVERIFY(s.sale.panel().priceEnabled);
        QVERIFY(s.sale.panel().unit2Enabled);  // Box 6
        s.sale.step(Field::Qty, 1);
        s.sale.step(Field::Bonus, 1);
        QVERIFY(!s.sale.keypadOpens(Field::Qty));
        s.sale.step(Field::Discount, 1);
        s.sale.step(Field::Price, 1);
        QCOMPARE(s.line(4).QTY, 1.0);
        QCOMPARE(s.line(4).Bonos, 0.0);
        QCOMPARE(s.line(4).Discount, 1.0);
        QCOMPARE(s.line(4).Price, 6.0);
        // A scan of another item unlocks them again.
        s.sale.search("007");
        QVERIFY(s.sale.panel().qtyEnabled);
        QVERIFY(s.sale.panel().bonusEnabled);
    }

    // A row runs its actions from left to right. An empty line column means the order must stay
    // empty, and empty parts in the panel column are fields that were never filled.
    void panelAndAddItem_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("scan");
        QTest::addColumn<QString>("actions");  // field=value (keypad OK) or field+ / field- (keys)
        QTest::addColumn<QString>("line");     // QTY/Bonos/QTY1/Discount/Price/Total of the line
        QTest::addColumn<QString>("panel");    // TxtQtyZ/TxtBonus/TxtUnit2QTY2/txtDiscount/TxtPrice
        const QStringList none;
        const QStringList prices{"INSERT INTO SalesManGeneralSettings (SalesMan, ModifyPrice) VALUES (1, 1)"};
        QTest::newRow("item price 12.349 gives 12.34") << none << "007" << "" << "1/0/0/0/12.34/12.34"
                                                       << "1/0/0/0/12.34";
        // 2.5 x 12.34 = 30.85: the bonus unit adds nothing to the amount.
        QTest::newRow("keypad quantity and bonus") << none << "007" << "q=2.5 b=1" << "2.5/1/0/0/12.34/30.85"
                                                   << "2.5/1/0/0/12.34";
        QTest::newRow("minus to 0 keeps the line, panel shows it") << none << "007" << "q-"
                                                                  << "1/0/0/0/12.34/12.34" << "1/0/0/0/12.34";
        // After u+ the line holds 1 and 1. q=0 is accepted because a second unit remains, giving 4
        // x 2.5 = 10. u=0 would leave quantity, bonus and second unit all at 0, so it is refused
        // and the panel returns to the stored 1.
        QTest::newRow("all three keyed to 0 keep it too") << none << "58" << "u+ q=0 u=0" << "0/0/1/0/2.5/10"
                                                          << "0/0/1/0/2.5";
        // One second unit of this item is 4 base units, so the amount is (1 + 2 x 4) x 2.5 = 22.5.
        QTest::newRow("second units count in the amount") << none << "58" << "u+ u+" << "1/0/2/0/2.5/22.5"
                                                          << "1/0/2/0/2.5";
        QTest::newRow("second-unit minus at 0 stays 0") << none << "58" << "u-" << "1/0/0/0/2.5/2.5"
                                                        << "1/0/0/0/2.5";
        QTest::newRow("discount stops at 100") << none << "007" << "d=120" << "1/0/0/100/12.34/0"
                                               << "1/0/0/100/12.34";
        QTest::newRow("discount plus at 100") << none << "007" << "d=100 d+" << "1/0/0/100/12.34/0"
                                              << "1/0/0/100/12.34";
        // The keyed 10 replaces the 1 set by the plus key. 12.34 less 10 percent is 11.106, which
        // is cut to 11.1; rounding would give 11.11.
        QTest::newRow("discount 10") << none << "007" << "d+ d=10" << "1/0/0/10/12.34/11.1" << "1/0/0/10/12.34";
        QTest::newRow("no settings row: prices off") << none << "007" << "p+ p=3" << "1/0/0/0/12.34/12.34"
                                                     << "1/0/0/0/12.34";
        // The line stores the keyed price cut to 3.99, while the field goes on showing 3.999 as
        // typed.
        QTest::newRow("ModifyPrice 1: price keyed") << prices << "007" << "p+ p=3.999" << "1/0/0/0/3.99/3.99"
                                                    << "1/0/0/0/3.999";
        QTest::newRow("last row counts: 0 after 1")
            << QStringList{prices[0], "INSERT INTO SalesManGeneralSettings (SalesMan, ModifyPrice) VALUES (1, 0)"}
            << "007" << "p+" << "1/0/0/0/12.34/12.34" << "1/0/0/0/12.34";
        QTest::newRow("failed read: prices off")
            << QStringList{prices[0], "DROP TABLE SalesManGeneralSettings"} << "007" << "p+"
            << "1/0/0/0/12.34/12.34" << "1/0/0/0/12.34";
        // With no item selected the keys count in the fields alone: the quantity goes to 2 and
        // back to 1, and bonus and discount go to 1.
        QTest::newRow("no item: keys change the field only") << none << "" << "q+ q+ b+ d+ q-"
                                                             << "" << "1/1//1/";
        QTest::newRow("no item: keypad OK changes the field only") << none << "" << "q=4" << "" << "4////";
    }
    void panelAndAddItem() {
        QFETCH(QStringList, settings);
        QFETCH(QString, scan);
        QFETCH(QString, actions);
        QFETCH(QString, line);
        QFETCH(QString, panel);
        Screen s(settings);
        // Rows without a scan skip the search, so no item is selected when their actions run.
        if (!scan.isEmpty()) QCOMPARE(s.sale.search(scan), VanSaleEntry::Found::One);
        const QMap<QChar, Field> fields{{'q', Field::Qty}, {'b', Field::Bonus}, {'u', Field::Unit2},
                                        {'d', Field::Discount}, {'p', Field::Price}};
        // An action is read by position: the first character picks the field, the second the kind
        // of input, and the rest from position 2 is the keyed value.
        for (const QString &a : actions.split(' ', Qt::SkipEmptyParts)) {
            const Field f = fields.value(a.at(0));
            if (a.at(1) == '=') {
                // The keypad: opens (or not), writes through, OK stores.
                if (!s.sale.keypadOpens(f)) continue;
                s.sale.setField(f, a.mid(2));
                s.sale.AddItem(s.sale.Code());
            } else {
                s.sale.step(f, a.at(1) == '+' ? 1 : -1);
            }
        }
        if (line.isEmpty()) {
            QVERIFY(Order::Ord.Stock.isEmpty());
        } else {
            QCOMPARE(Order::Ord.Stock.size(), 1);
            const StockTrans &t = Order::Ord.Stock.at(0);
            QCOMPARE(QStringList({NumberText(t.QTY), NumberText(t.Bonos), NumberText(t.QTY1), NumberText(t.Discount),
                                  NumberText(t.Price), NumberText(t.Total)})
                         .join('/'),
                     line);
            // The two agree here because a row scans its item only once. A second find would raise
            // the screen's total but not the line's Total.
            QCOMPARE(s.sale.TxtTotal(), NumberText(t.Total));
        }
        const EntryPanel &p = s.sale.panel();
        QCOMPARE(QStringList({p.TxtQtyZ, p.TxtBonus, p.TxtUnit2QTY2, p.txtDiscount, p.TxtPrice}).join('/'), panel);
    }

    // Serial grows with each new line and the list runs from the highest down, while LiNumber
    // follows the position from 1.
    void newestLineOnTop() {
        Screen s;
        s.sale.search("007");
        s.sale.search("7");
        s.sale.search("57");
        QCOMPARE(serials(), (QList<int>{2, 1, 0}));
        QCOMPARE(itemsInOrder(), (QList<double>{7, 2, 1}));
        // The argument is the item's code, not a row: row 1 holds item 2, yet item 1 is the one
        // that goes.
        s.sale.deleteLine(1);  // the line of Serial 0
        QCOMPARE(s.sale.Code(), 0.0);
        QCOMPARE(s.sale.panel().TxtQtyZ, QString("0"));
        s.sale.search("56");
        // The new line gets 3, one above the highest Serial left. Numbering by the count of lines
        // would give 2 again and make the order ambiguous.
        QCOMPARE(serials(), (QList<int>{3, 2, 1}));
        QCOMPARE(Order::Ord.Stock.at(0).ItemCode, 6.0);
        QList<int> numbers;
        for (const StockTrans &t : Order::Ord.Stock) numbers << t.LiNumber;
        QCOMPARE(numbers, (QList<int>{1, 2, 3}));
        QCOMPARE(s.sale.TxtTotal0(), QString("3"));
        // Deleting a line that is not the first renumbers the rest.
        s.sale.deleteLine(2);
        numbers.clear();
        for (const StockTrans &t : Order::Ord.Stock) numbers << t.LiNumber;
        QCOMPARE(numbers, (QList<int>{1, 2}));
        QCOMPARE(s.sale.TxtTotal(), QString("2"));
    }

    // The two totals use different rules: TxtTotal0 adds up QTY alone, without bonus or second
    // units, while the amount does include the second units.
    void quantityTotalCountsBaseUnitsOnly() {
        Screen s;
        s.sale.search("58");  // Box 4, price 2.5
        s.sale.step(Field::Qty, 1);
        s.sale.step(Field::Bonus, 1);
        for (int i = 0; i < 3; ++i) s.sale.step(Field::Unit2, 1);
        QCOMPARE(s.sale.TxtTotal0(), QString("2"));
        QCOMPARE(s.sale.TxtTotal(), QString("35"));  // (2 + 3 x 4) x 2.5
        s.sale.search("007");
        QCOMPARE(s.sale.TxtTotal0(), QString("3"));
        // 35 for the first item plus 12.34 for the second.
        QCOMPARE(s.sale.TxtTotal(), QString("47.34"));
    }

    void theCartKeepsOrReplacesTheOrder_data() {
        QTest::addColumn<bool>("orderSerial");
        QTest::addColumn<QList<double>>("items");
        QTest::newRow("OrderSerial 1: ascending") << true << QList<double>{1, 2, 7};
        QTest::newRow("otherwise newest first") << false << QList<double>{7, 2, 1};
    }
    // The cart editor works on the same list as the screen, so a sort in one is seen by the other.
    void theCartKeepsOrReplacesTheOrder() {
        QFETCH(bool, orderSerial);
        QFETCH(QList<double>, items);
        Screen s;
        for (const char *code : {"007", "7", "57"}) s.sale.search(code);
        s.sale.deactivate();
        CartSettings settings;
        settings.sortBySerial = orderSerial;
        CartEditor cart(Order::Ord.Stock);
        cart.activate(settings);
        QCOMPARE(itemsInOrder(), items);
        // Back on the screen the lines are newest first again.
        s.sale.FillCategoies();
        QCOMPARE(itemsInOrder(), (QList<double>{7, 2, 1}));
        QCOMPARE(s.sale.TxtTotal(), QString("16.34"));
    }

    // The lines survive leaving and coming back, but the selection doesn't. Until an item is found
    // again, the quantity key and the remark must not reach the old line.
    void activationSelectsNothing() {
        Screen s;
        s.sale.search("007");
        s.sale.deactivate();
        s.sale.FillCategoies();
        QCOMPARE(s.sale.Code(), 0.0);
        s.sale.step(Field::Qty, 1);
        QCOMPARE(s.line(1).QTY, 1.0);
        s.sale.setRemark("بارد");
        QVERIFY(s.line(1).Remarks.isEmpty());
        s.sale.search("007");
        s.sale.setRemark("بارد");
        QCOMPARE(s.line(1).Remarks, QString("بارد"));
        // The second find added the only extra unit; the step made without a selection left no
        // trace.
        QCOMPARE(s.line(1).QTY, 2.0);
    }
};

// The moc include below is needed because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TstVanSale)
#include "tst_vansale.moc"
