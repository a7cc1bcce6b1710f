/*
 * Checks the day reports against one small invented day: the list of documents, the salesman's
 * totals per customer, the receipt collection and the screen that shows the totals. The data tests
 * each build their own ReportDb, fill it with fillDay() and then read through the shared
 * Connection::sqlConnection, so the fixture has to exist before any report runs. Expected figures
 * are worked out from those rows, and one changed line there shifts the results of several tests.
 * Dropping TblTransactions late in a test shows that a failed read is told apart from an empty
 * day.
 */
#include "ReportFixture.h"
#include "core/Text.h"
#include "reports/CollectionReport.h"
#include "reports/SalesManDay.h"
#include "reports/TodaysDocuments.h"
#include "platform/Navigator.h"
#include "reports/ReportGrid.h"
#include "reports/SalesManReport.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace {

// Fixed moments keep the expected dates independent of the clock; the tests reach the neighbouring
// days by adding to or subtracting from these.
const QDate Day(2026, 3, 5);
const QDateTime Now(Day, QTime(10, 15));
const QVariant Null;

// One stored day: every type and status, the day before, a customer missing from
// Customers (9), a code in two Customers rows (8), NULL columns, receipts 150.5 and 150.4.
void fillDay(ReportDb &f) {
    // A join on Code finds customer 8 twice, which would list its documents twice and double its
    // sums. The tests expect both once.
    QVERIFY(f.exec("INSERT INTO Customers (Code, Name, ExternalCode) VALUES "
                   "(7, 'سالم', 'E7'), (8, 'Other', 'E8'), (8, 'Other', 'E8'), (10, 'Idle', 'E10')"));
    const QString d = DateText(Day);
    // The reports count this order differently: the document list shows 20 + 35 = 55, while the
    // salesman's day takes the last value off as a percentage and gets 18 + 35 = 53.
    f.header(1, "O", "7", d, 0);
    f.line(1, "O", 1, {2, 10, 0, 0, 10});  // 20 gross, 18 net
    f.line(1, "O", 2, {1, 5, 2, 3, 0});    // 5 + 2 x 3 x 5
    // In the document list these lines give 0 + 4 + 4 = 8, since the NULL of the second line
    // stands in the discount, which that list does not use. The salesman's day gets 4, from the
    // third line alone.
    f.header(2, "O", "7", d, 1);
    f.line(2, "O", 1, {3, 10, Null, 2, 0});  // an empty column adds nothing
    f.line(2, "O", 1, {1, 4, 0, 0, Null});
    f.line(2, "O", 1, {1, 4, 0, 0, 0});
    f.header(3, "S", "8", d, 5);
    f.line(3, "S", 1, {1, 100, 0, 0, 50});
    f.header(4, "V", "7", d, 2);
    f.header(5, "X", "7", d, 3);
    f.line(5, "X", 1, {1, 7, 0, 0, 0});
    f.header(6, "P", "7", d, 0);
    f.payment(6, 1, 150.5);
    f.header(7, "P", "8", d, 1);
    f.payment(7, 1, 100);
    f.payment(7, 2, 50.4);
    // The Null at the end leaves this receipt without a customer name in the document list and
    // gives it a marker text in the collection report. Its 10 still counts as cash.
    f.header(8, "P", "7", d, 0, Null);
    f.payment(8, 1, 10);
    f.header(9, "P", "7", d, 0);
    f.payment(9, 3, 20);  // neither cash nor cheque
    f.header(10, "C", "9", d, 0);  // customer unknown
    f.line(10, "C", 1, {1, 1, 0, 0, 0});
    f.header(11, "B", "7", d, 0);  // no lines
    f.header(12, "A", "8", d, Null);
    f.line(12, "A", 1, {2, Null, 0, 0, 0});
    f.header(13, "L", "7", d, 99);
    f.line(13, "L", 1, {1, 1, 0, 0, 0});
    f.header(14, "P", "7", d, 0);  // receipt without lines
    // The day before carries large amounts, 10000 and 999, so a wrong date bound shows up plainly
    // in the sums.
    f.header(20, "O", "7", DateText(Day.addDays(-1)), 0);
    f.line(20, "O", 1, {100, 100, 0, 0, 0});
    f.header(21, "P", "7", DateText(Day.addDays(-1)), 0);
    f.payment(21, 1, 999);
}

}  // namespace

class TstDayReports : public QObject {
    Q_OBJECT
private slots:
    void rounding_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("expected");
        QTest::newRow("150.5") << 150.5 << 0 << "151";
        QTest::newRow("150.4") << 150.4 << 0 << "150";
        QTest::newRow("-150.5") << -150.5 << 0 << "-151";
        // As a double, 1.005 lies slightly below its decimal value, so plain rounding to two
        // places would give 1. The expected 1.01 requires the decimal value to decide; the next
        // row asks the same of a product.
        QTest::newRow("1.005 to 2") << 1.005 << 2 << "1.01";
        QTest::newRow("3 x 1.005 to 2") << 3 * 1.005 << 2 << "3.02";
        // The sum is 0.30000000000000004 as a double; fifteen places are enough to drop that tail.
        QTest::newRow("noise of a sum") << 0.1 + 0.2 << 15 << "0.3";
        QTest::newRow("fewer decimals") << 12.5 << 2 << "12.5";
        QTest::newRow("large") << 123456789012.345 << 2 << "123456789012.35";
        QTest::newRow("small") << 0.004 << 2 << "0";
    }
    void rounding() {
        QFETCH(double, value);
        QFETCH(int, places);
        QFETCH(QString, expected);
        // Rounding and formatting are checked together, so trailing zeros matter too: 12.5 at two
        // places stays 12.5.
        QCOMPARE(NumberText(RoundDecimals(value, places)), expected);
    }

    void todaysDocuments_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");  // Type|TypeName|Status|Name|Total
        QTest::newRow("order, discounts do not enter") << 1 << "O|طلبية|غير مرحل|زبون|55";
        QTest::newRow("empty columns add nothing") << 2 << "O|طلبية|مرحل |زبون|8";
        QTest::newRow("status 5 has no name") << 3 << "S|فاتورة مبيعات||زبون|100";
        QTest::newRow("visit is 0") << 4 << "V|زيارة|مستقبل في الشركة|زبون|0";
        QTest::newRow("return") << 5 << "X|مرتجع|صدر|زبون|7";
        QTest::newRow("receipt 150.5") << 6 << "P|سند قبض|غير مرحل|زبون|151";
        // Cash 100 and cheque 50.4 make 150.4, shown as 150.
        QTest::newRow("receipt 150.4") << 7 << "P|سند قبض|مرحل |زبون|150";
        QTest::newRow("receipt without name") << 8 << "P|سند قبض|غير مرحل||10";
        QTest::newRow("other payment type") << 9 << "P|سند قبض|غير مرحل|زبون|20";
        // A document without lines, or with only empty ones, has an empty total, whereas the visit
        // above has no lines either and shows 0.
        QTest::newRow("no lines") << 11 << "B|طلبية مقترحة|غير مرحل|زبون|";
        QTest::newRow("NULL status, only empty lines") << 12 << "A|تعداد وجوه||زبون|";
        QTest::newRow("unknown status") << 13 << "L|طلبية مصدقة||زبون|1";
        QTest::newRow("receipt without lines") << 14 << "P|سند قبض|غير مرحل|زبون|";
    }
    void todaysDocuments() {
        QFETCH(int, code);
        QFETCH(QString, expected);
        ReportDb f;
        fillDay(f);
        const auto rows = TodaysDocuments::read(Connection::sqlConnection, Now);
        QVERIFY(rows);
        QStringList found;
        for (const TodaysDocuments::Row &r : *rows) {
            QCOMPARE(r.Dat, DateText(Day));
            QCOMPARE(r.Checked, 1);
            // Matches are collected instead of stopping at the first, so a document listed twice
            // gives two entries and fails the comparison below.
            if (r.Code.toInt() == code)
                found << QStringList{r.Type, r.TypeName, r.Status, r.Name, r.Total}.join(u'|');
        }
        // Listed once, although customer 8 has two rows.
        QCOMPARE(found, QStringList{expected});
    }

    // Unknown customers, other days and the day after midnight.
    void todaysDocumentsDays() {
        ReportDb f;
        fillDay(f);
        const auto rows = TodaysDocuments::read(Connection::sqlConnection, Now);
        QVERIFY(rows);
        QStringList codes;
        for (const auto &r : *rows) codes << r.Code;
        codes.sort();
        // The codes are sorted as text, which puts 11 before 2. Document 10 is absent because
        // customer 9 is not in Customers, and 20 and 21 belong to the day before.
        QCOMPARE(codes.join(u','), QStringLiteral("1,11,12,13,14,2,3,4,5,6,7,8,9"));
        const auto yesterday = TodaysDocuments::read(Connection::sqlConnection, Now.addDays(-1));
        QCOMPARE(yesterday->size(), 2);
        QVERIFY(TodaysDocuments::read(Connection::sqlConnection, Now.addDays(1))->isEmpty());
        // With the table gone the read has to return no value instead of an empty list, or a
        // failure would look like a day without documents.
        QVERIFY(f.exec("DROP TABLE TblTransactions"));
        QVERIFY(!TodaysDocuments::read(Connection::sqlConnection, Now));
    }

    void salesManDay() {
        ReportDb f;
        fillDay(f);
        const auto day = SalesManDay::read(Connection::sqlConnection, Day);
        QVERIFY(day);
        QStringList rows;
        for (const SalesManDay::Row &r : day->rows)
            rows << QStringList{r.Externalcode, r.Name, NumberText(r.Orders), NumberText(r.Sales),
                                NumberText(r.Cash), NumberText(r.Cheque)}
                        .join(u'|');
        // Sorting the rows here keeps the comparison independent of the order in which the report
        // returns them.
        rows.sort();
        // Customer 8 once, customer 9 (unknown) and 10 (no document) not at all.
        QCOMPARE(rows, (QStringList{"E7|سالم|57|0|160.5|0", "E8|Other|0|50|100|50.4"}));
        // Orders are 18 + 35 + 4 = 57 and sales 100 less 50 percent. Cash is 150.5 + 10 + 100 =
        // 260.5; the payment of type 3 enters neither cash nor cheque.
        QCOMPARE(NumberText(day->orders), QStringLiteral("57"));
        QCOMPARE(NumberText(day->sales), QStringLiteral("50"));
        QCOMPARE(NumberText(day->cash), QStringLiteral("260.5"));
        QCOMPARE(NumberText(day->cheque), QStringLiteral("50.4"));

        const auto empty = SalesManDay::read(Connection::sqlConnection, Day.addDays(1));
        QVERIFY(empty && empty->rows.isEmpty());
        QCOMPARE(empty->orders + empty->sales + empty->cash + empty->cheque, 0.0);
        // Only returns, visits and counts: listed with four zeros.
        const auto before = SalesManDay::read(Connection::sqlConnection, Day.addDays(-1));
        // Documents 20 and 21 both belong to customer 7 and share one row; the order is 100 x 100
        // = 10000.
        QCOMPARE(before->rows.size(), 1);
        QCOMPARE(before->orders, 10000.0);
        QVERIFY(f.exec("DROP TABLE TblTransactions"));
        QVERIFY(!SalesManDay::read(Connection::sqlConnection, Day));
    }

    // The screen: the picker's day by the show button and the day buttons; moving the picker
    // alone keeps the earlier day on screen; a day without documents shows four zeros.
    void salesManReportScreen() {
        ReportDb f;
        fillDay(f);
        Navigator nav;
        auto *v = qobject_cast<SalesManReport *>(nav.pushView(QStringLiteral("SalesManReport")));
        QVERIFY(v);
        QCOMPARE(v->TxtDate->date(), QDate::currentDate());
        // Starting one day late, a single step back must move the date and also load it: two
        // customers and 260.5 in cash.
        v->TxtDate->setDate(Day.addDays(1));
        v->previousDay();
        QCOMPARE(v->Lst->rowCount(), 2);
        QCOMPARE(v->Txtcash->text(), QStringLiteral("260.5"));
        v->TxtDate->setDate(Day.addDays(5));
        QCOMPARE(v->Lst->rowCount(), 2);
        v->CmdShow->click();
        QCOMPARE(v->Lst->rowCount(), 0);
        const QStringList zeros{"0", "0", "0", "0"};
        QCOMPARE((QStringList{v->TxtOrders->text(), v->TxtInvoices->text(), v->Txtcash->text(), v->TxtCheq->text()}), zeros);
        // Two days before, one step forward lands on the day of document 20.
        v->TxtDate->setDate(Day.addDays(-2));
        v->nextDay();
        QCOMPARE(v->TxtOrders->text(), QStringLiteral("10000"));
    }

    void collection() {
        ReportDb f;
        fillDay(f);
        CollectionReport report;
        QVERIFY(report.query(Connection::sqlConnection, Day));
        QStringList rows;
        for (const CollectionReport::Row &r : report.last()->rows)
            rows << QStringList{r.Code.toString(), r.Dat, r.Name, NumberText(r.Cash), NumberText(r.Cheque)}
                        .join(u'|');
        const QString d = DateText(Day);
        // Receipts come with the highest code first. Receipt 9 is listed with two zeros because
        // its payment is neither cash nor cheque, and receipt 14 is missing because it has no
        // lines.
        QCOMPARE(rows, (QStringList{"9|" + d + "|زبون|0|0", "8|" + d + "|*سند ملغي*|10|0",
                                    "7|" + d + "|زبون|100|50.4", "6|" + d + "|زبون|150.5|0"}));
        QCOMPARE(report.last()->day, Day);
        QCOMPARE(report.last()->cash(), 260.5);
        QCOMPARE(report.last()->cheque(), 50.4);

        // A day without receipts is a success: last() holds a result with no rows and a total of
        // 0.
        QVERIFY(report.query(Connection::sqlConnection, Day.addDays(1)));
        QVERIFY(report.last()->rows.isEmpty());
        QCOMPARE(report.last()->total(), 0.0);
        // A failed query keeps nothing to print.
        QVERIFY(f.exec("DROP TABLE TblTransactions"));
        // last() still holds the empty day from the query before, so the next check proves that a
        // failure clears it.
        QVERIFY(!report.query(Connection::sqlConnection, Day));
        QVERIFY(!report.last());
    }
};

QTEST_MAIN(TstDayReports)
#include "tst_dayreports.moc"
