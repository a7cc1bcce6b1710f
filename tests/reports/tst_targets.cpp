/*
 * Checks the monthly target reports against a small hand-filled month, March 2026, in which the
 * expected figures can be worked out on paper. A test makes its own ReportDb, fills it, and then
 * runs the report on Connection::sqlConnection, so the rows must be in place before the call.
 * Results are flattened to text joined with bars and compared as whole rows. The screen test
 * differs: it works through the global Order::Ord and today's month instead of a fixed date.
 */
#include "ReportFixture.h"
#include "core/Order.h"
#include "core/Text.h"
#include "reports/ExpectedTargetRows.h"
#include "reports/MonthTargets.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"
#include "reports/ExpectedTarget.h"
#include "reports/ReportGrid.h"

#include <QPushButton>

#include <QTimeZone>

namespace {

// Hour and minute have one digit each, so the daily target label shows that it does not pad: 9:5.
const QDateTime March5(QDate(2026, 3, 5), QTime(9, 5));
// 00:30 on 1 March three hours east of UTC: still February on the UTC clock.
const QDateTime EarlyFirst(QDate(2026, 3, 1), QTime(0, 30), QTimeZone(3 * 3600));

using Line = QList<double>;  // ItemCode, QTY, Bonos

// Item 1 is the fully worked case. Item 2 has a target but nothing achieved, item 3 is past its
// target, and item 4 has no Item row. The function must stay void, since QVERIFY leaves it with a
// plain return.
void fillTargets(ReportDb &f) {
    QVERIFY(f.exec("INSERT INTO Item (ItemCode, ItemName) VALUES (1, 'Item1'), (2, 'Item2'), (3, 'Item3')"));
    // February's 999 would show up in the March figures if a query dropped its month condition.
    QVERIFY(f.exec("INSERT INTO SalesManItemTargetS (ItemCode, TargetAmount, Mnth) VALUES "
                   "('1', 100, 3), ('2', 50, 3), ('3', 10, 3), ('4', 10, 3), ('1', 999, 2)"));
    QVERIFY(f.exec("INSERT INTO NewSalesManTarget (ItemCode, QTY, Mnth) VALUES "
                   "('1', '30', 3), ('3', '12', 3), ('4', '1', 3)"));
    QVERIFY(f.exec("INSERT INTO MonthDays (Mnth, Days) VALUES ('03', '26'), ('2', '28')"));
    // This month's stored orders of item 1: 7 + bonus 5 here, 5 + bonus 3 on the report day.
    f.header(100, "O", "7", "2026-03-02");
    f.line(100, "O", 1, {7, 1, 0, 0, 0}, 5);
    // Matching on the month number alone would add these 50 to March 2026.
    f.header(101, "O", "7", "2025-03-10");  // last year
    f.line(101, "O", 1, {50, 1, 0, 0, 0});
    f.header(102, "S", "7", "2026-03-03");  // not an order
    f.line(102, "S", 1, {40, 1, 0, 0, 0});
    f.header(103, "O", "7", "2026-02-27");
    f.line(103, "O", 1, {7, 1, 0, 0, 0});
    // The report day's orders: 5 of item 1; bonus and second units do not count.
    f.header(104, "O", "8", "2026-03-05", 1);
    f.line(104, "O", 1, {5, 1, 4, 6, 0}, 3);
    f.header(105, "S", "8", "2026-03-05");
    f.line(105, "S", 1, {9, 1, 0, 0, 0});
}

// Code 100 and type O are those of the first stored order, so with edit set the document is that
// order reopened; without it, its quantities come on top of the stored ones. A Line is read by
// position and needs three entries.
OrderClass document(const QList<Line> &lines, bool edit = false) {
    OrderClass o;
    o.edit = edit;
    o.Hdr.Code = 100;
    o.Hdr.Type = QStringLiteral("O");
    for (const Line &l : lines) {
        StockTrans t;
        t.ItemCode = l[0];
        t.QTY = l[1];
        t.Bonos = l[2];
        o.Stock.append(t);
    }
    return o;
}

}  // namespace

class TstTargets : public QObject {
    Q_OBJECT
private slots:
    void expected_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("rows");  // Name|Amount|Credit|Debit|RTotal|GTotal
        // Item 2 has no achieved row and item 9 no target, so both drop out of the result.
        const QList<Line> base{{2, 5, 0}, {1, 10, 2}, {3, 1, 0}, {9, 1, 0}};
        // Credit is 30 achieved plus 10+2 on the document, 42, and Debit the 58 missing to 100.
        // RTotal adds the 20 stored this month (7+5 and 5+3), 62, which leaves a GTotal of 38.
        // Item 3 reaches 12+1 = 13 against 10, and its remainders stop at 0 instead of -3.
        QTest::newRow("100/30/20/10+2") << March5 << base << false
                                        << QStringList{"Item1|100|42|58|62|38", "Item3|10|13|0|13|0"};
        QTest::newRow("no lines") << March5 << QList<Line>{} << false << QStringList{};
        QTest::newRow("over target") << March5 << QList<Line>{{1, 200, 0}} << false
                                     << QStringList{"Item1|100|230|0|250|0"};
        QTest::newRow("two lines of one item") << March5 << QList<Line>{{1, 10, 2}, {1, 3, 0}} << false
                                               << QStringList{"Item1|100|45|55|65|35"};
        // The document replaces stored order 100, so only the 8 of order 104 are added: 30+20 =
        // 50, then 58. Counting order 100 as well would give 70.
        QTest::newRow("reopened order counts once") << March5 << QList<Line>{{1, 15, 5}} << true
                                                    << QStringList{"Item1|100|50|50|58|42"};
        // Taking the month from the UTC clock would pick February and give no rows. The stored 20
        // still count although both orders are dated later than this moment.
        QTest::newRow("00:30 on the 1st at UTC+3") << EarlyFirst << QList<Line>{{1, 10, 2}} << false
                                                  << QStringList{"Item1|100|42|58|62|38"};
        // Item 1 has a February target, but without an achieved row it is not listed.
        QTest::newRow("a month without achieved rows") << March5.addMonths(-1) << base << false
                                                       << QStringList{};
    }
    void expected() {
        QFETCH(QDateTime, now);
        QFETCH(QList<Line>, lines);
        QFETCH(bool, edit);
        QFETCH(QStringList, rows);
        ReportDb f;
        fillTargets(f);
        const auto built = ExpectedTargetRows::build(Connection::sqlConnection, now, document(lines, edit));
        QVERIFY(built);
        QStringList got;
        for (const auto &r : *built)
            got << QStringList{r.Name, NumberText(r.Amount), NumberText(r.Credit), NumberText(r.Debit),
                               NumberText(r.RTotal), NumberText(r.GTotal)}
                       .join(u'|');
        // Compared in the order build returns them; the other reports' rows are sorted first.
        QCOMPARE(got, rows);
    }

    // Pushed by the checkout on its navigator: the current document's rows for this month,
    // and back returns to the checkout.
    void expectedTargetScreen() {
        ReportDb f;
        QVERIFY(f.exec("INSERT INTO Item (ItemCode, ItemName) VALUES (1, 'Item1')"));
        QVERIFY(f.exec("INSERT INTO SalesManItemTargetS (ItemCode, TargetAmount, Mnth) VALUES ('1', 100, :T1)",
                       {{":T1", QDate::currentDate().month()}}));
        QVERIFY(f.exec("INSERT INTO NewSalesManTarget (ItemCode, QTY, Mnth) VALUES ('1', '30', :T1)",
                       {{":T1", QDate::currentDate().month()}}));
        // The screen takes its document from this global, so it is set before the push.
        Order::Ord = document({{1, 10, 2}});
        Order::Ord.edit = false;
        class Checkout : public View {};
        ViewRegistry::add(QStringLiteral("Checkout"), [] { return static_cast<View *>(new Checkout); });
        Navigator nav;
        View *checkout = nav.pushView(QStringLiteral("Checkout"));
        auto *screen = qobject_cast<ExpectedTarget *>(nav.pushView(QStringLiteral("ExpectedTarget")));
        QVERIFY(screen);
        // No orders are stored here, so RTotal and GTotal repeat Credit and Debit.
        QCOMPARE(screen->Lst->rows(), (QList<QStringList>{{"Item1", "100", "42", "58", "42", "58"}}));
        screen->CmdBack->click();
        // Comparing pointers shows that back uncovers the same checkout and does not build
        // another.
        QCOMPARE(nav.activeView(), checkout);
        QVERIFY(checkout->isActive());
        // Order::Ord outlives the test, so it is emptied for whatever runs next.
        Order::Ord = OrderClass();
    }

    void itemTargets_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("rows");  // ItemCode|TargetAmount|QTY|LeftAmnt|Mnth|ItemName
        // Item 2 has no achieved row, item 4 no Item row; item 3 is over its target.
        const QStringList march{"1|100|30|70|3|Item1", "3|10|12|0|3|Item3"};
        // LeftAmnt is 100-30 = 70; for item 3 it stops at 0, where 10-12 would give -2. Stored
        // orders play no part.
        QTest::newRow("March") << March5 << march;
        QTest::newRow("00:30 on the 1st at UTC+3") << EarlyFirst << march;
        QTest::newRow("February has no achieved rows") << March5.addMonths(-1) << QStringList{};
    }
    void itemTargets() {
        QFETCH(QDateTime, now);
        QFETCH(QStringList, rows);
        ReportDb f;
        fillTargets(f);
        const auto got = MonthTargets::itemTargets(Connection::sqlConnection, now);
        QVERIFY(got);
        QStringList texts;
        for (const auto &r : *got)
            texts << QStringList{r.ItemCode, NumberText(r.TargetAmount), r.QTY, NumberText(r.LeftAmnt),
                                 QString::number(r.Mnth), r.ItemName}
                         .join(u'|');
        texts.sort();
        QCOMPARE(texts, rows);
    }

    void dailyTarget_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("rows");  // ItemName|DailyTarger|Collection|LeftQTY|Percnt
        // Targets of other months are left out; "03" in MonthDays is March.
        QTest::newRow("100 over 26 days, 5 ordered")
            << March5 << "5/3/2026 9:5"
            << QStringList{"Item1|3.8461538461538463|5|-1.1538461538461537|130",
                           "Item2|1.9230769230769231|0|1.9230769230769231|0",
                           "Item3|0.38461538461538464|0|0.38461538461538464|0"};
        // April is compared in dailyTarget itself, against a row of its own.
        QTest::newRow("a month without days") << QDateTime(QDate(2026, 4, 10), QTime(23, 59)) << "10/4/2026 23:59"
                                              << QStringList{};
        // 999/28 = 35.679, and the 7 ordered that day are 19.62 percent of it, rounded to two
        // places.
        QTest::newRow("February divides February's targets")
            << QDateTime(QDate(2026, 2, 27), QTime(0, 0)) << "27/2/2026 0:0"
            << QStringList{"Item1|35.67857142857143|7|28.67857142857143|19.62"};
    }
    void dailyTarget() {
        QFETCH(QDateTime, now);
        QFETCH(QString, label);
        QFETCH(QStringList, rows);
        ReportDb f;
        fillTargets(f);
        QVERIFY(f.exec("INSERT INTO SalesManItemTargetS (ItemCode, TargetAmount, Mnth) VALUES ('2', 5, 4)"));
        const auto got = MonthTargets::dailyTarget(Connection::sqlConnection, now);
        QVERIFY(got);
        QCOMPARE(got->label, label);
        QStringList texts;
        // An absent figure becomes empty text, which keeps it apart from a real 0.
        auto text = [](const std::optional<double> &v) { return v ? NumberText(*v) : QString(); };
        for (const auto &r : got->rows)
            texts << QStringList{r.ItemName, text(r.DailyTarger), NumberText(r.Collection), text(r.LeftQTY),
                                 text(r.Percnt)}
                         .join(u'|');
        texts.sort();
        if (now.date().month() == 4) {
            // No days for April: the target row is listed with empty figures.
            QCOMPARE(texts, QStringList{"Item2||0||"});
            return;
        }
        QCOMPARE(texts, rows);
    }

    void loyalty() {
        ReportDb f;
        // A rating of NULL, 0 or empty text keeps a customer off the list.
        QVERIFY(f.exec("INSERT INTO Customers (Code, Name, Ratting) VALUES (7, 'Salem', 1), (8, 'Null', NULL), "
                       "(9, 'Zero', 0), (10, 'Empty', ''), (11, 'Counted', 2), (12, 'salma', 3)"));
        // This document takes customer 11 off the list, however old it is.
        f.header(1, "A", "11", "2020-01-01", 1);
        auto codes = [](const QString &search) {
            QStringList out;
            const auto rows = MonthTargets::loyaltyNotCounted(Connection::sqlConnection, search);
            for (const QSqlRecord &r : *rows) out << r.value("Code").toString();
            out.sort();
            return out;
        };
        QCOMPARE(codes({}), (QStringList{"12", "7"}));
        QCOMPARE(codes("SAL"), (QStringList{"12", "7"}));  // Latin case ignored
        QCOMPARE(codes("lm"), QStringList{"12"});
        // Neither name contains a percent sign, so it acts as a wildcard.
        QCOMPARE(codes("%"), (QStringList{"12", "7"}));
        QVERIFY(f.exec("DELETE FROM Header"));
        QCOMPARE(codes({}), (QStringList{"11", "12", "7"}));
        QCOMPARE(MonthTargets::loyaltyNotCounted(Connection::sqlConnection, {})->first().count(),
                 f.scalar("SELECT count(*) FROM pragma_table_info('Customers')").toInt());
        // A failed query gives a result that tests false, unlike an empty list.
        QVERIFY(f.exec("DROP TABLE Customers"));
        QVERIFY(!MonthTargets::loyaltyNotCounted(Connection::sqlConnection, {}));
    }
};

// The Q_OBJECT class lives in this .cpp, so its moc output has to be included below.
QTEST_MAIN(TstTargets)
#include "tst_targets.moc"
