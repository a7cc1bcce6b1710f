/*
 * Checks how a customer visit is closed, from the database write up to the dashboard buttons. The
 * first tests call VisitClose::run() directly with a request and compare the Header row of type V,
 * the result and the current document in Order::Ord. The later ones go through the dashboard,
 * where closing comes either from a callout asking for a reason or from the exit button.
 * Globals::StartV and Globals::Startime carry the running visit between these steps. The last
 * tests check which visit buttons appear for the customer's latest daily report.
 */
#include "DashboardHarness.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "core/records/Header.h"
#include "customers/CustomerDashboardStore.h"
#include "customers/DashTiles.h"
#include "customers/VisitClose.h"

#include <QPlainTextEdit>
#include <QSqlRecord>
#include <QtTest>

namespace {
// The customer of every test here. Header and DailyReport hold the code as text, so it turns up as
// "12" in the rows and the SQL.
constexpr qint64 Code = 12;
const QString Name = QStringLiteral("بقالة السلام");

// Header also holds other document types, so the filter keeps the orders and payments added by a
// test out of the counts.
QList<QSqlRecord> visitRows(const CustomerFixture &db) {
    return Sql::select(db.db(), "SELECT * FROM Header WHERE Type = 'V'");
}
}  // namespace

class TstVisitClose : public QObject {
    Q_OBJECT
private slots:
    // Both globals outlive a single test, and some tests leave a start time behind, so they are
    // reset before each test and data row.
    void init() {
        Globals::StartV = false;
        Globals::Startime = QString();
    }

    // Closes one visit with every request field set, then compares the whole stored row and the
    // document left in memory.
    void rowHoldsTheVisit() {
        CustomerFixture db;
        QVERIFY(db.addHeader(40, "O"));
        QVERIFY(db.addHeader(3, "P"));
        // Starts with an order as the current document, so the checks at the end show that closing
        // the visit replaced it.
        Order::Ord = OrderClass();
        Order::Ord.Hdr.Type = "O";

        VisitCloseRequest r;
        r.databasePath = db.path();
        r.customerCode = Code;
        r.customerName = Name;
        r.remark = "عرض منتج جديد";
        // The start time is stored exactly as given, without a leading zero, while Tim and OutTime
        // are formatted from r.now as 09:05:07.
        r.startTime = "8:47:10";
        r.now = QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7));
        const VisitCloseResult result = VisitClose::run(r);
        QVERIFY2(result.ok, qPrintable(result.message()));
        QCOMPARE(result.number, qint64(1));  // the first visit, whatever other types hold

        const auto rows = visitRows(db);
        QCOMPARE(rows.size(), 1);
        const QSqlRecord &row = rows.first();
        QCOMPARE(row.count(), 26);
        // The entries follow the column order of the table, because the loop below matches them by
        // position.
        const QList<std::pair<QString, QVariant>> expected = {
            {"Code", 1},         {"Type", "V"},           {"Customer", "12"},
            {"Dat", "2026-03-04"}, {"Remarks", r.remark}, {"Tim", "09:05:07"},
            {"Status", 0},       {"Device", 1},           {"Curr", 1},
            {"Rate", 1.0},       {"CustName", Name},      {"WareHouse", 1},
            {"VAT", 0.0},        {"Sign", "XC"},          {"Discount", 0.0},
            {"nTime", "8:47:10"}, {"OutTime", "09:05:07"}, {"XGPS", 0.0},
            {"YGPS", 0.0},       {"PayMethod", 1},        {"Warehouse2", 1},
            {"Remarks2", ""},    {"VisitType", 1},        {"NewCurrency", 1.0},
            {"NewRate", 1.0},    {"IdNumber", "0"}};
        QCOMPARE(expected.size(), Header::columns().size());
        // Each position is checked against both the column list and the table. Nulls need their
        // own check, since a null also reads as "" and would pass for an empty Remarks2. Values
        // are compared as text, so 1.0 and 1 are equal here.
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(row.fieldName(i), Header::columns().at(i));
            QCOMPARE(row.fieldName(i), expected[i].first);
            QVERIFY2(!row.isNull(i), qPrintable(expected[i].first));
            QVERIFY2(row.value(i).toString() == expected[i].second.toString(),
                     qPrintable(QString("%1: %2").arg(expected[i].first, row.value(i).toString())));
        }

        // The visit is the current document now.
        const Header &h = Order::Ord.Hdr;
        QCOMPARE(h.Type, QString("V"));
        QCOMPARE(h.Code, 1.0);
        // The document in memory carries 500 while the stored row has Status 0; the two values
        // differ on purpose of the expectation, so neither can be checked through the other.
        QCOMPARE(h.Status, 500);
        QCOMPARE(h.Tim, QString("09:05:07"));
        QCOMPARE(h.Dat, QString("2026-03-04"));
        QCOMPARE(h.Warehouse2, 1.0);
        QCOMPARE(Connection::CustomerPL, QString("0"));
    }

    // The highest visit is 4, so the next two are 5 and 6. The 4 belongs to customer 99, so visits
    // are numbered across customers, and order 70 does not count.
    void visitsAreNumberedWithinTheirType() {
        CustomerFixture db;
        QVERIFY(db.addHeader(4, "V", 99));
        QVERIFY(db.addHeader(70, "O"));
        VisitCloseRequest r;
        r.databasePath = db.path();
        r.customerCode = Code;
        QCOMPARE(VisitClose::run(r).number, qint64(5));
        // Running the same request again stores another visit; nothing filters out repeats.
        QCOMPARE(VisitClose::run(r).number, qint64(6));
        QCOMPARE(visitRows(db).size(), 3);
    }

    void visitWithoutStartTimeStoresItEmpty() {
        CustomerFixture db;
        VisitCloseRequest r;
        r.databasePath = db.path();
        r.customerCode = Code;
        QVERIFY(VisitClose::run(r).ok);
        const QSqlRecord row = visitRows(db).first();
        // A null would also read as an empty string, so the next check is what tells an empty
        // start time from a missing one.
        QCOMPARE(row.value("nTime").toString(), QString(""));
        QVERIFY(!row.isNull("nTime"));
        QCOMPARE(row.value("Remarks").toString(), QString(""));
    }

    // Each row breaks the database in one way and names the step the result must report: 0 when
    // Header is missing altogether, 6 when the insert cannot be done.
    void failedCloseWritesNothing_data() {
        QTest::addColumn<QString>("breakage");  // statements split by "|"
        QTest::addColumn<int>("step");
        QTest::newRow("no Header table") << "DROP TABLE Header" << 0;
        QTest::newRow("insert refused")
            << "CREATE TRIGGER NoVisits BEFORE INSERT ON Header BEGIN "
               "SELECT RAISE(ABORT, 'disk full'); END"
            << 6;
        // The rebuilt table keeps Code and Type, so a visit number can still be found, but it
        // lacks the other columns the insert fills. The old table must be dropped before the new
        // one can take its name.
        QTest::newRow("older Header layout")
            << "CREATE TABLE H2 AS SELECT Code, Type, Customer FROM Header|DROP TABLE Header|"
               "ALTER TABLE H2 RENAME TO Header"
            << 6;
    }

    void failedCloseWritesNothing() {
        QFETCH(QString, breakage);
        QFETCH(int, step);
        CustomerFixture db;
        for (const QString &sql : breakage.split("|")) QVERIFY(db.run(sql));
        VisitCloseRequest r;
        r.databasePath = db.path();
        r.customerCode = Code;
        const VisitCloseResult result = VisitClose::run(r);
        QVERIFY(!result.ok);
        QCOMPARE(result.step, step);
        QVERIFY(!result.error.isEmpty());
        // In the step 0 case the table itself is gone, so there is nothing to count.
        if (step > 0)
            QCOMPARE(db.count("SELECT count(*) FROM Header"), 0);
    }

    // Confirming with an empty reason leaves the callout open and writes nothing. With a reason,
    // the visit is stored, the callout closes, the running visit ends and the customer list comes
    // up.
    void closeFromTheCallout() {
        DashboardHarness h;
        QVERIFY(h.db.addCustomer(Code, Name));
        h.open(Code, Name);
        Globals::StartV = true;
        h.dash->Execute(DashAction::VisitClose);
        QVERIFY(h.clickInCallout("CmdOkdddName"));  // empty reason: nothing
        QCOMPARE(Callout::openCallouts().size(), 1);
        QVERIFY(visitRows(h.db).isEmpty());
        Callout::openCallouts().last()->findChild<QPlainTextEdit *>("TxtReasone")->setPlainText("تحصيل");
        QVERIFY(h.clickInCallout("CmdOkdddName"));
        QVERIFY(Callout::openCallouts().isEmpty());
        QCOMPARE(h.top(), QString("CustomerView"));
        QVERIFY(!Globals::StartV);
        const auto rows = visitRows(h.db);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("Remarks").toString(), QString("تحصيل"));
        QCOMPARE(rows.first().value("CustName").toString(), Name);
    }

    // A refused insert must leave the user where they were: on the dashboard with the visit still
    // running, so that closing can be tried again.
    void failedCloseKeepsTheReasonAndShowsTheError() {
        DashboardHarness h;
        QVERIFY(h.db.addCustomer(Code, Name));
        QVERIFY(h.db.run("CREATE TRIGGER NoVisits BEFORE INSERT ON Header BEGIN "
                         "SELECT RAISE(ABORT, 'disk full'); END"));
        h.open(Code, Name);
        Globals::StartV = true;
        h.dash->Execute(DashAction::VisitClose);
        Callout::openCallouts().last()->findChild<QPlainTextEdit *>("TxtReasone")->setPlainText("متابعة");
        QVERIFY(h.clickInCallout("CmdOkdddName"));

        QCOMPARE(h.top(), QString("CustomerDashBoardView"));
        QVERIFY(Globals::StartV);
        const auto dialogs = MobileServices::shownDialogs();
        QCOMPARE(dialogs.size(), 1);
        QVERIFY2(dialogs.first().message.contains("disk full"), qPrintable(dialogs.first().message));
        // The message ends with the number of the failed step, the same 6 that
        // failedCloseWritesNothing() expects for a refused insert.
        QVERIFY(dialogs.first().message.endsWith(" 6"));
        // Opened again, the box holds what was typed, not the error.
        h.dash->Execute(DashAction::VisitClose);
        QCOMPARE(Callout::openCallouts().last()->findChild<QPlainTextEdit *>("TxtReasone")->toPlainText(),
                 QString("متابعة"));
        QCOMPARE(h.db.count("SELECT count(*) FROM Header"), 0);
    }

    void exitClosesOnlyAVisitStartedByHand_data() {
        QTest::addColumn<bool>("started");
        QTest::newRow("no visit started") << false;
        QTest::newRow("visit started by hand") << true;
    }

    // Leaving the dashboard stores a visit only if the start button was pressed before. In both
    // cases the customer list follows and no visit is left running.
    void exitClosesOnlyAVisitStartedByHand() {
        QFETCH(bool, started);
        DashboardHarness h;
        QVERIFY(h.db.addCustomer(Code, Name));
        // The setting has to be in the database before the dashboard opens, since the button
        // states are checked right after that.
        QVERIFY(h.db.run("INSERT INTO Settings (ManualVisit) VALUES (1)"));
        h.open(Code, Name);
        QVERIFY(h.dash->VisiTEnabled);
        QVERIFY(!h.dash->CmdStart->isHidden());
        if (started) {
            h.dash->CmdStart->click();
            QCOMPARE(h.top(), QString("DailyReport"));
            // The extra parentheses keep the commas inside the braces from being read as separate
            // macro arguments.
            QCOMPARE(h.topData(), (QVariantMap{{"Cod", Code}}));
            QVERIFY(Globals::StartV);
            // Starting a visit puts the daily report on top, so it is removed to get back to the
            // dashboard and its exit button.
            h.nav.popView();
        }
        h.dash->Ext->click();
        QCOMPARE(h.top(), QString("CustomerView"));
        QVERIFY(!Globals::StartV);
        const auto rows = visitRows(h.db);
        QCOMPARE(rows.size(), started ? 1 : 0);
        if (started) {
            // Leaving this way asks for no reason, so the remark is stored empty.
            QCOMPARE(rows.first().value("Remarks").toString(), QString(""));
            QCOMPARE(rows.first().value("nTime").toString(), Globals::Startime);
        }
    }

    // The row names give the meaning of the second number: -1 is unfinished, 0 final and 1 sent.
    // The report with the highest serial decides: "1:-1 2:1" counts as sent although an unfinished
    // one came before it.
    void visitButtonsFollowTheLatestReport_data() {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("reports");  // "serial:sts" of the customer's rows
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("daily");
        QTest::newRow("manual, no report") << true << "" << true << false;
        QTest::newRow("manual, latest sent") << true << "1:-1 2:1" << true << false;
        QTest::newRow("manual, latest final") << true << "2:0" << false << false;
        QTest::newRow("manual, latest unfinished") << true << "1:1 3:-1" << false << true;
        QTest::newRow("automatic, no report") << false << "" << false << false;
        QTest::newRow("automatic, latest sent") << false << "5:1" << false << false;
        QTest::newRow("automatic, unfinished") << false << "5:-1" << false << true;
    }

    void visitButtonsFollowTheLatestReport() {
        QFETCH(bool, manual);
        QFETCH(QString, reports);
        QFETCH(bool, start);
        QFETCH(bool, daily);
        DashboardHarness h;
        QVERIFY(h.db.run("INSERT INTO Settings (ManualVisit) VALUES (:T1)", {{":T1", manual ? 1 : 0}}));
        // "1:1 3:-1" becomes two rows, serial 1 with Sts 1 and serial 3 with Sts -1. Empty parts
        // are skipped so that "" adds no row; otherwise p[1] would be read from a list of one
        // element.
        for (const QString &r : reports.split(' ', Qt::SkipEmptyParts)) {
            const QStringList p = r.split(':');
            QVERIFY(h.db.run("INSERT INTO DailyReport (Serial, Customer, Sts) VALUES (:T1, '12', :T2)",
                             {{":T1", p[0].toInt()}, {":T2", p[1].toInt()}}));
        }
        // Another customer's later report does not count.
        QVERIFY(h.db.run("INSERT INTO DailyReport (Serial, Customer, Sts) VALUES (99, '13', -1)"));
        // A marker value set before opening: if it is still there afterwards, opening the
        // dashboard did not start a visit.
        Globals::Startime = "7:00:00";
        h.open(Code, Name);
        // isHidden() reports the button's own state, whereas isVisible() would also be false
        // whenever a parent window is not shown.
        QCOMPARE(!h.dash->CmdStart->isHidden(), start);
        QCOMPARE(!h.dash->CmdDaily->isHidden(), daily);
        // Without manual visits the visit starts at the activation.
        QCOMPARE(Globals::Startime == "7:00:00", manual);
    }

    // The report's Customer is text: "12" and "12.0" are customer 12, "12x" and "" are nobody,
    // so the customer's own earlier final report stays the latest.
    void reportOfTheCustomerAsText_data() {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<bool>("his");
        QTest::newRow("12") << "12" << true;
        QTest::newRow("12.0") << "12.0" << true;
        QTest::newRow(" 12 ") << " 12 " << true;
        QTest::newRow("12x") << "12x" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("120") << "120" << false;
    }
    // Report 1 is final and surely the customer's; report 2 is later and unfinished. The answer is
    // therefore Unfinished exactly when the text of report 2 is taken as customer 12.
    void reportOfTheCustomerAsText() {
        QFETCH(QString, customer);
        QFETCH(bool, his);
        CustomerFixture db;
        QVERIFY(db.run("INSERT INTO DailyReport (Serial, Customer, Sts) VALUES (1, '12', 0)"));
        QVERIFY(db.run("INSERT INTO DailyReport (Serial, Customer, Sts) VALUES (2, :T1, -1)", {{":T1", customer}}));
        using R = CustomerDashboardStore::VisitReport;
        QCOMPARE(int(CustomerDashboardStore(db.db()).latestVisitReport(Code)),
                 int(his ? R::Unfinished : R::Final));
    }
};

QTEST_MAIN(TstVisitClose)
#include "tst_visitclose.moc"
