/*
 * Tests the daily customer report from its figures to its upload. A report row is first saved
 * unfinished (Sts -1), then saved final and waiting (Sts 0), and marked sent (Sts 1) once the
 * company server has replied. The store tests work on the database alone, the screen tests drive
 * DailyReport through a Navigator, and the last test sends waiting reports to a fake server.
 * Several tests make one database step fail on purpose and check that the stored reports are as
 * before.
 */
#include "FakeCompanyServer.h"
#include "BuiltDb.h"
#include "core/Text.h"
#include "customers/DailyActivityXml.h"
#include "customers/SendDailyReport.h"
#include "customers/DailyReportStore.h"
#include "customers/DailyReport.h"
#include "core/service/Service.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"
#include "sync/SendDailyReportTab.h"
#include "sync/UploadDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using Reply = FakeCompanyServer::Reply;

namespace {

// Lies beneath the report screen, so that a successful save has a view to go back to.
class Dashboard : public View {};

// Taken once at the start, so that the rows written and the totals asked for in a test share the
// same date.
const QString kToday = DateText();

// Writes one document for customer 7 with any number of lines; no lines leaves a header alone.
// Each inner list needs all five values in the order given, since they are read by position. Code
// and type together tie the lines to their header, so both are written to each line.
void order(BuiltDb &f, int code, const QString &type, int status, const QString &date,
           const QList<QList<double>> &lines /* QTY, Price, Price2, Equivalance, Discount */) {
    f.exec("INSERT INTO Header (Code, Type, Customer, Dat, Status) VALUES (:T1, :T2, '7', :T3, :T4)",
           {{":T1", code}, {":T2", type}, {":T3", date}, {":T4", status}});
    for (const QList<double> &l : lines)
        f.exec("INSERT INTO StockTransactions (Code, Type, QTY, Price, Price2, Equivalance, Discount) "
               "VALUES (:T1, :T2, :T3, :T4, :T5, :T6, :T7)",
               {{":T1", code}, {":T2", type}, {":T3", l[0]}, {":T4", l[1]}, {":T5", l[2]}, {":T6", l[3]}, {":T7", l[4]}});
}

// Writes a receipt of customer 7. Its amounts go to TblTransactions, one row each, not to
// StockTransactions as the order lines do.
void receipt(BuiltDb &f, int code, int status, const QString &date, const QList<double> &amounts) {
    f.exec("INSERT INTO Header (Code, Type, Customer, Dat, Status) VALUES (:T1, 'P', '7', :T2, :T3)",
           {{":T1", code}, {":T2", date}, {":T3", status}});
    for (double a : amounts)
        f.exec("INSERT INTO TblTransactions (Code, Type, Amount) VALUES (:T1, 'P', :T2)", {{":T1", code}, {":T2", a}});
}

// Puts the whole table into one string, rows in Serial order, so that a single comparison also
// catches a row too many or too few. NULL reads as empty text: a row with only Serial 2, Customer
// 7, Sts 1 and NextToDo 2 set comes out as 2/7/1///2/.
QString reportRows(BuiltDb &f) {
    QStringList out;
    for (const QSqlRecord &r : f.rows("SELECT Serial, Customer, Sts, ModSales, ToDO, NextToDo, CurrentrTarget "
                                      "FROM DailyReport ORDER BY Serial"))
        out << QStringLiteral("%1/%2/%3/%4/%5/%6/%7").arg(r.value(0).toString(), r.value(1).toString(),
                                                        r.value(2).toString(), r.value(3).toString(),
                                                        r.value(4).toString(), r.value(5).toString(),
                                                        r.value(6).toString());
    return out.join(u' ');
}

// A final report row as the send list reads it.
void finalReport(BuiltDb &f, int serial, const QVariant &customer, const QString &remarks) {
    // Sts 0 makes the row final and waiting. ModCollection is text that is no number, and some
    // figures are stored as text, so readers have to cope with both.
    f.exec("INSERT INTO DailyReport (Serial, Dat, ModSales, CurrentSales, CurrentrTarget, CurrentBalance, "
           "Collection, Sts, Remarks, Customer, ModCollection, ToDO, MonthlyTarget, NextCollection, TodaySales, "
           "NextToDo) VALUES (:S, '2024-03-05', 250, '750', '1000', 120.5, 20, 0, :R, :C, 'abc', -1, 1000, "
           "100.5, 250, 2)",
           {{":S", serial}, {":R", remarks}, {":C", customer}});
}

}  // namespace

class TstDailyReport : public QObject {
    Q_OBJECT
private slots:
    void init() {
        MobileServices::clearShownDialogs();
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
    }
    // An empty responder is set so that the answer given here does not stay behind after the test.
    void cleanup() { MobileServices::setResponder({}); }

    // Nothing is stored for the customer, so each figure falls back to its default. Only the
    // target comes as "0.00", the others as "0", and -1 means that no activity is chosen.
    void emptyCustomer() {
        BuiltDb f;
        const DailyReportStore::Screen s = DailyReportStore::load(Connection::sqlConnection, 7, kToday);
        QCOMPARE(s.currentTarget, QStringLiteral("0.00"));
        QCOMPARE(s.todaySales, QStringLiteral("0"));
        QCOMPARE(s.collection, QStringLiteral("0"));
        QCOMPARE(s.balance, QStringLiteral("0"));
        QCOMPARE(s.nextCollection, QStringLiteral("0"));
        QCOMPARE(s.currentSales, QStringLiteral("0"));
        QVERIFY(!s.unfinished);
        QCOMPARE(s.currentActivity, -1);
    }

    // Every sent order of today and every receipt of today are added up; unsent orders,
    // other types, other days and other customers are not.
    void todaysTotals() {
        BuiltDb f;
        f.exec("INSERT INTO Customers (Code, Name, Balance) VALUES (7, 'Salem', 500), (8, 'Other', 0)");
        // In the second line Price2 1 times Equivalance 12 adds 12 to the quantity 1, so 13 at 100
        // make 1300, and 10 percent off leaves 1170. The first line is plainly 2 times 10.
        order(f, 1, "O", 1, kToday, {{2, 10, 0, 0, 0}, {1, 100, 1, 12, 10}});  // 20 + 1170
        order(f, 2, "O", 1, kToday, {{3, 5, 0, 0, 0}});                        // 15
        order(f, 3, "O", 1, kToday, {});                                       // no lines
        order(f, 4, "O", 0, kToday, {{1, 999, 0, 0, 0}});                      // not sent
        order(f, 5, "S", 1, kToday, {{1, 999, 0, 0, 0}});                      // invoice
        order(f, 6, "O", 1, "2000-01-01", {{1, 999, 0, 0, 0}});
        // The helper writes customer 7 only, so order 2 is moved to customer 8 afterwards. Its 15
        // must then be missing from the total.
        f.exec("UPDATE Header SET Customer = '8' WHERE Code = 2 AND Type = 'O'");
        // Shows that the discount is a percentage: 50 off 40 as an amount would be negative, while
        // half of 40 is 20. Today's sales are then 20 + 1170 + 20 = 1210.
        order(f, 7, "O", 1, kToday, {{1, 40, 0, 0, 50}});                       // 20
        // Receipts count whatever their status, unlike orders: 30 + 12.5 from the unsent one and
        // 7.5 from the sent one make 50.
        receipt(f, 10, 0, kToday, {30, 12.5});
        receipt(f, 11, 1, kToday, {7.5});
        receipt(f, 12, 1, "2000-01-01", {1000});
        // Customer 7 has two targets, of which 2000 has to be used; the 5 belongs to customer 8.
        f.exec("INSERT INTO MonthlySalesTrans (CustomerCode, FinalTarget) VALUES (7, 900), (7, 2000), (8, 5)");

        // The customer is passed as 7.0 while the headers hold the text '7', so both forms have to
        // match.
        const DailyReportStore::Screen s = DailyReportStore::load(Connection::sqlConnection, 7.0, kToday);
        QCOMPARE(s.todaySales, QStringLiteral("1210"));
        QCOMPARE(s.collection, QStringLiteral("50"));
        QCOMPARE(s.balance, QStringLiteral("500"));
        QCOMPARE(s.monthlyTarget, QStringLiteral("2000"));
        QCOMPARE(s.currentTarget, QStringLiteral("2000"));
        // What is left of the target: 2000 less today's 1210. In the same way the next collection
        // is the balance of 500 less the 50 collected.
        QCOMPARE(s.currentSales, QStringLiteral("790"));
        QCOMPARE(s.nextCollection, QStringLiteral("450"));
        // Receipt lines summed in SQL carry binary noise; the collection is taken clean.
        receipt(f, 13, 1, kToday, {0.1, 0.2});
        QCOMPARE(DailyReportStore::load(Connection::sqlConnection, 7.0, kToday).collection, QStringLiteral("50.3"));
        // A customer missing from Customers has no sales here.
        f.exec("DELETE FROM Customers WHERE Code = 7");
        QCOMPARE(DailyReportStore::todaySales(Connection::sqlConnection, 7, kToday), 0.0);
    }

    // derive() works on label texts: next collection is balance less collection, and current sales
    // is target less today's sales.
    void derived_data() {
        QTest::addColumn<QStringList>("labels");  // balance, collection, target, sales
        QTest::addColumn<QStringList>("expected");  // next collection, current sales
        QTest::newRow("plain") << QStringList{"500", "50", "2000", "1210"} << QStringList{"450", "790"};
        // Empty texts count as 0 and "0.00" comes out as "0", so a customer without figures gets
        // plain zeros.
        QTest::newRow("empty is 0") << QStringList{"", "", "0.00", ""} << QStringList{"0", "0"};
        QTest::newRow("decimals") << QStringList{"10.5", "0.25", "1", "0.1"} << QStringList{"10.25", "0.9"};
        // These differences are not exact in binary, yet they have to come out with two decimals.
        QTest::newRow("by the money rule") << QStringList{"555.55", "100", "1234.57", "275"}
                                           << QStringList{"455.55", "959.57"};
        // A text that is no number is not taken for 0; it makes just the figure it belongs to NaN.
        QTest::newRow("not a number") << QStringList{"x", "1", "1", "y"} << QStringList{"NaN", "NaN"};
    }
    void derived() {
        QFETCH(QStringList, labels);
        QFETCH(QStringList, expected);
        const DailyReportStore::Derived d = DailyReportStore::derive(labels[0], labels[1], labels[2], labels[3]);
        QCOMPARE(QStringList({d.nextCollection, d.currentSales}), expected);
    }

    // The screen through its life: first save unfinished, the next opening locks what it
    // fixed and saves final in its place (greatest serial + 1 once it is gone), the upload
    // marks it sent.
    void lifeCycle() {
        // Follows one report row, Serial 3, through every status. The two rows put in before it
        // take the serials 1 and 2.
        BuiltDb f;
        f.exec("INSERT INTO Customers (Code, Name, Balance) VALUES (7, 'Salem', 100), (8, 'Other', 0)");
        f.exec("INSERT INTO MonthlySalesTrans (CustomerCode, FinalTarget) VALUES (7, 1000)");
        finalReport(f, 1, 8, "other customer");  // serials run over every customer
        // A report of the same customer that is already sent. It is not unfinished, so it only
        // supplies starting values for the new one.
        f.exec("INSERT INTO DailyReport (Serial, Customer, Sts, CurrentSales, NextToDo) VALUES (2, '7', 1, '640', 2)");
        ViewRegistry::add<Dashboard>(QStringLiteral("Dash"));
        Navigator nav;
        nav.pushView(QStringLiteral("Dash"));

        auto *v = qobject_cast<DailyReport *>(nav.pushView(QStringLiteral("DailyReport"), {{"Cod", 7}}));
        QVERIFY(v);
        QVERIFY(!v->unfinishedFound());
        // Carried on from the latest report: its CurrentSales and NextToDo.
        QCOMPARE(v->TXtCurrentrTarget->text(), QStringLiteral("640"));
        // What the last report planned as the next activity, NextToDo 2, becomes the current
        // activity of the new one.
        QCOMPARE(v->LstCurrent->currentRow(), 2);
        QVERIFY(v->TxtModSales->isEnabled());
        v->TxtModSales->setText(QStringLiteral("300"));
        // The field takes free text, and the check after the save shows that it is stored as
        // typed.
        v->TxtModCollection->setText(QStringLiteral("not a number"));
        v->TxtRemarks->setText(QStringLiteral("first"));
        // A successful save also closes the screen, so v must not be used afterwards; the test
        // fetches a new view.
        v->save();
        QCOMPARE(nav.names(), QStringList{"Dash"});
        // The new row is the third: Sts -1, activity 2 carried over, no next activity chosen yet
        // (-1) and the target of 640.
        QCOMPARE(reportRows(f), QStringLiteral("1/8/0/250/-1/2/1000 2/7/1///2/ 3/7/-1/300/2/-1/640"));
        QCOMPARE(f.scalar("SELECT ModCollection FROM DailyReport WHERE Serial = 3").toString(), QStringLiteral("not a number"));

        v = qobject_cast<DailyReport *>(nav.pushView(QStringLiteral("DailyReport"), {{"Cod", 7}}));
        // An unfinished row of the customer now exists, which switches the screen to its second
        // stage: what was entered in the first save is shown but can no longer be changed.
        QVERIFY(v->unfinishedFound());
        QCOMPARE(v->TxtModSales->text(), QStringLiteral("300"));
        QCOMPARE(v->TxtRemarks->text(), QStringLiteral("first"));
        QVERIFY(!v->TxtModSales->isEnabled());
        QVERIFY(!v->TxtModCollection->isEnabled());
        QVERIFY(!v->LstCurrent->isEnabled());
        QCOMPARE(v->LstCurrent->currentRow(), 2);
        QCOMPARE(v->TXtCurrentrTarget->text(), QStringLiteral("1000"));  // the monthly target
        v->LstNext->setCurrentRow(3);
        v->save();
        // Still three rows, the last again with Serial 3: once the unfinished row is gone the
        // greatest serial is 2, and 2 + 1 gives 3. Sts is now 0, with next activity 3 and the
        // monthly target of 1000.
        QCOMPARE(reportRows(f), QStringLiteral("1/8/0/250/-1/2/1000 2/7/1///2/ 3/7/0/300/2/3/1000"));
        QCOMPARE(f.scalar("SELECT Dat FROM DailyReport WHERE Serial = 3").toString(), kToday);
        // Waiting are Serial 1 of customer 8 and Serial 3; the sent Serial 2 is not counted.
        QCOMPARE(DailyReportStore::waiting(Connection::sqlConnection).size(), 2);

        // The customer is passed along with the serial, as text, the way the table stores it.
        QVERIFY(DailyReportStore::markSent(Connection::sqlConnection, 3, QStringLiteral("7")));
        QCOMPARE(f.scalar("SELECT Sts FROM DailyReport WHERE Serial = 3").toInt(), 1);
        QCOMPARE(DailyReportStore::waiting(Connection::sqlConnection).size(), 1);
        ViewRegistry::remove(QStringLiteral("Dash"));
    }

    // With an empty table there is no greatest serial, and numbering has to start at 1. The second
    // save is for another customer and gets 2, since the numbers are shared by all customers.
    void firstReportGetsSerialOne() {
        BuiltDb f;
        DailyReportStore::Report r;
        r.customer = 7;
        r.date = kToday;
        // The false says that no unfinished report was found, so the row is stored with Sts -1.
        // Activities left at their defaults are stored as -1.
        QVERIFY(DailyReportStore::save(Connection::sqlConnection, r, false));
        r.customer = 9;
        QVERIFY(DailyReportStore::save(Connection::sqlConnection, r, false));
        QCOMPARE(reportRows(f), QStringLiteral("1/7/-1//-1/-1/ 2/9/-1//-1/-1/"));
    }

    void aFailedInsertKeepsTheUnfinishedReport() {
        BuiltDb f;
        f.exec("INSERT INTO Customers (Code, Name) VALUES (7, 'Salem')");
        f.exec("INSERT INTO DailyReport (Serial, Customer, Sts, ModSales) VALUES (1, '7', -1, 300)");
        // The trigger makes every insert fail while deletes still work. Saving replaces the
        // unfinished row, so this catches a delete that is kept although the insert after it
        // failed.
        f.exec("CREATE TRIGGER full BEFORE INSERT ON DailyReport BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        Navigator nav;
        auto *v = qobject_cast<DailyReport *>(nav.pushView(QStringLiteral("DailyReport"), {{"Cod", 7}}));
        // Finds the unfinished report of customer 7 and tries to store it as final.
        v->save();
        QCOMPARE(nav.length(), 1);  // the screen stays open and says why
        QVERIFY(v->LblError->text().contains("disk full"));
        QCOMPARE(v->TxtModSales->text(), QStringLiteral("300"));
        QCOMPARE(reportRows(f), QStringLiteral("1/7/-1/300///"));
    }

    // The greatest Serial cannot be read: a guessed serial could repeat a stored report's,
    // so nothing is saved and the unfinished report stays. The read is made to fail through
    // a view in the table's place whose Serial overflows for rows other than unfinished
    // ones; the delete and insert pass through it to the table.
    void aFailedSerialReadSavesNothing() {
        BuiltDb f;
        // Row 2 is the unfinished report to be replaced. Row 1 is final, and it is the one whose
        // Serial will fail to read.
        f.exec("INSERT INTO DailyReport (Serial, Customer, Sts, ModSales) VALUES (1, '8', 0, 250), (2, '7', -1, 300)");
        // Taken while DailyReport is still the plain table, for the comparison at the end.
        const QString before = reportRows(f);
        // All columns but Serial, which the view computes instead of passing through.
        const QString columns = "Dat, ModSales, CurrentSales, CurrentrTarget, CurrentBalance, Collection, Sts, Remarks, "
                                "Customer, ModCollection, ToDO, MonthlyTarget, NextCollection, TodaySales, NextToDo";
        QVERIFY(f.exec("ALTER TABLE DailyReport RENAME TO DailyReportRows"));
        // The expression is the smallest 64-bit integer, and SQLite's abs() raises an error for it
        // because the positive value does not fit. The unfinished row still reads normally, so
        // finding and deleting it works and only the search for the greatest serial fails.
        QVERIFY(f.exec("CREATE VIEW DailyReport AS SELECT CASE WHEN Sts = -1 THEN Serial"
                       " ELSE abs(-9223372036854775807 - 1) END AS Serial, " + columns + " FROM DailyReportRows"));
        // A view in SQLite accepts no delete or insert of its own; these triggers pass both on to
        // the renamed table.
        QVERIFY(f.exec("CREATE TRIGGER viewDelete INSTEAD OF DELETE ON DailyReport BEGIN"
                       " DELETE FROM DailyReportRows WHERE Customer = OLD.Customer AND Sts = OLD.Sts; END"));
        // The insert would succeed if it were reached, so a save that went on with a guessed
        // serial would leave a row behind and be noticed.
        QVERIFY(f.exec("CREATE TRIGGER viewInsert INSTEAD OF INSERT ON DailyReport BEGIN"
                       " INSERT INTO DailyReportRows (Serial, Customer, Sts) VALUES (NEW.Serial, NEW.Customer, NEW.Sts); END"));
        DailyReportStore::Report r;
        r.customer = 7;
        r.date = kToday;
        r.modSales = QStringLiteral("300");
        QString error;
        // The result is kept in a variable and checked only after the table has its name back,
        // because reportRows() could not read Serial through the view.
        const bool saved = DailyReportStore::save(Connection::sqlConnection, r, true, &error);
        QVERIFY(f.exec("DROP VIEW DailyReport"));
        QVERIFY(f.exec("ALTER TABLE DailyReportRows RENAME TO DailyReport"));
        QVERIFY(!saved);
        QVERIFY2(error.startsWith(QStringLiteral("تعذرت قراءة آخر رقم تسلسلي للتقارير")), qPrintable(error));
        QCOMPARE(reportRows(f), before);
    }

    void goldenPayload() {
        BuiltDb f;
        // The remarks hold each character that matters for the escaping: &, < and > are replaced,
        // while the double quotes stay as they are.
        finalReport(f, 1, 7, QStringLiteral("Tom & Jerry <2> say \"hi\""));
        // A NULL column is sent as the word null, not as an empty element.
        f.exec("UPDATE DailyReport SET MonthlyTarget = NULL");
        const QSqlRecord r = f.rows("SELECT * FROM DailyReport").value(0);
        // The text is compared to the last blank, including the one before the Header element and
        // those around the closing Order tag. Serial and Sts are not sent; they only serve the
        // local table.
        QCOMPARE(DailyActivityXml::build(r),
                 QStringLiteral(" <Header><Order><Dat>2024-03-05</Dat><ModSales>250</ModSales>"
                                "<CurrentSales>750</CurrentSales><CurrentrTarget>1000</CurrentrTarget>"
                                "<CurrentBalance>120.5</CurrentBalance><Collection>20</Collection>"
                                "<Remarks>Tom &amp; Jerry &lt;2&gt; say \"hi\"</Remarks><Customer>7</Customer>"
                                "<ModCollection>abc</ModCollection><ToDO>-1</ToDO><TodaySales>250</TodaySales>"
                                "<MonthlyTarget>null</MonthlyTarget><NextCollection>100.5</NextCollection>"
                                "<NextToDo>2</NextToDo> </Order> </Header>"));
    }

    // The send list against the company server: one report per call with the device number,
    // any reply marks exactly that report sent, a fault changes nothing.
    void sendList() {
        FakeCompanyServer server;
        // The server has to exist first, since its address goes into the database. 42 is the
        // device number expected in each request below.
        BuiltDb f(42, server.wsdlUrl());
        f.exec("INSERT INTO Customers (Code, Name) VALUES (7, 'Salem')");
        finalReport(f, 1, 7, "a & b");
        finalReport(f, 2, 7, "second");
        // Customer 99 has no row in Customers, so this report gets no card although its status is
        // waiting.
        finalReport(f, 3, 99, "customer gone");
        // Neither the unfinished report nor the one already sent may be listed, which leaves two
        // cards out of five rows.
        f.exec("INSERT INTO DailyReport (Serial, Customer, Sts) VALUES (4, '7', -1), (5, '7', 1)");

        Navigator main;
        Navigator::setMain(&main);
        // The view under the tab, to which the home button at the end has to return.
        main.pushView(QStringLiteral("DailyReport"), {{"Cod", 1}});  // any first view
        auto *tab = qobject_cast<SendDailyReportTab *>(main.pushView(QStringLiteral("SendDailyReportTab")));
        QVERIFY(tab);
        auto *list = qobject_cast<SendDailyReport *>(tab->tabs()->navigatorAt(0)->activeView());
        QVERIFY(list);
        QVERIFY(!tab->tabs()->isTabBarVisible());
        QCOMPARE(list->cards().size(), 2);
        DailyRepRnd *first = list->cards().at(0);
        DailyRepRnd *second = list->cards().at(1);
        QCOMPARE(first->report().value("Serial").toInt(), 1);
        // Each card has a service of its own, so the reply to one call cannot be taken for the
        // other's.
        QVERIFY(first->service() != second->service());

        // Both in flight at once; a pending card shows it is being sent and sends nothing more.
        server.setReply("SaveDailyActivity", Reply::result("0").held());
        // The second card is clicked first, so the test does not lean on the order of the list.
        QTest::mouseClick(second->sendButton(), Qt::LeftButton);
        QTest::mouseClick(first->sendButton(), Qt::LeftButton);
        QTRY_COMPARE(server.heldCount("SaveDailyActivity"), 2);
        QVERIFY(!first->sendButton()->isEnabled());
        QCOMPARE(first->sendButton()->text(), QString::fromUtf8(UploadDialogs::BeingSent));
        // Calls send() directly, past the disabled button, to check that the card itself refuses a
        // second call. The wait gives a wrongly sent request time to arrive, and the count of 2
        // below would then fail.
        first->send();
        QTest::qWait(100);
        QVERIFY(MobileServices::shownDialogs().isEmpty());
        // Only Serial 5, stored as sent from the start, may count here: nothing is marked before
        // its reply is in.
        QCOMPARE(f.scalar("SELECT count(*) FROM DailyReport WHERE Sts = 1").toInt(), 1);

        const QList<FakeCompanyServer::Request> requests = server.requests("SaveDailyActivity");
        QCOMPARE(requests.size(), 2);
        // The two clients reach the server in either order.
        const QStringList sent{requests[0].values().value(0), requests[1].values().value(0)};
        QVERIFY(sent.contains(DailyActivityXml::build(first->report())));
        QVERIFY(sent.contains(DailyActivityXml::build(second->report())));
        QVERIFY(DailyActivityXml::build(first->report()).contains("<Remarks>a &amp; b</Remarks>"));
        QCOMPARE(requests[0].values().value(1), QStringLiteral("42"));
        QCOMPARE(requests[1].values().value(1), QStringLiteral("42"));

        // Both replies go out now, and each card marks its own report.
        server.releaseHeld();
        // The inner query sorts by Serial, so the joined text does not depend on which reply came
        // first.
        QTRY_COMPARE(f.scalar("SELECT group_concat(Serial) FROM (SELECT Serial FROM DailyReport WHERE Sts = 1 ORDER BY Serial)").toString(),
                     QStringLiteral("1,2,5"));
        QTRY_COMPARE(list->cards().size(), 0);
        QCOMPARE(f.scalar("SELECT Sts FROM DailyReport WHERE Serial = 3").toInt(), 0);

        // A fault leaves the report waiting.
        finalReport(f, 6, 7, "again");
        // The list does not notice rows added behind its back; Fill() reads the waiting reports
        // again.
        list->Fill();
        QCOMPARE(list->cards().size(), 1);
        MobileServices::clearShownDialogs();
        // A fault has to raise one dialog and keep the card, so the report can be sent again.
        server.setReply("SaveDailyActivity", Reply::fault("boom"));
        QTest::mouseClick(list->cards().at(0)->sendButton(), Qt::LeftButton);
        QTRY_COMPARE(MobileServices::shownDialogs().size(), 1);
        QCOMPARE(MobileServices::shownDialogs().first().title, QStringLiteral("خطأ"));
        QCOMPARE(f.scalar("SELECT Sts FROM DailyReport WHERE Serial = 6").toInt(), 0);
        QCOMPARE(list->cards().size(), 1);

        // A reply that cannot be recorded is told, and the report stays waiting.
        QVERIFY(f.exec("CREATE TRIGGER KeepSts BEFORE UPDATE ON DailyReport BEGIN SELECT RAISE(ABORT, 'kept'); END"));
        MobileServices::clearShownDialogs();
        server.setReply("SaveDailyActivity", Reply::result("0"));
        QTest::mouseClick(list->cards().at(0)->sendButton(), Qt::LeftButton);
        QTRY_COMPARE(MobileServices::shownDialogs().size(), 1);
        QVERIFY(MobileServices::shownDialogs().first().message.startsWith(
            QStringLiteral("وصل التقرير إلى الخادم لكن تعذر تسجيله مرسلاً")));
        QCOMPARE(f.scalar("SELECT Sts FROM DailyReport WHERE Serial = 6").toInt(), 0);
        // Polled rather than compared once, so that the list may still be refilling after the
        // dialog.
        QTRY_COMPARE(list->cards().size(), 1);

        auto *home = tab->findChild<QPushButton *>(QStringLiteral("CmdHome"));
        QVERIFY(home);
        QTest::mouseClick(home, Qt::LeftButton);
        QCOMPARE(main.length(), 1);
        // main is a local variable, so the global pointer is cleared before it goes out of scope.
        Navigator::setMain(nullptr);
    }
};

QTEST_MAIN(TstDailyReport)
#include "tst_dailyreport.moc"
