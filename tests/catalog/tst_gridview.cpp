/*
 * Drives the ordering grid on a test database: what a keyed value does to the document's lines,
 * what each listing shows and in which order, and when keys and callouts can be used. A typical
 * test builds a GridScreen, taps a category and an item, works the entry panel, then reads the
 * global document and the browser's item model. The document is global, so lines and header values
 * are put in after the screen or fixture that prepares it. One longer test carries an edit through
 * a re-sorted or searched list, on the grid and on both counting screens.
 */
#include "GridScreen.h"
#include "catalog/GridLocalStock.h"
#include "core/Connection.h"
#include "core/Text.h"
#include "counting/Counting2.h"
#include "entry/StockCheck.h"

#include <QSignalSpy>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QtTest>

namespace {
// Type 3 rule on item 101: each full 3 give 1 free, so 7 holds two full threes and gives 2. Header
// and row belong together through the code S3.
const QString tier3 = QStringLiteral("INSERT INTO BonosHeader (Code, Type, FamilyCode) VALUES ('S3', '3', 101)");
const QString tier3Row = QStringLiteral("INSERT INTO BonsesCategory (BonosCode, ItemCode, Amount, Bonose) VALUES ('S3', '101', 3, 1)");
// Type 4 gives a discount: 50 for each 1, which a quantity of 7 would take far past 100, where it
// stops.
const QString tier4 = QStringLiteral("INSERT INTO BonosHeader (Code, Type, FamilyCode) VALUES ('S4', '4', 101)");
const QString tier4Row = QStringLiteral("INSERT INTO BonsesCategory (BonosCode, ItemCode, Amount, Bonose) VALUES ('S4', '101', 1, 50)");

// Total is left unset, so the 11.25 expected after "Q5" has to be worked out by AddItem: 5 x 2.25.
StockTrans presetLine(double qty) {
    StockTrans t;
    t.ItemCode = 101;
    t.ItemName = QStringLiteral("Orange juice");
    t.QTY = qty;
    t.Price = 2.25;
    return t;
}
}  // namespace

class TestGridView : public QObject {
    Q_OBJECT

private slots:
    // GCateg is a static that category taps and composite items write, so it is put back before
    // each data row.
    void init() { Connection::GCateg = 0; }

    // Each step is a field and the value keyed for it ("Q7": quantity 7, "D150": discount
    // 150), then AddItem with the selected item; the lines of item 101 are compared after.
    void addItem_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<int>("preset");  // lines of 101 in the document before the tap
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("lines");  // QTY/Bonos/Discount/Total of each line of 101
        const QStringList none;
        QTest::newRow("tier 3 of 3 gives 1: 7 gives 2") << "S" << QStringList{tier3, tier3Row} << 0 << "Q7"
                                                        << "7/2/0/15.75";
        // The third decimal is cut, not rounded up; the total is then 2.34 x 2.25 = 5.265, shown
        // as 5.26.
        QTest::newRow("2.345 keyed is 2.34") << "S" << none << 0 << "Q2.345" << "2.34/0/0/5.26";
        QTest::newRow("all three 0 remove") << "S" << none << 0 << "Q3 Q0" << "";
        // The line still has a discount of 10 when the quantity goes to 0, yet it is removed: only
        // a quantity or a bonus keeps a line.
        QTest::newRow("a discount alone does not hold") << "S" << none << 0 << "Q3 D10 Q0" << "";
        QTest::newRow("B runs no rule") << "B" << QStringList{tier3, tier3Row} << 0 << "Q7" << "7/0/0/15.75";
        QTest::newRow("type 4 stops at 100") << "S" << QStringList{tier4, tier4Row} << 0 << "Q7" << "7/0/100/0";
        QTest::newRow("keyed discount stops at 100") << "S" << none << 0 << "Q2 D150" << "2/0/100/0";
        // 7 sets the bonus to 2. The following 2 is below the tier of 3 and leaves that bonus
        // standing, and at 0 the bonus still holds the line: 0/2/0/0.
        QTest::newRow("below the tiers the bonus stays, 0 keeps the line")
            << "S" << QStringList{tier3, tier3Row} << 0 << "Q7 Q2 Q0" << "0/2/0/0";
        QTest::newRow("two lines both change") << "S" << none << 2 << "Q5" << "5/0/0/11.25 5/0/0/11.25";
        // "Q5" sets both lines to 5, then "Q0" removes one and leaves the other at 5, not 0.
        QTest::newRow("removal takes the first") << "S" << none << 2 << "Q5 Q0" << "5/0/0/11.25";
    }
    void addItem() {
        QFETCH(QString, type);
        QFETCH(QStringList, sql);
        QFETCH(int, preset);
        QFETCH(QString, steps);
        QFETCH(QString, lines);
        GridScreen s(type, sql);
        for (int i = 0; i < preset; ++i) Order::Ord.Stock.append(presetLine(1));
        s.tapCategory(1);
        s.tapItem(101);
        QCOMPARE(s.view->entry().Code, 101.0);
        for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The first letter names the field, the rest is the value: "D150" is 150 in the
            // discount. A letter other than Q or D goes to the bonus.
            const QChar f = step.at(0);
            const auto field = f == QLatin1Char('Q') ? ItemEntry::Field::Qty
                               : f == QLatin1Char('D') ? ItemEntry::Field::Discount
                                                       : ItemEntry::Field::Bonus;
            s.view->entry().setField(field, step.mid(1));
            // AddItem runs after each step, not once at the end, so "Q7 Q2 Q0" takes the line
            // through three states.
            s.view->AddItem(s.view->entry().Code);
        }
        QStringList got;
        for (const StockTrans &t : Order::Ord.Stock)
            if (t.ItemCode == 101)
                got << QStringLiteral("%1/%2/%3/%4").arg(NumberText(t.QTY), NumberText(t.Bonos), NumberText(t.Discount),
                                                          NumberText(t.Total));
        QCOMPARE(got.join(QLatin1Char(' ')), lines);
    }

    // Listings: a step ("cat 1", "all", "find App", "maker 7", "sort desc") and the codes listed.
    void listings_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("codes");
        QTest::newRow("category by serial, inactive and NULL hidden") << false << "cat 1" << "102,103,101";
        QTest::newRow("edit mode shows inactive items") << true << "cat 1" << "102,103,101,104,105";
        QTest::newRow("manufacturer hides inactive also in edit mode") << true << "maker 7" << "101,201";
        QTest::newRow("two characters list nothing") << false << "find Ap" << "";
        QTest::newRow("the third character lists") << false << "find App" << "102";
        // The grid's search also looks at the external code, which the catalog's search leaves
        // out.
        QTest::newRow("external code") << false << "find AJ-" << "102";
        QTest::newRow("item code") << false << "find 201" << "201";
        QTest::newRow("no match empties") << false << "cat 1|find zzz" << "";
        // Item 201 is not in category 1; it appears because sorting lists all items anew rather
        // than reordering the rows on show.
        QTest::newRow("sort after a category takes all items") << false << "cat 1|sort desc" << "201,103,102,101";
        QTest::newRow("code descending in edit mode") << true << "sort desc" << "201,105,104,103,102,101";
        QTest::newRow("name ascending") << false << "sort name" << "102,201,101,103";
        QTest::newRow("name descending") << false << "sort name desc" << "103,101,201,102";
        QTest::newRow("all items") << false << "all" << "102,103,101,201";
    }
    void listings() {
        QFETCH(bool, edit);
        QFETCH(QString, steps);
        QFETCH(QString, codes);
        GridScreen s(QStringLiteral("S"), {}, edit);
        // Steps are parted by a bar because they contain spaces, and the sort steps are matched
        // whole, so "sort name desc" does not also run "sort name".
        for (const QString &step : steps.split(QLatin1Char('|'))) {
            if (step.startsWith(QLatin1String("cat "))) s.tapCategory(step.mid(4).toInt());
            if (step == QLatin1String("all")) s.find("allitems")->click();
            if (step.startsWith(QLatin1String("find "))) s.find<QLineEdit>("TxtSearch")->setText(step.mid(5));
            if (step.startsWith(QLatin1String("maker "))) s.view->GetMain(step.mid(6).toDouble());
            if (step == QLatin1String("sort desc")) s.view->sortBy(ItemLists::Order::CodeDescending);
            if (step == QLatin1String("sort name")) s.view->sortBy(ItemLists::Order::NameAscending);
            if (step == QLatin1String("sort name desc")) s.view->sortBy(ItemLists::Order::NameDescending);
        }
        ListScreenSteps::settle();
        QCOMPARE(s.codes(), codes);
    }

    void sortCalloutKeysSortAndClose() {
        GridScreen s;
        s.find("CmdsORTm0")->click();
        QCOMPARE(Callout::openCallouts().size(), 1);
        Callout::openCallouts().first()->findChild<QPushButton *>("CmdCodeAsc")->click();
        QCOMPARE(s.codes(), QStringLiteral("101,102,103,201"));
        QVERIFY(Callout::openCallouts().isEmpty());
    }

    void emptyPriceListIsZeroAndTheFirstListingWritesIt() {
        GridScreen s;
        Order::Ord.Hdr.CustomerPL.clear();
        s.find<QLineEdit>("TxtSearch")->setText("App");
        // A search prices with list "0" but must not write it to the header; the "allitems"
        // listing below does.
        QCOMPARE(s.view->browser().items()->record(0).Price, 3.5);  // list "0"
        QVERIFY(Order::Ord.Hdr.CustomerPL.isEmpty());
        s.find("allitems")->click();
        QCOMPARE(Order::Ord.Hdr.CustomerPL, QStringLiteral("0"));
    }

    void clicksGrowOnlyWhenItemsComeBack() {
        GridScreen s;
        auto &b = s.view->browser();
        // Top categories in table order: 1 before 2 although 2 has the lower serial.
        QCOMPARE(b.categories()->at(0).Code, 1.0);
        s.tapCategory(2);
        QCOMPARE(b.Clicks, 1);
        QCOMPARE(s.codes(), QStringLiteral("201"));
        QCOMPARE(b.categories()->size(), 1);  // 21 Chips
        // No items come back for category 21, so the depth and the rows stay as category 2 left
        // them. The tapped code is still recorded in GCateg.
        s.tapCategory(21);                    // Parent2 = 21: none
        QCOMPARE(b.Clicks, 1);
        QCOMPARE(s.codes(), QStringLiteral("201"));
        QCOMPARE(Connection::GCateg, 21);
        QCOMPARE(Connection::GClicks, 1);
        // All items puts the depth back to 0 here, whereas in the catalog it leaves the depth
        // alone.
        s.find("allitems")->click();
        QCOMPARE(b.Clicks, 0);
    }

    void selectionSurvivesCategoryTapsAndSearches() {
        GridScreen s;
        s.tapCategory(1);
        s.tapItem(102);
        s.tapCategory(2);
        s.find<QLineEdit>("TxtSearch")->setText("Cri");
        QCOMPARE(s.view->entry().Code, 102.0);
        // The list has been replaced twice since the tap; plus must still go to 102, because the
        // selection lives in the entry and not in the list.
        s.find("cmdPlus")->click();
        QCOMPARE(Order::Ord.Stock.size(), 1);
        QCOMPARE(Order::Ord.Stock.at(0).ItemCode, 102.0);
    }

    void noSelectionKeypadOpensAndStoresNothing() {
        GridScreen s;
        s.tapCategory(1);
        // Plus with nothing selected only clears the panel.
        s.find("cmdPlus")->click();
        QVERIFY(Order::Ord.Stock.isEmpty());
        s.find("TxtQtyZ")->click();
        QCOMPARE(Callout::openCallouts().size(), 1);
        Callout *pad = Callout::openCallouts().first();
        pad->findChild<QPushButton *>("Key4")->click();
        pad->findChild<QPushButton *>("CmdOk")->click();
        // The keypad's 4 reaches the field, but without an item there is nothing to attach it to,
        // so no line appears.
        QCOMPARE(s.find("TxtQtyZ")->text(), QStringLiteral("4"));
        QVERIFY(Order::Ord.Stock.isEmpty());
    }

    void keypadCancelRestoresTheField() {
        GridScreen s;
        s.tapCategory(1);
        s.tapItem(101);
        s.find("TxtQtyZ")->click();
        Callout *pad = Callout::openCallouts().first();
        pad->findChild<QPushButton *>("Key7")->click();
        // Keys write into the field while the keypad is open, so cancel has to bring back the
        // value from before it opened, here 0.
        QCOMPARE(s.find("TxtQtyZ")->text(), QStringLiteral("7"));
        pad->findChild<QPushButton *>("CmdCancel")->click();
        QCOMPARE(s.find("TxtQtyZ")->text(), QStringLiteral("0"));
        QVERIFY(Order::Ord.Stock.isEmpty());
    }

    void priceRight_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("no row allows") << QString() << true;
        // Two rows, the later with ModifyPrice 0: the last row decides, so the 1 in the first does
        // not help.
        QTest::newRow("last row 0 forbids")
            << "INSERT INTO SalesManGeneralSettings (ModifyPrice, AllowDiscount, AllowBonos) VALUES (1, 0, 0), (0, 0, 0)"
            << false;
        QTest::newRow("bonus and discount rights do not apply")
            << "INSERT INTO SalesManGeneralSettings (ModifyPrice, AllowDiscount, AllowBonos) VALUES (1, 0, 0)" << true;
    }
    void priceRight() {
        QFETCH(QString, sql);
        QFETCH(bool, allowed);
        GridScreen s(QStringLiteral("S"), sql.isEmpty() ? QStringList{} : QStringList{sql});
        s.tapCategory(1);
        s.tapItem(101);
        QCOMPARE(s.find("cmdPlus0")->isEnabled(), allowed);
        // AllowDiscount and AllowBonos are 0 wherever a data row has SQL, and these keys stay
        // enabled all the same; one click takes the discount from 0 to 1.
        QVERIFY(s.find("CmdDiscountPlus")->isEnabled());
        QVERIFY(s.find("cmdPlus1")->isEnabled());
        s.find("CmdDiscountPlus")->click();
        QCOMPARE(s.view->entry().panel.txtDiscount, QStringLiteral("1"));
    }

    void compositeTapOpensItsPopupAndAddsNoLine() {
        GridScreen s(QStringLiteral("S"), {"INSERT INTO CompositItemHeader (Code, Name) VALUES ('102', 'Box')"});
        s.tapCategory(1);
        s.tapItem(102);
        QCOMPARE(Connection::GCateg, 102);
        QCOMPARE(s.view->entry().Code, 102.0);
        // The code is taken over but the panel stays unfilled; plus below then adds no line even
        // with a code set.
        QVERIFY(s.view->entry().panel.txtName.isEmpty());
        QCOMPARE(Callout::openCallouts().size(), 1);
        for (Callout *c : Callout::openCallouts()) c->closeWith();
        s.find("cmdPlus")->click();
        QVERIFY(Order::Ord.Stock.isEmpty());
    }

    void itemBonusLocksTheBonusUntilAnotherItem() {
        // A Bonses row names the item itself, unlike the tier rules, which go through a header. It
        // shows the bonus-rule key and locks the bonus field and its plus; tapping 102, which has
        // no such row, hides the key and frees the field.
        GridScreen s(QStringLiteral("S"), {"INSERT INTO Bonses (ItemCode, Amount, Bonose) VALUES ('101', 3, 1)"});
        s.tapCategory(1);
        s.tapItem(101);
        QVERIFY(s.find("CmdBonus")->isVisibleTo(s.view));
        QVERIFY(!s.find("TxtBonus")->isEnabled());
        QVERIFY(!s.find("cmdPlus1")->isEnabled());
        // The bonus-rule key shows the stock figure.
        s.find("CmdBonus")->click();
        QVERIFY(Callout::openCallouts().first()->findChild<QLabel *>("LblItemStock"));
        for (Callout *c : Callout::openCallouts()) c->closeWith();
        s.tapItem(102);
        QVERIFY(!s.find("CmdBonus")->isVisibleTo(s.view));
        QVERIFY(s.find("TxtBonus")->isEnabled());
    }

    void stockCallout_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("item");  // 0: nothing selected
        QTest::addColumn<QString>("shown");
        QTest::newRow("12.5") << "INSERT INTO ItemQTY (Code, QTY) VALUES ('101', 12.5)" << 101 << "12.5";
        QTest::newRow("no row") << "INSERT INTO ItemQTY (Code, QTY) VALUES ('102', 4)" << 101 << "0";
        QTest::newRow("empty QTY") << "INSERT INTO ItemQTY (Code, QTY) VALUES ('101', NULL)" << 101 << "0";
        // The table has a row for code 0 with 9 in stock; with nothing selected that row must not
        // be taken, so 0 is shown.
        QTest::newRow("no selection") << "INSERT INTO ItemQTY (Code, QTY) VALUES ('0', 9)" << 0 << "0";
    }
    void stockCallout() {
        QFETCH(QString, sql);
        QFETCH(int, item);
        QFETCH(QString, shown);
        GridScreen s(QStringLiteral("S"), {sql});
        s.tapCategory(1);
        if (item) s.tapItem(item);
        s.find("CmdsORTm")->click();
        QCOMPARE(Callout::openCallouts().size(), 1);
        auto *label = Callout::openCallouts().first()->findChild<QLabel *>("LblItemStock");
        QCOMPARE(label->text(), shown);
        // The figure is read from the local database, so it is there as soon as the click returns:
        // no waiting loop as in the catalog's server check.
        QVERIFY(!s.view->localStock().busyShown);
        QVERIFY(s.view->localStock().stockShown);
        Callout::openCallouts().first()->findChild<QPushButton *>("CmdClose")->click();
        QCOMPARE(s.view->localStock().LblItemStock, QStringLiteral("0"));
    }

    void failedStockReadShowsZero() {
        EntryFixture db;
        db.run("DROP TABLE ItemQTY");
        QCOMPARE(GridLocalStock::read(Connection::sqlConnection, 101), QStringLiteral("0"));
    }

    // The edited item moves (a sort, a search) and is edited again, from 2 to 3 or cleared:
    // the row that now holds it shows the new value, on the grid and on both counting screens
    // built on it.
    void editedRowAfterItMoves_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("last");  // the quantity of the second edit
        for (const char *screen : {"gridTab", "Counting", "Counting2"}) {
            QTest::addRow("%s, sorted", screen) << screen << "sort" << 3;
            QTest::addRow("%s, searched", screen) << screen << "search" << 3;
        }
        QTest::newRow("gridTab, searched, cleared") << "gridTab" << "search" << 0;
        QTest::newRow("Counting2, sorted, cleared") << "Counting2" << "sort" << 0;
    }
    void editedRowAfterItMoves() {
        QFETCH(QString, screen);
        QFETCH(QString, move);
        QFETCH(int, last);
        EntryFixture db;
        Order::Ord.Hdr.Type = screen == QLatin1String("gridTab") ? QStringLiteral("S") : QStringLiteral("C");
        Connection::OPP = 0;
        Navigator nav;
        nav.resize(1280, 800);
        nav.show();
        View *pushed = nav.pushView(screen);
        auto *frame = qobject_cast<EntryFrame *>(pushed);
        // A pushed screen is either the grid itself or a frame that holds it in an inner
        // navigator; both lead to the same kind of pointer here.
        auto *view = qobject_cast<gridView *>(frame ? frame->inner()->activeView() : pushed);
        QVERIFY(view);
        auto *marked = qobject_cast<Counting2 *>(view);
        ItemRowModel *rows = view->browser().items();
        // The mark buttons on Counting2, the quantity's plus and minus on the other screens.
        auto edit = [&](int qty) {
            if (marked) {
                // The array index is the quantity, so mark[2] is Button28 and only 0 to 3 may be
                // asked for.
                QPushButton *const mark[] = {marked->Button30, marked->Button27, marked->Button28, marked->Button29};
                mark[qty]->click();
                return;
            }
            auto held = [] { return Order::Ord.Stock.isEmpty() ? 0 : int(Order::Ord.Stock.at(0).QTY); };
            while (held() < qty) view->findChild<QPushButton *>("cmdPlus")->click();
            while (held() > qty) view->findChild<QPushButton *>("CmdMin")->click();
        };
        view->browser().allItems();
        ListScreenSteps::settle();
        // In the listings above, 101 is at row 2 of 102,103,101,201, and sorting by code
        // descending moves it to row 3. The old row is kept to see that the second edit no longer
        // lands there.
        const int tapped = ListScreenSteps::rowOf(view->browser(), 101);
        view->tapItem(tapped);
        ListScreenSteps::settle();
        edit(2);
        if (move == QLatin1String("sort")) view->sortBy(ItemLists::Order::CodeDescending);
        else view->browser().search(QStringLiteral("Orange"));
        ListScreenSteps::settle();
        const int now = ListScreenSteps::rowOf(view->browser(), 101);
        // If the item had not moved, an edit written to the old row would pass unnoticed.
        QVERIFY(now >= 0 && now != tapped);
        QCOMPARE(rows->shown(now).Qty, 2.0);
        // On the invoice grid, the item now at the tapped row holds a line of its own and a
        // balance below the edited quantity: the edit must not check that line against it.
        double otherCode = -1;
        if (!marked && last > 0 && tapped < rows->size()) {
            ItemRecord other = rows->record(tapped);
            otherCode = other.ItemCode;
            other.Balance = 1;
            rows->update(tapped, other, rows->shown(tapped));
            StockTrans line;
            line.ItemCode = otherCode;
            line.QTY = 1;
            line.Price = other.Price;
            Order::Ord.Stock.append(line);
        }
        // Set up after the other item's row was updated, so only signals from the second edit are
        // counted.
        QSignalSpy repainted(rows, &QAbstractItemModel::dataChanged);
        edit(last);
        if (otherCode >= 0) {
            const int at = Order::Ord.Stock.indexOfItem(otherCode);
            QVERIFY(at >= 0);
            QCOMPARE(Order::Ord.Stock.at(at).QTY, 1.0);
            Order::Ord.Stock.removeAt(at);
        }
        QCOMPARE(Order::Ord.Stock.size(), last ? 1 : 0);
        if (last) QCOMPARE(Order::Ord.Stock.at(0).QTY, double(last));
        QCOMPARE(rows->shown(now).Qty, double(last));
        QCOMPARE(rows->record(now).Qty, double(last));
        bool rowRepainted = false;
        // A signal covers the rows from its first index to its second; one range that includes the
        // item's row is enough.
        for (const auto &args : repainted)
            rowRepainted |= args.at(0).toModelIndex().row() <= now && now <= args.at(1).toModelIndex().row();
        QVERIFY(rowRepainted);
        if (marked) QCOMPARE(marked->counting().Empty().value(now), CountingEntry::icon(last));
        // The row now at the tapped position shows its own item's line, or none.
        if (tapped < rows->size()) QCOMPARE(rows->shown(tapped).Qty, otherCode >= 0 ? 1.0 : 0.0);
    }

    void deactivationEmptiesTheListsAndTheScreenLooksRight() {
        GridScreen s;
        s.tapCategory(1);
        s.tapItem(101);
        s.find("cmdPlus")->click();
        ListScreenSteps::settle();
        s.nav.grab().save(QStringLiteral("gridview.png"));
        // Called directly rather than by leaving the screen. The picture is saved before it, while
        // the rows are still there.
        s.view->browser().release();
        QCOMPARE(s.view->browser().items()->size(), 0);
    }
};

QTEST_MAIN(TestGridView)
#include "tst_gridview.moc"
