#include "PromotionFixture.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "entry/ItemEntry.h"
#include "promotions/LinePaths.h"
#include "promotions/PromotionRules.h"

#include <QtTest>
#include <cmath>

namespace {

using PromotionLines::Path;
const Path kA{1, 11, 0, 0, 0, 0};     // items 101 and 102: one path
const Path kElse{2, 21, 5, 5, 5, 5};  // item 201: shares no level with them
const Path kNear{1, 12, 0, 0, 0, 0};  // item 103: shares levels with 101, not its path

// What a pop-up found in the channel when it opened.
struct Opened {
    QString which;
    double GMaxB, GBons, OfferCode;
    int GCateg;
};

struct Recorder {
    QList<Opened> opened;
    QList<std::function<void()>> listeners;
    PromotionRules::Opener make(const QString &which) {
        return [this, which](QWidget *, std::function<void()> listener) {
            opened.append({which, Connection::GMaxB, Connection::GBons, Connection::OfferCode, Connection::GCateg});
            listeners.append(std::move(listener));
        };
    }
    PromotionRules::Openers openers() { return {make("bonus"), make("offer"), make("composite")}; }
};

using PromotionLines::line;

// The entry core of a list screen over the current document, with the rules of `kind`.
struct Entry {
    Recorder rec;
    PromotionRules rules;
    ItemEntry entry;
    explicit Entry(PromotionRules::Kind kind = PromotionRules::Kind::List, const QString &type = "O",
                   const QString &priceList = "3")
        : rules(kind, rec.openers()),
          entry(EntryOptions{4, kind == PromotionRules::Kind::List, &rules, [](const ItemEntry &, double) { return true; }}) {
        Order::Ord = OrderClass();
        Order::Ord.Hdr.Type = type;
        Order::Ord.Hdr.CustomerPL = priceList;
        Connection::GMaxB = Connection::GBons = Connection::OfferCode = NoValue;
        Connection::GCateg = 0;
    }
    // Selects an item and stores `qty` of it with `bonus`, as the keypad's OK does.
    void store(double code, const Path &p, double qty, double bonus = 0) {
        entry.Code = code;
        entry.P = p;
        // The panel as the tap leaves it: the item's line, if any, shows in it.
        entry.panel.txtName = QStringLiteral("item");
        entry.panel.TxtPrice = QStringLiteral("2");
        entry.panel.TxtEqiv = QStringLiteral("0");
        entry.FillItemInfo(code);
        entry.panel.TxtQtyZ = QString::number(qty);
        entry.panel.TxtBonus = QString::number(bonus);
        entry.AddItem(code);
    }
    const StockTrans &lineOf(double code) { return Order::Ord.Stock.at(Order::Ord.Stock.indexOfItem(code)); }
};

// The category fixture: a type 2 tier (5 % from 10 on category 11) and a type 1 scheme
// (1 free per 10 on category 1, free goods of category 900), both for price list "3".
void categorySchemes(PromotionFixture &db, bool bonus = true) {
    db.scheme("D1", "2", 0, {"3"});
    db.tier("D1", "11", 10, 5);
    if (!bonus) return;
    db.scheme("B1", "1", 900, {"3"});
    db.tier("B1", "1", 10, 1);
}

}  // namespace

Q_DECLARE_METATYPE(Path)

class TestPromotionRules : public QObject {
    Q_OBJECT

private slots:
    void itemTiers_data() {
        QTest::addColumn<QString>("table");   // scheme: type 3 / discount: type 4 / older: Bonses
        QTest::addColumn<QString>("tiers");   // Amount:Bonose, ...
        QTest::addColumn<QString>("stores");  // quantities stored one after another
        QTest::addColumn<QString>("shown");   // TxtBonus (txtDiscount for type 4) after the last
        for (const char *table : {"scheme", "older"}) {
            auto row = [&](const char *name, const char *tiers, const char *stores, const char *shown) {
                QTest::newRow(qPrintable(QString("%1: %2").arg(table, name))) << table << tiers << stores << shown;
            };
            row("9: below every tier, the field stays", "10:1,20:3", "9", "7");
            row("10", "10:1,20:3", "10", "1");
            row("19", "10:1,20:3", "19", "1");
            row("20", "10:1,20:3", "20", "3");
            row("25: 25/20x3 cut", "10:1,20:3", "25", "3");
            row("40", "10:1,20:3", "40", "6");
            row("the greatest Bonose wins, not the greatest bonus", "10:2,20:3", "20", "3");
            row("40 then 5 keeps 6", "10:1,20:3", "40,5", "6");
            row("Amount 0 gives 0", "0:2", "5", "0");
            row("0.6 per 0.2 is 3, binary noise aside", "0.2:1", "0.6", "3");
        }
        QTest::newRow("type 4: 5 % per 10 at 250 held at 100") << "discount" << "10:5" << "250" << "100";
        QTest::newRow("type 4: 5 % per 10 at 30") << "discount" << "10:5" << "30" << "15";
    }
    void itemTiers() {
        QFETCH(QString, table);
        QFETCH(QString, tiers);
        QFETCH(QString, stores);
        QFETCH(QString, shown);
        PromotionFixture db;
        const bool older = table == "older";
        if (!older) db.scheme("S1", table == "discount" ? "4" : "3", 101);
        for (const QString &t : tiers.split(',')) {
            const auto parts = t.split(':');
            if (older)
                db.olderTier("Bonses", "101", parts[0].toDouble(), parts[1].toDouble());
            else
                db.tier("S1", "", parts[0].toDouble(), parts[1].toDouble());
        }
        Entry e(older ? PromotionRules::Kind::Older : PromotionRules::Kind::List);
        EntryRuleContext ctx = e.entry.ruleContext();
        e.entry.panel.TxtBonus = e.entry.panel.txtDiscount = QStringLiteral("7");
        for (const QString &q : stores.split(',')) {
            e.entry.OpenBonus = false;
            e.rules.firstPass(ctx, 101, q.toDouble());
        }
        QCOMPARE(table == "discount" ? e.entry.panel.txtDiscount : e.entry.panel.TxtBonus, shown);
        if (!stores.contains(',')) QCOMPARE(e.entry.OpenBonus, shown != "7");
    }

    void itemRulesLeaveOtherItemsAndTheGridRunsOnlyThem() {
        PromotionFixture db;
        db.scheme("S1", "3", 101);
        db.tier("S1", "", 10, 1);
        categorySchemes(db);
        Entry other;
        other.store(102, kA, 10);  // scheme of item 101 only
        QCOMPARE(other.lineOf(102).Bonos, 0.0);
        Entry grid(PromotionRules::Kind::Grid);
        grid.store(101, kA, 20);
        QCOMPARE(grid.lineOf(101).Bonos, 2.0);
        QCOMPARE(grid.lineOf(101).Discount, 0.0);  // no category discount on the grid
        QVERIFY(grid.rec.opened.isEmpty());
    }

    void pathRelations_data() {
        QTest::addColumn<Path>("line");
        QTest::addColumn<Path>("item");
        QTest::addColumn<bool>("same");
        QTest::addColumn<bool>("shares");
        const Path rebuilt{1, 1, 1, 1, 1, 1};  // a line rebuilt from a stored document
        QTest::newRow("one path") << kA << kA << true << true;
        QTest::newRow("both leave levels empty") << Path{3, 31, 0, 0, 0, 0} << kA << false << true;
        QTest::newRow("only the sixth level equal") << Path{9, 9, 9, 9, 9, 4} << Path{8, 8, 8, 8, 8, 4} << false << true;
        QTest::newRow("equal values at other levels do not count") << Path{11, 1, 5, 5, 5, 5} << Path{1, 11, 0, 0, 0, 0}
                                                                   << false << false;
        QTest::newRow("rebuilt against a path holding 1") << rebuilt << kA << false << true;
        QTest::newRow("rebuilt against a path without 1") << rebuilt << kElse << false << false;
        QTest::newRow("rebuilt against all 1") << rebuilt << rebuilt << true << true;
    }
    void pathRelations() {
        QFETCH(Path, line);
        QFETCH(Path, item);
        QFETCH(bool, same);
        QFETCH(bool, shares);
        QCOMPARE(LinePaths::related(LinePaths::Relation::SamePath, line, item), same);
        QCOMPARE(LinePaths::related(LinePaths::Relation::SharesLevel, line, item), shares);
    }

    void categoryDiscountIsWrittenOnceTheLineExists() {
        PromotionFixture db;
        categorySchemes(db, false);
        Entry e;
        // First pass: no line of the path yet; second pass: the stored line gets 5 %.
        e.store(101, kA, 10);
        QCOMPARE(e.lineOf(101).Discount, 5.0);
        QCOMPARE(e.entry.panel.txtDiscount, QStringLiteral("5"));
        QCOMPARE(e.lineOf(101).Total, 19.0);
        QCOMPARE(e.entry.TxtTotal, QStringLiteral("19"));
        // Another item of the path reaches the tier with the first one's quantity: both lines.
        e.store(102, kA, 2);
        QCOMPARE(e.lineOf(102).Discount, 5.0);
        // Falling below every tier takes nothing back.
        e.store(101, kA, 1);
        e.store(102, kA, 1);
        QCOMPARE(e.lineOf(102).Discount, 5.0);
        // A line elsewhere is never touched.
        e.store(201, kElse, 30);
        QCOMPARE(e.lineOf(201).Discount, 0.0);
    }

    void categoryDiscountAbove100IsHeldAt100() {
        PromotionFixture db;
        db.scheme("D1", "2", 0, {"3"});
        db.tier("D1", "1", 10, 250);
        Entry e;
        e.store(101, kA, 10);
        QCOMPARE(e.lineOf(101).Discount, 100.0);
        QCOMPARE(e.lineOf(101).Total, 0.0);
    }

    void categoryDiscountFailureZeroesItsLines() {
        PromotionFixture db;
        categorySchemes(db, false);
        Entry e;
        e.store(101, kA, 10);
        QCOMPARE(e.lineOf(101).Discount, 5.0);
        QVERIFY(db.run("DROP TABLE BonosePriceList"));
        e.entry.OpenBonus = false;
        auto ctx = e.entry.ruleContext();
        e.rules.CheckBonsesCategDiscount(ctx, 101, 10);
        QCOMPARE(e.lineOf(101).Discount, 0.0);
        QCOMPARE(e.entry.panel.txtDiscount, QStringLiteral("0"));
    }

    void categoryBonusTakesBackTheExcessInLineOrder() {
        PromotionFixture db;
        categorySchemes(db);
        Entry e;
        Order::Ord.Stock.append(line(101, kA, 5, 1));
        Order::Ord.Stock.append(line(102, kA, 5, 5));
        Order::Ord.Stock.append(line(201, kElse, 5, 4));  // shares no level: passed over
        Order::Ord.Stock.append(line(104, kA, 0, 2));     // after the walk ended: kept
        // 103 shares level 1: 20 + 5 + 5 = 30 gives 3 free; 8 are given, an excess of 5.
        auto ctx = e.entry.ruleContext();
        e.entry.P = kNear;
        e.rules.CheckBonsesCateg(ctx, 103, 20);
        QCOMPARE(e.lineOf(101).Bonos, 0.0);
        QCOMPARE(e.lineOf(102).Bonos, 1.0);
        QCOMPARE(e.lineOf(201).Bonos, 4.0);
        QCOMPARE(e.lineOf(104).Bonos, 2.0);
        QVERIFY(e.rec.opened.isEmpty());
        QCOMPARE(Connection::GCateg, 900);
        QVERIFY(std::isnan(Connection::GBons));  // the take-back leaves the channel alone
    }

    void categoryBonusTakeBack_data() {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("firstAfter");
        QTest::addColumn<double>("secondAfter");
        // Entitlement 3 (30 counted).
        QTest::newRow("1 and 5, excess 3: 0 and 3") << 1.0 << 5.0 << 0.0 << 3.0;
        QTest::newRow("given equals the entitlement: nothing") << 1.0 << 2.0 << 1.0 << 2.0;
        QTest::newRow("half a unit over: nothing") << 1.5 << 2.0 << 1.5 << 2.0;
        QTest::newRow("the first line alone covers it") << 6.0 << 1.0 << 2.0 << 1.0;
    }
    void categoryBonusTakeBack() {
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(double, firstAfter);
        QFETCH(double, secondAfter);
        PromotionFixture db;
        categorySchemes(db);
        Entry e;
        Order::Ord.Stock.append(line(101, kA, 5, first));
        Order::Ord.Stock.append(line(102, kA, 5, second));
        auto ctx = e.entry.ruleContext();
        e.entry.P = kNear;
        e.rules.CheckBonsesCateg(ctx, 103, 20);
        QCOMPARE(e.lineOf(101).Bonos, firstAfter);
        QCOMPARE(e.lineOf(102).Bonos, secondAfter);
    }

    void categoryBonusOpensItsPopupOncePerStore() {
        PromotionFixture db;
        categorySchemes(db);
        Entry e;
        Order::Ord.Stock.append(line(101, kA, 5, 1));
        e.store(102, kA, 15);  // 20 counted: 2 free, 1 given
        QCOMPARE(e.rec.opened.size(), 1);  // none in the second pass
        const Opened o = e.rec.opened.first();
        QCOMPARE(o.which, QStringLiteral("bonus"));
        QCOMPARE(o.GMaxB, 2.0);
        QCOMPARE(o.GBons, 1.0);
        QCOMPARE(o.GCateg, 900);
        // The listener puts the channel back and refreshes the rows, once per call.
        QSignalSpy refreshed(&e.entry, &ItemEntry::popupClosed);
        e.rec.listeners.first()();
        QCOMPARE(Connection::GBons, 0.0);
        QCOMPARE(Connection::GMaxB, 0.0);
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(Connection::GCateg, 900);
    }

    void noCategoryRuleFor_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("priceList");
        QTest::newRow("a suggested order") << "B" << "3";
        QTest::newRow("another price list") << "O" << "0";
        QTest::newRow("no price list") << "O" << QString();
    }
    void noCategoryRuleFor() {
        QFETCH(QString, type);
        QFETCH(QString, priceList);
        PromotionFixture db;
        categorySchemes(db);
        db.scheme("S1", "3", 101);
        db.tier("S1", "", 10, 1);
        Entry e(PromotionRules::Kind::List, type, priceList);
        Order::Ord.Stock.append(line(102, kA, 5, 9));
        e.store(101, kA, 25);
        QVERIFY(e.rec.opened.isEmpty());
        QCOMPARE(e.lineOf(101).Discount, 0.0);
        QCOMPARE(e.lineOf(102).Bonos, 9.0);  // no take-back
        QCOMPARE(e.lineOf(101).Bonos, type == "B" ? 0.0 : 2.0);  // item schemes know no price list
    }

    void offerOpensWithTheTimesEarnedAndKeepsThemThroughPassTwo() {
        PromotionFixture db;
        categorySchemes(db, false);  // the discount tier applies in the second pass
        db.offer("7", 1, 10);
        db.offerLine("7", "11", 3);
        Entry e;
        e.store(101, kA, 20);
        QCOMPARE(e.rec.opened.size(), 1);
        QCOMPARE(e.rec.opened.first().which, QStringLiteral("offer"));
        QCOMPARE(e.rec.opened.first().GBons, 2.0);
        QCOMPARE(e.rec.opened.first().OfferCode, 7.0);
        // The discount tier is reached, but an open pop-up keeps it from writing, and it
        // leaves the channel alone: GBons is what the pop-up reads at every check.
        QCOMPARE(e.lineOf(101).Discount, 0.0);
        QCOMPARE(Connection::GBons, 2.0);
    }

    void offerOpens_data() {
        QTest::addColumn<double>("qtyPerTime");
        QTest::addColumn<double>("given");  // free goods already under category 11
        QTest::addColumn<bool>("opens");
        QTest::newRow("earned twice, 3 each, 5 given: opens") << 3.0 << 5.0 << true;
        QTest::newRow("earned twice, 3 each, 6 given: none") << 3.0 << 6.0 << false;
        QTest::newRow("QTY 0 never opens") << 0.0 << 0.0 << false;
    }
    void offerOpens() {
        QFETCH(double, qtyPerTime);
        QFETCH(double, given);
        QFETCH(bool, opens);
        PromotionFixture db;
        db.offer("7", 1, 10);
        db.offer("8", 1, 30);  // not reached: a higher threshold
        db.offerLine("7", "11", qtyPerTime);
        db.offerLine("8", "11", 100);
        Entry e;
        Order::Ord.Stock.append(line(102, kA, 0, given));
        e.store(101, kA, 20);
        QCOMPARE(e.rec.opened.size(), opens ? 1 : 0);
    }

    void olderChecks() {
        PromotionFixture db;
        db.olderTier("BonsesCategories", "1", 10, 1);
        categorySchemes(db);  // schemes are not the older checks' tables
        Entry e(PromotionRules::Kind::Older);
        Connection::GCateg = 55;  // the last category tap
        Order::Ord.Stock.append(line(102, kA, 5, 1));
        e.store(101, kA, 15);  // 20 counted: 2 free, 1 given
        QCOMPARE(e.rec.opened.size(), 1);  // one pass only
        QCOMPARE(e.rec.opened.first().which, QStringLiteral("bonus"));
        QCOMPARE(e.rec.opened.first().GMaxB, 2.0);
        QCOMPARE(e.rec.opened.first().GBons, 1.0);
        QCOMPARE(e.rec.opened.first().GCateg, 55);
        QCOMPARE(e.lineOf(101).Discount, 0.0);  // no discount rules
    }

    void olderCategoryBonusNeverTakesBack() {
        PromotionFixture db;
        db.olderTier("BonsesCategories", "1", 10, 1);
        Entry e(PromotionRules::Kind::Older);
        Connection::GBons = 4;
        Order::Ord.Stock.append(line(102, kA, 5, 5));
        e.store(101, kA, 25);  // 30 counted: 3 free, 5 given
        QVERIFY(e.rec.opened.isEmpty());
        QCOMPARE(e.lineOf(102).Bonos, 5.0);
        QCOMPARE(Connection::GBons, 0.0);  // a tier applied
    }

    void olderItemBonusStopsTheCategoryPopupAndTheOffer() {
        PromotionFixture db;
        db.olderTier("Bonses", "101", 10, 1);
        db.olderTier("BonsesCategories", "1", 10, 1);
        db.offer("7", 1, 10);
        db.offerLine("7", "11", 3);
        Entry e(PromotionRules::Kind::Older);
        Connection::GBons = 4;
        e.store(101, kA, 20);
        QVERIFY(e.rec.opened.isEmpty());
        QCOMPARE(e.lineOf(101).Bonos, 2.0);
        QCOMPARE(Connection::GBons, 0.0);
        QCOMPARE(Connection::OfferCode, 7.0);
    }

    void listRulesAreInstalled() {
        QCOMPARE(&EntryRules::installed(), static_cast<EntryRules *>(&PromotionRules::list()));
    }
};

QTEST_MAIN(TestPromotionRules)
#include "tst_promotionrules.moc"
