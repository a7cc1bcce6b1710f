/*
 * Checks how the texts of an entry panel become a line of the current document, with no database
 * involved. AddItem is the main path: it runs the first rule pass, stores, changes or removes the
 * line in Order::Ord, runs the second pass when a line was stored, and brings the list row and
 * TxtTotal up to date. The step buttons and the keypad's OK lead into the same path. Order::Ord is
 * shared static state, so a test creates its FreshDocument first, then adds prepared lines, then
 * builds an Entry around them. A recording set of rules shows which passes ran, and with what
 * values.
 */
#include "EntryFixture.h"
#include "core/Connection.h"
#include "core/Text.h"
#include "entry/CalculatorPad.h"
#include "entry/ItemEntry.h"
#include "entry/ItemRowModel.h"
#include "platform/Callout.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Records the passes; optionally writes a bonus in the first pass or opens a pop-up.
struct RecordingRules : EntryRules {
    // One text per pass, such as "first 101 3". Comparing the whole list checks the order and
    // number of the passes as well as their values.
    QStringList calls;
    QString bonusInFirstPass;
    bool popupInFirstPass = false;
    // -1 means the second pass never ran, which differs from a pass that saw 0 lines.
    int linesSeenInSecondPass = -1;
    void firstPass(EntryRuleContext &ctx, double code, double qty) override {
        // arg formats a double in its shortest general form, so 101.0 is recorded as 101 and the
        // expected texts need no decimals.
        calls << QStringLiteral("first %1 %2").arg(code).arg(qty);
        // The write goes to the panel of the entry under test, before AddItem takes the bonus into
        // the line.
        if (!bonusInFirstPass.isEmpty()) ctx.panel.TxtBonus = bonusInFirstPass;
        if (popupInFirstPass) {
            // The pop-up is opened and left open, so the pass returns at once and the caller
            // decides when it closes.
            auto *c = new Callout(ctx.TxtSearch);
            c->openAnchored();
        }
    }
    void secondPass(EntryRuleContext &ctx, double code, double qty) override {
        calls << QStringLiteral("second %1 %2").arg(code).arg(qty);
        // Taken during the pass, since the count after AddItem could not tell whether the line was
        // stored before or after it.
        linesSeenInSecondPass = ctx.lines.size();
    }
};

ItemRecord record(double code, const QString &name, double price) {
    ItemRecord r;
    r.ItemCode = code;
    r.ItemName = name;
    r.Price = price;
    return r;
}

// Total is left unset on purpose of the callers' checks: a line made here has no computed amount
// until the entry core works on it.
StockTrans line(double code, double qty, double price) {
    StockTrans t;
    t.ItemCode = code;
    t.ItemName = QStringLiteral("line");
    t.QTY = qty;
    t.Price = price;
    return t;
}

// The entry core over a list of three rows (101, 102, 201) with item 101 selected at row 0.
struct Entry {
    // rules and rows stand before entry because entry holds pointers to both: members are built in
    // this order and destroyed in reverse, so the pointers stay valid throughout.
    RecordingRules rules;
    ItemRowModel rows;
    ItemEntry entry;
    // decimals is the number of places kept for prices and amounts; 4 is used unless a test asks
    // for 2.
    explicit Entry(int decimals = 4)
        : entry(EntryOptions{decimals, true, &rules, {}}) {
        rows.setRows({record(101, "Orange juice", 2.5), record(102, "Apple juice", 4),
                      record(201, "Crisps", 3)});
        entry.setRows(&rows);
        // An Entry thus starts with a selected item, quantities of 0 and all rights. Tests change
        // the panel afterwards.
        select(101, "Orange juice", "2.5");
    }
    void select(double code, const QString &name, const QString &price) {
        entry.Code = code;
        // Both indexes point at row 0 whatever code is given, so the call fits only the item in
        // that row, here 101.
        entry.CurIndex = entry.CurrSelectIndex = 0;
        entry.panel.txtName = name;
        entry.panel.TxtPrice = price;
        entry.panel.TxtQtyZ = entry.panel.TxtBonus = entry.panel.txtDiscount = QStringLiteral("0");
        entry.panel.TxtEqiv = entry.panel.TxtUnit2QTY2 = QStringLiteral("0");
        // Everything is enabled at first, so a test about a right has to take it away explicitly.
        entry.panel.qtyEnabled = entry.panel.bonusEnabled = entry.panel.discountEnabled = true;
        entry.panel.priceEnabled = true;
        entry.AllowDiscount = true;
    }
};

}  // namespace

// The tests share no members. What could leak between them is static: the document, the hand-over
// values in Connection and the list of open callouts, so each test resets or closes what it uses.
class TestAddItem : public QObject {
    Q_OBJECT

private slots:
    void addItem_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("hasLine");     // a line of 101 (qty 1 at 2.5) is in the document
        QTest::addColumn<double>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("panel");  // qty, price, bonus, discount, eqiv, unit2
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("total");     // the line's Total, and TxtTotal
        QTest::addColumn<QString>("discount");  // the line's Discount
        QTest::addColumn<QStringList>("passes");
        // The passes get the code and the quantity from the panel, not the line's old quantity.
        const QStringList both{"first 101 3", "second 101 3"};
        // 3 at 2.5 is 7.5, and 1 box of 12 at 2.5 is 30. Together 37.5, less 10 % is 33.75.
        QTest::newRow("added") << "S" << false << 101.0 << "Orange juice"
                               << QStringList{"3", "2.5", "0", "10", "12", "1"} << 1 << "33.75" << "10" << both;
        // The total equals that of the new line although a quantity of 1 was there before, so the
        // panel's quantity replaces the old one and is not added to it.
        QTest::newRow("changed") << "S" << true << 101.0 << "Orange juice"
                                 << QStringList{"3", "2.5", "0", "10", "12", "1"} << 1 << "33.75" << "10" << both;
        // The three are quantity, bonus and second unit. A price of 2.5 and a discount of 5 do not
        // keep the line, and the second pass does not run after a removal.
        QTest::newRow("all three 0 removes") << "S" << true << 101.0 << "Orange juice"
                                             << QStringList{"0", "2.5", "0", "5", "12", "0"} << 0 << "" << ""
                                             << QStringList{"first 101 0"};
        QTest::newRow("all three 0, no line: nothing") << "S" << false << 101.0 << "Orange juice"
                                                       << QStringList{"0", "2.5", "0", "0", "0", "0"} << 0 << ""
                                                       << "" << QStringList{"first 101 0"};
        // 2 boxes of 12 at a price of 1 make 24, with a plain quantity of 0.
        QTest::newRow("second unit only stays") << "S" << true << 101.0 << "Orange juice"
                                                << QStringList{"0", "1", "0", "0", "12", "2"} << 1 << "24" << "0"
                                                << QStringList{"first 101 0", "second 101 0"};
        // Bonus pieces keep the line alive but cost nothing, hence a total of 0 for a bonus of 2.
        QTest::newRow("bonus only stays") << "S" << false << 101.0 << "Orange juice"
                                          << QStringList{"0", "1", "2", "0", "0", "0"} << 1 << "0" << "0"
                                          << QStringList{"first 101 0", "second 101 0"};
        // The second unit counts as 2 times 0 pieces, so only 1 at 5 is left in the total.
        QTest::newRow("Box 0: second unit adds nothing") << "S" << false << 101.0 << "Orange juice"
                                                         << QStringList{"1", "5", "0", "0", "0", "2"} << 1 << "5"
                                                         << "0" << QStringList{"first 101 1", "second 101 1"};
        // Further decimals are cut, not rounded; rounding to four places would give 8.025.
        QTest::newRow("8.02499 kept as 8.0249") << "S" << false << 101.0 << "Orange juice"
                                                << QStringList{"1", "8.02499", "0", "0", "0", "0"} << 1
                                                << "8.0249" << "0" << QStringList{"first 101 1", "second 101 1"};
        // 64 less 7 % is exactly 59.52, but a product in doubles can land a hair below it, and
        // cutting that to four places would show 59.5199.
        QTest::newRow("64 at 7 % is 59.52") << "S" << false << 101.0 << "Orange juice"
                                            << QStringList{"64", "1", "0", "7", "0", "0"} << 1 << "59.52" << "7"
                                            << QStringList{"first 101 64", "second 101 64"};
        // At 100 % the amount of 20 becomes 0 and not negative. The panel's discount text is
        // corrected as well, which the end of the test checks.
        QTest::newRow("discount 150 held at 100") << "S" << false << 101.0 << "Orange juice"
                                                  << QStringList{"2", "10", "0", "150", "0", "0"} << 1 << "0"
                                                  << "100" << QStringList{"first 101 2", "second 101 2"};
        // In a document of type B the line is stored and priced as usual, 3 at 2.5 being 7.5, but
        // the rules are not consulted, neither here nor on removal.
        QTest::newRow("suggested order: no pass") << "B" << false << 101.0 << "Orange juice"
                                                  << QStringList{"3", "2.5", "0", "0", "0", "0"} << 1 << "7.5"
                                                  << "0" << QStringList{};
        QTest::newRow("suggested order removal: no pass") << "B" << true << 101.0 << "Orange juice"
                                                          << QStringList{"0", "2.5", "0", "0", "0", "0"} << 0
                                                          << "" << "" << QStringList{};
        // Both passes run all the same, so their record alone does not prove that a line was
        // stored.
        QTest::newRow("no name adds no line") << "S" << false << 101.0 << ""
                                              << QStringList{"3", "2.5", "0", "0", "0", "0"} << 0 << "" << ""
                                              << both;
        // The line of 101 already there stays as it was, and only the first pass runs, with code
        // 0.
        QTest::newRow("code 0 stores nothing") << "S" << true << 0.0 << "Orange juice"
                                               << QStringList{"3", "2.5", "0", "0", "0", "0"} << 1 << "2.5" << "0"
                                               << QStringList{"first 0 3"};
    }
    void addItem() {
        QFETCH(QString, type);
        QFETCH(bool, hasLine);
        QFETCH(double, code);
        QFETCH(QString, name);
        QFETCH(QStringList, panel);
        QFETCH(int, lines);
        QFETCH(QString, total);
        QFETCH(QString, discount);
        QFETCH(QStringList, passes);
        // This resets the document, so the type and the prepared line have to be set after it.
        FreshDocument doc;
        Order::Ord.Hdr.Type = type;
        if (hasLine) Order::Ord.Stock.append(line(101, 1, 2.5));
        Entry e;
        e.entry.panel.txtName = name;
        auto &p = e.entry.panel;
        p.TxtQtyZ = panel[0], p.TxtPrice = panel[1], p.TxtBonus = panel[2];
        p.txtDiscount = panel[3], p.TxtEqiv = panel[4], p.TxtUnit2QTY2 = panel[5];
        e.entry.AddItem(code);
        QCOMPARE(e.rules.calls, passes);
        QCOMPARE(Order::Ord.Stock.size(), lines);
        if (lines == 1) {
            const StockTrans &t = Order::Ord.Stock.at(0);
            QCOMPARE(t.ItemCode, 101.0);
            // With code 0 the prepared line is not recomputed, so its Total does not hold 2.5 and
            // neither amount is compared.
            if (code != 0) {
                QCOMPARE(NumberText(t.Total), total);
                QCOMPARE(e.entry.TxtTotal, total);
            }
            QCOMPARE(NumberText(t.Discount), discount);
        } else {
            // The total may be untouched and empty, or 0 after a removal; both count as no amount.
            QCOMPARE(e.entry.TxtTotal.isEmpty() || e.entry.TxtTotal == QLatin1String("0"), true);
        }
        if (discount == QLatin1String("100")) QCOMPARE(p.txtDiscount, QStringLiteral("100"));
    }

    void newLineTakesThePanelAndThePath() {
        FreshDocument doc;
        Entry e;
        // The six path values go into the new line unchanged, the -1 and the 0 included.
        e.entry.P = {1, 11, 111, -1, -1, 0};
        auto &p = e.entry.panel;
        p.TxtQtyZ = "2", p.TxtSerial = "3", p.TxtExternalCode = "EXT", p.TxtItemRemarks = "بارد";
        e.entry.AddItem(101);
        QCOMPARE(Order::Ord.Stock.size(), 1);
        const StockTrans &t = Order::Ord.Stock.at(0);
        QCOMPARE(t.ItemName, QStringLiteral("Orange juice"));
        // The panel holds the serial as text; the line holds it as a number.
        QCOMPARE(t.Serial, 3);
        QCOMPARE(t.ExternalCode, QStringLiteral("EXT"));
        QCOMPARE(t.Remarks, QStringLiteral("بارد"));
        QCOMPARE(QList<double>({t.Parent1, t.Parent2, t.Parent3, t.Parent4, t.Parent5, t.Parent6}),
                 QList<double>({1, 11, 111, -1, -1, 0}));
        // The row shows the line.
        QCOMPARE(e.rows.shown(0).Qty, 2.0);
        // The row keeps the item's record and the values shown on screen apart, so the quantity
        // has to reach both.
        QCOMPARE(e.rows.record(0).Qty, 2.0);
    }

    void firstPassBonusIsStoredWithTheLine() {
        FreshDocument doc;
        Entry e;
        e.rules.bonusInFirstPass = "4";
        e.entry.panel.TxtQtyZ = "10";
        e.entry.AddItem(101);
        QCOMPARE(Order::Ord.Stock.at(0).Bonos, 4.0);
        // Were the line stored after the second pass, this would be 0.
        QCOMPARE(e.rules.linesSeenInSecondPass, 1);  // the second pass sees the stored line
    }

    void popupOfAPassDoesNotHoldUpTheLine() {
        FreshDocument doc;
        // The callout needs a widget to anchor to, so the test supplies a shown window with a
        // search box and hands the box to the entry.
        QWidget screen;
        auto *search = new QLineEdit(&screen);
        screen.show();
        Entry e;
        e.entry.TxtSearch = search;
        e.rules.popupInFirstPass = true;
        e.entry.panel.TxtQtyZ = "1";
        e.entry.AddItem(101);
        QCOMPARE(Order::Ord.Stock.size(), 1);
        // The pop-up is still open while the line is stored and both passes are recorded, so
        // AddItem did not wait for it to close.
        QCOMPARE(Callout::openCallouts().size(), 1);
        QCOMPARE(Callout::openCallouts().first()->anchor(), search);
        QCOMPARE(e.rules.calls.size(), 2);
        // Open callouts are listed statically, so one left here would be counted by whatever looks
        // at that list next.
        Callout::openCallouts().first()->closeWith();
    }

    void popupCloseResetsTheHandOverAndRefreshesTheRows() {
        FreshDocument doc;
        Entry e;
        // Values other than 0 are needed here, or the reset could not be seen.
        Connection::GBons = 3;
        Connection::GMaxB = 5;
        QSignalSpy refresh(&e.entry, &ItemEntry::popupClosed);
        auto ctx = e.entry.ruleContext();
        // The callback a rule would run after its pop-up closes is called by hand, so no callout
        // is needed. It must clear both values and emit popupClosed once.
        ctx.popupClosed();
        QCOMPARE(Connection::GBons, 0.0);
        QCOMPARE(Connection::GMaxB, 0.0);
        QCOMPARE(refresh.count(), 1);
    }

    void itemCodesComparedAsNumbers() {
        FreshDocument doc;
        StockTrans t = line(101.0, 1, 2.5);
        Order::Ord.Stock.append(t);
        Entry e;
        e.entry.panel.TxtQtyZ = "5";
        e.entry.AddItem(101);  // the line was made from a stored 101.0
        // A comparison of texts could hold 101.0 and 101 for different items and add a second
        // line. One line with a quantity of 5, not 6, shows that the match was found and its
        // quantity replaced.
        QCOMPARE(Order::Ord.Stock.size(), 1);
        QCOMPARE(Order::Ord.Stock.at(0).QTY, 5.0);
    }

    void twoDecimalsWhereAScreenKeepsTwo() {
        FreshDocument doc;
        // With 2 places a price of 0.333 is kept as 0.33, and 3 of them make 0.99.
        Entry e(2);
        e.entry.panel.TxtQtyZ = "3";
        e.entry.panel.TxtPrice = "0.333";
        e.entry.AddItem(101);
        QCOMPARE(NumberText(Order::Ord.Stock.at(0).Price), QStringLiteral("0.33"));
        QCOMPARE(NumberText(Order::Ord.Stock.at(0).Total), QStringLiteral("0.99"));
    }

    void documentTotalSumsTheLinesClean() {
        FreshDocument doc;
        // Three times 0.95 is 2.85, but the sum in doubles can fall just short of it, and cutting
        // that to four places would show 2.8499.
        for (double code : {1, 2, 3}) Order::Ord.Stock.append(line(code, 1, 0.95));
        StockTrans fromTotal = line(4, 0, 0);
        fromTotal.Total = 999;  // the total is computed from the fields, not from Total
        Order::Ord.Stock.append(fromTotal);
        Entry e;
        e.entry.Total();
        QCOMPARE(e.entry.TxtTotal, QStringLiteral("2.85"));
    }

    void plusMinus_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("delta");
        // The letters stand for price, bonus and discount. Quantity has none, as it can be stepped
        // without a right.
        QTest::addColumn<QString>("rights");  // letters of rights given: p b d
        QTest::addColumn<QString>("eqiv");
        QTest::addColumn<QString>("shown");
        // True when the step reached AddItem, even if the value itself did not change, as with a
        // minus at 0 or a discount already at 100.
        QTest::addColumn<bool>("stored");
        using F = ItemEntry::Field;
        // An empty text counts as 0, so the first plus gives 1.
        QTest::newRow("plus on an empty quantity") << "S" << int(F::Qty) << "" << 1 << "pbd" << "0" << "1" << true;
        QTest::newRow("minus at 0 stays 0") << "S" << int(F::Qty) << "0" << -1 << "pbd" << "0" << "0" << true;
        // 0.5 less 1 would be -0.5; the step stops at 0 instead.
        QTest::newRow("minus at 0.5 gives 0") << "S" << int(F::Qty) << "0.5" << -1 << "pbd" << "0" << "0" << true;
        QTest::newRow("plus on 2.5") << "S" << int(F::Qty) << "2.5" << 1 << "pbd" << "0" << "3.5" << true;
        // The shown text must be 1.1 without trailing digits of a binary fraction. The empty
        // rights also show that quantity needs none.
        QTest::newRow("plus on 0.1 without noise") << "S" << int(F::Qty) << "0.1" << 1 << "" << "0" << "1.1" << true;
        QTest::newRow("discount plus stops at 100") << "S" << int(F::Discount) << "100" << 1 << "pbd" << "0" << "100" << true;
        QTest::newRow("discount without the right") << "S" << int(F::Discount) << "5" << 1 << "pb" << "0" << "5" << false;
        QTest::newRow("price plus") << "S" << int(F::Price) << "2.5" << 1 << "pbd" << "0" << "3.5" << true;
        QTest::newRow("price without the right") << "S" << int(F::Price) << "2.5" << 1 << "bd" << "0" << "2.5" << false;
        QTest::newRow("bonus without the right") << "S" << int(F::Bonus) << "1" << 1 << "pd" << "0" << "1" << false;
        // All rights are given here, so the refusal comes from the document type, which closes the
        // bonus, price and discount groups.
        QTest::newRow("bonus in a suggested order") << "B" << int(F::Bonus) << "1" << 1 << "pbd" << "0" << "1" << false;
        QTest::newRow("price in a suggested order") << "B" << int(F::Price) << "1" << 1 << "pbd" << "0" << "1" << false;
        QTest::newRow("quantity in a suggested order") << "B" << int(F::Qty) << "1" << 1 << "pbd" << "0" << "2" << true;
        // The second unit depends on the pieces per box, not on a right: with 0 the step is
        // refused, with 12 it is taken.
        QTest::newRow("second unit without Box") << "S" << int(F::Unit2) << "0" << 1 << "pbd" << "0" << "0" << false;
        QTest::newRow("second unit with Box") << "S" << int(F::Unit2) << "0" << 1 << "pbd" << "12" << "1" << true;
        QTest::newRow("second unit minus stops at 0") << "S" << int(F::Unit2) << "0" << -1 << "pbd" << "12" << "0" << true;
    }
    void plusMinus() {
        QFETCH(QString, type);
        QFETCH(int, field);
        QFETCH(QString, start);
        QFETCH(int, delta);
        QFETCH(QString, rights);
        QFETCH(QString, eqiv);
        QFETCH(QString, shown);
        QFETCH(bool, stored);
        FreshDocument doc;
        Order::Ord.Hdr.Type = type;
        Entry e;
        auto &p = e.entry.panel;
        // The right and the enabled state of its field are set together, as the panel would have
        // them for such a user.
        e.entry.AllowPrices = p.priceEnabled = rights.contains('p');
        e.entry.AllowBonos = p.bonusGroupEnabled = p.bonusEnabled = rights.contains('b');
        e.entry.AllowDiscount = p.discountEnabled = rights.contains('d');
        if (type == QLatin1String("B")) p.bonusGroupEnabled = p.priceGroupEnabled = p.discountGroupEnabled = false;
        p.TxtEqiv = eqiv;
        p.unit2Enabled = PanelNumber(eqiv) > 0;
        p.TxtBonus = "1";  // a line stays even where the step lands on 0
        const auto f = ItemEntry::Field(field);
        // setField only writes the text. It runs no pass and stores no line, otherwise the refused
        // rows would show a record before the step.
        e.entry.setField(f, start);
        e.entry.step(f, delta);
        QCOMPARE(e.entry.field(f), shown);
        // Either trace counts as stored. An invoice leaves recorded passes, while type B runs
        // none, so there the new line is the only sign.
        QCOMPARE(e.rules.calls.isEmpty() && Order::Ord.Stock.isEmpty(), !stored);
        if (stored && type == QLatin1String("S")) QCOMPARE(Order::Ord.Stock.size(), 1);
    }

    void withoutASelectedItemTheControlsOnlyEmptyThePanel_data() {
        QTest::addColumn<int>("field");
        for (auto f : {ItemEntry::Field::Qty, ItemEntry::Field::Bonus, ItemEntry::Field::Discount,
                       ItemEntry::Field::Price})
            QTest::newRow(qPrintable(QString::number(int(f)))) << int(f);
    }
    void withoutASelectedItemTheControlsOnlyEmptyThePanel() {
        QFETCH(int, field);
        FreshDocument doc;
        Entry e;
        // Code 0 means no selection; the panel still holds the texts of the item before.
        e.entry.Code = 0;  // typing in the search box drops the selection
        e.entry.panel.TxtQtyZ = "4";
        const auto f = ItemEntry::Field(field);
        // The refusal has a side effect here: asking for the keypad empties the panel, name
        // included.
        QVERIFY(!e.entry.keypadOpens(f));
        QCOMPARE(e.entry.panel.TxtQtyZ, QString());
        QCOMPARE(e.entry.panel.txtName, QString());
        // The quantity is put back so that the step is seen to empty the panel by itself, and not
        // thanks to the call before.
        e.entry.panel.TxtQtyZ = "4";
        e.entry.step(f, 1);
        QCOMPARE(e.entry.panel.TxtQtyZ, QString());
        // A remark would normally belong to the selected item's line; without a selection it must
        // neither create one nor run a pass.
        e.entry.setRemark("x");
        QVERIFY(Order::Ord.Stock.isEmpty());
        QVERIFY(e.rules.calls.isEmpty());
    }

    void keypadOpens_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("eqiv");
        QTest::addColumn<bool>("outOfStock");
        QTest::addColumn<bool>("opens");
        using F = ItemEntry::Field;
        // Quantity opens with no rights at all; the row below refuses it with all rights, because
        // its field is disabled.
        QTest::newRow("quantity") << int(F::Qty) << "" << "0" << false << true;
        QTest::newRow("quantity out of stock") << int(F::Qty) << "pbd" << "0" << true << false;
        QTest::newRow("price with the right") << int(F::Price) << "p" << "0" << false << true;
        QTest::newRow("price without") << int(F::Price) << "bd" << "0" << false << false;
        QTest::newRow("bonus with the right") << int(F::Bonus) << "b" << "0" << false << true;
        QTest::newRow("bonus without") << int(F::Bonus) << "pd" << "0" << false << false;
        QTest::newRow("discount with the right") << int(F::Discount) << "d" << "0" << false << true;
        QTest::newRow("discount without") << int(F::Discount) << "pb" << "0" << false << false;
        QTest::newRow("second unit with Box") << int(F::Unit2) << "" << "6" << false << true;
        QTest::newRow("second unit without Box") << int(F::Unit2) << "pbd" << "0" << false << false;
    }
    void keypadOpens() {
        QFETCH(int, field);
        QFETCH(QString, rights);
        QFETCH(QString, eqiv);
        QFETCH(bool, outOfStock);
        QFETCH(bool, opens);
        FreshDocument doc;
        Entry e;
        auto &p = e.entry.panel;
        e.entry.AllowPrices = p.priceEnabled = rights.contains('p');
        e.entry.AllowBonos = p.bonusEnabled = rights.contains('b');
        e.entry.AllowDiscount = p.discountEnabled = rights.contains('d');
        p.TxtEqiv = eqiv;
        p.unit2Enabled = PanelNumber(eqiv) > 0;
        // Out of stock reaches the entry core only as a disabled quantity field, so that is how it
        // is set up here.
        if (outOfStock) p.qtyEnabled = false;
        QCOMPARE(e.entry.keypadOpens(ItemEntry::Field(field)), opens);
        // The name is the sign that the panel was not emptied. That happens only when no item is
        // selected, not when a field is closed.
        QCOMPARE(p.txtName, QStringLiteral("Orange juice"));  // a disabled field does not react at all
    }

    // Keys, then cancel: the field is put back and the line keeps what it held; OK stores.
    void keypadOnThePanel_data() {
        // The object name of the button that closes the pad.
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("lineQty");
        QTest::newRow("cancel") << "CmdCancel" << "2" << 2.0;
        QTest::newRow("ok") << "CmdOk" << "27" << 27.0;
    }
    void keypadOnThePanel() {
        QFETCH(QString, close);
        QFETCH(QString, field);
        QFETCH(double, lineQty);
        FreshDocument doc;
        Entry e;
        e.entry.panel.TxtQtyZ = "2";
        // A line with a quantity of 2 is stored first, so that cancel has something to leave
        // alone.
        e.entry.AddItem(101);
        QWidget screen;
        auto *anchor = new QPushButton(&screen);
        screen.show();
        QVERIFY(e.entry.keypadOpens(ItemEntry::Field::Qty));
        // The pad knows nothing of the entry: it gets one function to read the field, one to write
        // it at each key and one for OK. Only the last calls AddItem, so keys alone change the
        // panel but not the document.
        Callout *c = CalculatorPad::open(
            anchor, [&] { return e.entry.field(ItemEntry::Field::Qty); },
            [&](const QString &t) { e.entry.setField(ItemEntry::Field::Qty, t); },
            [&] { e.entry.AddItem(e.entry.Code); });
        // The digit is appended to the 2 already in the field, giving 27.
        c->findChild<QPushButton *>("Key7")->click();
        QCOMPARE(e.entry.panel.TxtQtyZ, QStringLiteral("27"));  // written through
        c->findChild<QPushButton *>(close)->click();
        QCOMPARE(e.entry.panel.TxtQtyZ, field);
        // After cancel the line holds 2 because AddItem was never called for 27, not because it
        // was restored.
        QCOMPARE(Order::Ord.Stock.at(0).QTY, lineQty);
    }

    // A Balance refusal on an invoice: the alert, the line's quantity, bonus and discount 0,
    // its second-unit quantity kept, the row and the total following.
    void balanceRefusal_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("balance");
        QTest::addColumn<bool>("refused");
        // The panel asks for 8 pieces and a bonus of 2 against a balance of 5.
        QTest::newRow("invoice below") << "S" << 5.0 << true;
        // With the box of 12 the panel comes to 22 pieces, yet 20 is enough, so the box is not
        // held against the balance.
        QTest::newRow("invoice enough") << "S" << 20.0 << false;
        // A balance of 0 sets no limit, so the line is stored in full.
        QTest::newRow("invoice balance 0") << "S" << 0.0 << false;
        QTest::newRow("order never") << "O" << 5.0 << false;
        QTest::newRow("return never") << "X" << 5.0 << false;
    }
    void balanceRefusal() {
        QFETCH(QString, type);
        QFETCH(double, balance);
        QFETCH(bool, refused);
        FreshDocument doc;
        Order::Ord.Hdr.Type = type;
        Entry e;
        // The record is copied, changed and written back together with the values already shown,
        // so only the balance differs from the other tests.
        ItemRecord r = e.rows.record(0);
        r.Balance = balance;
        e.rows.update(0, r, e.rows.shown(0));
        QSignalSpy alert(&e.entry, &ItemEntry::stockAlert);
        auto &p = e.entry.panel;
        p.TxtQtyZ = "8", p.TxtBonus = "2", p.txtDiscount = "5", p.TxtEqiv = "12", p.TxtUnit2QTY2 = "1";
        p.TxtItemRemarks = "ملاحظة";
        e.entry.AddItem(101);
        QCOMPARE(alert.count(), refused ? 1 : 0);
        QCOMPARE(Order::Ord.Stock.size(), 1);
        const StockTrans &t = Order::Ord.Stock.at(0);
        QCOMPARE(t.QTY, refused ? 0.0 : 8.0);
        QCOMPARE(t.Bonos, refused ? 0.0 : 2.0);
        QCOMPARE(t.Discount, refused ? 0.0 : 5.0);
        // The refusal clears quantity, bonus, discount and remark but not the box, which is why
        // the line stays in the document instead of being removed as empty.
        QCOMPARE(t.QTY1, 1.0);
        QCOMPARE(t.Remarks, refused ? QString() : QStringLiteral("ملاحظة"));
        QCOMPARE(e.rows.shown(0).Qty, refused ? 0.0 : 8.0);
        QCOMPARE(e.rows.shown(0).Unit2, 1.0);
        QCOMPARE(e.rows.shown(0).Discount, refused ? 0.0 : 5.0);
        // After a refusal the amount and the total are those of what stays: 1 box of 12 at 2.5.
        QCOMPARE(e.entry.TxtTotal, refused ? QStringLiteral("30") : NumberText(KeepDecimals((8 * 2.5 + 30) * 0.95, 4)));
        // The document has this one line, so its amount and the total must agree. When accepted, 8
        // at 2.5 is 20, plus 30 for the box, less 5 % is 47.5.
        QCOMPARE(NumberText(t.Total), e.entry.TxtTotal);
    }

    void emptiedLineShowsZerosKeepsItsPriceAndGoes() {
        FreshDocument doc;
        Entry e;
        e.entry.panel.TxtQtyZ = "3";
        e.entry.panel.txtDiscount = "5";
        e.entry.AddItem(101);
        QCOMPARE(e.rows.shown(0).Qty, 3.0);
        // The discount of 5 stays in the panel, which shows that it neither keeps the line nor
        // remains visible in the row.
        e.entry.panel.TxtQtyZ = "0";
        e.entry.AddItem(101);
        QVERIFY(Order::Ord.Stock.isEmpty());
        QCOMPARE(e.rows.shown(0).Qty, 0.0);
        QCOMPARE(e.rows.shown(0).Discount, 0.0);
        // Unlike quantity and discount, the price returns to the item's own and not to 0, as the
        // row still offers the item for sale.
        QCOMPARE(e.rows.shown(0).Price, 2.5);
        QCOMPARE(e.entry.TxtTotal, QStringLiteral("0"));
    }

    void updateDataTouchesShownRowsOnly() {
        FreshDocument doc;
        // The lines are there before the rows are built, and building them does not read the
        // document. The rows show 0 until UpdateData is called for them.
        Order::Ord.Stock.append(line(102, 2, 4));
        Order::Ord.Stock.append(line(201, 5, 3));
        Entry e;
        // The selected row lies inside the range updated next, so selectionRestored is expected
        // once, with this index.
        e.entry.CurrSelectIndex = 1;
        QSignalSpy restored(&e.entry, &ItemEntry::selectionRestored);
        e.entry.UpdateData(0, 1);  // rows 0 and 1 in view
        QCOMPARE(e.rows.shown(1).Qty, 2.0);
        QCOMPARE(e.rows.record(1).Qty, 2.0);
        QCOMPARE(e.rows.shown(2).Qty, 0.0);  // not in view: left for the update that shows it
        QCOMPARE(e.rows.shown(0).Qty, 0.0);  // no line: the zeros of the fill
        QCOMPARE(restored.count(), 1);
        QCOMPARE(restored.first().first().toInt(), 1);
        // Both ends of the range belong to it, so 2 to 2 updates that single row.
        e.entry.UpdateData(2, 2);
        QCOMPARE(e.rows.shown(2).Qty, 5.0);
    }
};

QTEST_MAIN(TestAddItem)
#include "tst_additem.moc"
