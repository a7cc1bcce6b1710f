/*
 * Drives the monthly plan screen from the stored rows through the keypad to the request that
 * reaches a fake company server, and checks the plan report beside it. A test normally creates the
 * server first, then a Plan whose DeviceInfo points at it, then a Screen, because opening the view
 * already reads the database and the network state. Keyed targets live in the view's rows until
 * save() or saveFinal() writes them to MonthlySalesTrans and sends them. The answers arrive later
 * through the event loop, so results are awaited with QTRY macros, and short waits precede checks
 * that nothing was sent.
 */
#include "FakeCompanyServer.h"
#include "ReportFixture.h"
#include "platform/Callout.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"
#include "reports/Monthly.h"
#include "reports/MonthlyPlan.h"
#include "reports/MonthlyPlanReport.h"
#include "reports/ReportGrid.h"
#include "reports/MonthlyTargetXml.h"
#include "reports/PlanKeypad.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>

using Reply = FakeCompanyServer::Reply;
using Row = MonthlyPlanStore::Row;

namespace {

// An empty view to stand below the plan in the stack, so that closing the plan has somewhere to
// return to.
class Home : public View {};

const QString ServerFault =
    QStringLiteral("حدث خطأ في الاتصال بالخادم الرجاء المحاولة مرة اخرى أو الاتصال بالدعم الفني");

// Adel 15, Basem 30, Zero 0, Null NULL, Off (inactive, off the route) 20, and a plan row of a
// customer missing from Customers.
struct Plan : ReportDb {
    // The tables must be filled before a Screen is made, as the view reads them when it opens. A
    // monthlyTarget of 0 lets the final check pass with these rows.
    explicit Plan(const QUrl &wsdl, double monthlyTarget = 100) {
        // Requests are expected to carry 42 and to reach the address of that row; row 41 holds an
        // address that leads nowhere.
        QVERIFY(exec("INSERT INTO DeviceInfo (ID, WSDl) VALUES (41, 'x'), (42, :T1)", {{":T1", wsdl.toString()}}));
        QVERIFY(exec("INSERT INTO Customers (Code, Name, ExternalCode, Active, Ratting) VALUES "
                     "(7, 'Adel', 'E7', 1, 1), (8, 'Basem', 'E8', 1, 0), (9, 'Zero', 'E9', 1, 0), "
                     "(10, 'Null', 'E10', 1, 0), (11, 'Off', 'E11', 0, 0)"));
        // Only rating 1 has a name. Customers with rating 0 find no row here and are shown with 0
        // instead.
        QVERIFY(exec("INSERT INTO Ratting (Code, Name) VALUES (1, 'ذهبي')"));
        QVERIFY(exec("INSERT INTO SalesManCustomers (Customer) VALUES (7), (8), (9), (10)"));
        QVERIFY(exec("INSERT INTO MonthlySalesHeader (Code, MonthlyTarget, Closed) VALUES (1, :T1, 0)",
                     {{":T1", monthlyTarget}}));
        // Adel's four figures all differ, so a swapped column shows in the report test. The listed
        // targets add up to 15 + 30 + 0 + 20 = 65; the 77 belongs to customer 99 and is not part
        // of it.
        QVERIFY(exec("INSERT INTO MonthlySalesTrans (Code, CustomerCode, OldTarget, Split, Calculated, FinalTarget) "
                     "VALUES (1, 7, 10, 11, 12, 15), (1, 8, 1, 2, 3, 30), (1, 9, 0, 0, 0, 0), "
                     "(1, 10, 0, 0, 0, NULL), (1, 11, 0, 0, 0, 20), (1, 99, 0, 0, 0, 77)"));
    }
    // Reads the stored targets in insertion order, customers 7, 8, 9, 10, 11, 99, and keeps NULL
    // distinct from 0. It looks at the table, not at the view's rows, and so shows what a save
    // really wrote.
    QString targets() {
        QStringList out;
        for (const QSqlRecord &r : Sql::select(Connection::sqlConnection,
                                               "SELECT FinalTarget FROM MonthlySalesTrans ORDER BY rowid"))
            out << (r.isNull(0) ? QStringLiteral("NULL") : QString::number(r.value(0).toDouble()));
        return out.join(u',');
    }
};

// Opens the plan above Home in a navigator that is registered as the main one for as long as this
// object lives. The plan pointer is not owned here and dangles once the view has been closed, so
// tests stop using it after a successful save.
struct Screen {
    Navigator main;
    MonthlyPlan *plan = nullptr;
    Screen() {
        // Registered before the first push, so the views already find this navigator as the main
        // one when they are created.
        Navigator::setMain(&main);
        main.pushView(QStringLiteral("Home"));
        plan = qobject_cast<MonthlyPlan *>(main.pushView(QStringLiteral("MonthlyPlan")));
    }
    // The destructor body runs before the members are destroyed, so the global pointer is cleared
    // while the navigator still exists.
    ~Screen() { Navigator::setMain(nullptr); }
    // Rows are looked up by name because a filter changes their positions. The result is -1 when
    // the customer is not listed at the moment.
    int rowOf(const QString &name) const {
        for (int i = 0; i < plan->listed().size(); ++i)
            if (plan->listed().at(i).Name == name) return i;
        return -1;
    }
    // Opens the keypad on a customer's cell and presses `keys`.
    void key(const QString &name, const QStringList &keys) {
        plan->tapTarget(rowOf(name));
        QVERIFY(!Callout::openCallouts().isEmpty());
        // The keypad sits inside the callout, and the last open callout is the one this tap has
        // just added.
        auto *pad = Callout::openCallouts().last()->findChild<PlanKeypad *>();
        QVERIFY(pad);
        for (const QString &k : keys) pad->press(k);
    }
};

// Sets only the two fields that appear in the message. The target stays a QVariant because a
// number, a keyed string and NULL are each treated differently.
Row row(qint64 code, const QVariant &target) {
    Row r;
    r.Code = code;
    r.FinalTarget = target;
    return r;
}

}  // namespace

class TstMonthlyPlan : public QObject {
    Q_OBJECT
private slots:
    // The navigator creates views by name, so Home has to be known before any Screen pushes it.
    void initTestCase() { ViewRegistry::add<Home>(QStringLiteral("Home")); }
    // Dialogs are recorded and answered with yes, so none blocks a test, and the network counts as
    // WiFi whatever the machine has. Clearing the record first makes the dialog counts belong to
    // one test.
    void init() {
        MobileServices::clearShownDialogs();
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::overrideNetworkType(MobileServices::NetworkType::WiFi);
    }
    void cleanup() {
        // Several tests leave the keypad open. Closing it here lets the next test start with an
        // empty list of callouts, which some checks rely on.
        for (Callout *c : Callout::openCallouts()) c->closeWith();
        MobileServices::setResponder({});
        MobileServices::overrideNetworkType(std::nullopt);
    }

    void message_data() {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no rows") << QList<Row>{} << " <Header> </Header>";
        // A stored number is written without decimals it does not need, a keyed string exactly as
        // it was typed, and an invalid QVariant as the word null.
        QTest::newRow("stored 15, keyed 12.5, NULL")
            << QList<Row>{row(7, 15.0), row(8, QStringLiteral("12.5")), row(10, QVariant())}
            << " <Header><Order><FinalTarget>15</FinalTarget><CustomerCode>7</CustomerCode></Order>"
               "<Order><FinalTarget>12.5</FinalTarget><CustomerCode>8</CustomerCode></Order>"
               "<Order><FinalTarget>null</FinalTarget><CustomerCode>10</CustomerCode></Order> </Header>";
        // The row is dropped for a number 0, for the text 0.0 and for an empty string, while a
        // NULL target is still sent as null. An unfinished entry such as 12. goes out as it
        // stands.
        QTest::newRow("zero rows left out")
            << QList<Row>{row(9, 0.0), row(9, QStringLiteral("0.0")), row(9, QString()), row(7, QStringLiteral("12."))}
            << " <Header><Order><FinalTarget>12.</FinalTarget><CustomerCode>7</CustomerCode></Order> </Header>";
    }
    void message() {
        QFETCH(QList<Row>, rows);
        QFETCH(QString, expected);
        QCOMPARE(MonthlyTargetXml::build(rows), expected);
    }

    void activation() {
        FakeCompanyServer server;
        Plan f(server.wsdlUrl());
        Screen s;
        QVERIFY(s.plan);
        QVERIFY(s.plan->allowedit);
        // The window is not shown in this test, so isVisible() would be false for each button;
        // isVisibleTo() asks only whether the button itself is hidden.
        QVERIFY(s.plan->CmdSave->isVisibleTo(s.plan));
        QCOMPARE(s.plan->TxtMonthlyTarget->text(), QStringLiteral("100"));
        // The missing customer is not listed; rows by name.
        QStringList names;
        for (const Row &r : s.plan->listed()) names << r.Name + "/" + r.Ratt;
        // The rows come sorted by name. Off is listed although it is inactive and off the route,
        // because no filter is set.
        QCOMPARE(names, (QStringList{"Adel/ذهبي", "Basem/0", "Null/0", "Off/0", "Zero/0"}));
        QCOMPARE(s.plan->LblCount->text(), QStringLiteral("5"));
        QCOMPARE(s.plan->txtSum->text(), QStringLiteral("65"));
        // Selecting a row passes the customer on through the global Connection fields.
        s.plan->selectRow(s.rowOf("Basem"));
        QCOMPARE(Connection::CustomerCode, QStringLiteral("8"));
        QCOMPARE(Connection::CustomerName, QStringLiteral("Basem"));
        QVERIFY(MobileServices::shownDialogs().isEmpty());
    }

    void keypad_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("target");  // the row's FinalTarget
        // The keypad opens with the stored 15 as its entry, so a digit is appended: 15 becomes
        // 152.
        QTest::newRow("2 then OK") << QStringList{"2", "OK"} << "152" << "152";
        // Digits are written to the row as they are pressed, and cancel does not restore the 15.
        QTest::newRow("clear, 2, cancel") << QStringList{"مسح", "2", "إلغاء"} << "2" << "2";
        QTest::newRow("point then OK") << QStringList{".", "5", "0", "OK"} << "15.5" << "15.50";
        // Clearing writes nothing to the row, and OK sets the cell text alone: the cell shows 0
        // while FinalTarget remains 15.
        QTest::newRow("clear then OK") << QStringList{"مسح", "OK"} << "0" << "15";
        QTest::newRow("cancel alone") << QStringList{"إلغاء"} << "15" << "15";
    }
    void keypad() {
        QFETCH(QStringList, keys);
        QFETCH(QString, cell);
        QFETCH(QString, target);
        FakeCompanyServer server;
        Plan f(server.wsdlUrl());
        Screen s;
        s.key("Adel", keys);
        // Only OK is required to close the keypad; the cancel rows leave this open.
        QVERIFY(Callout::openCallouts().isEmpty() || !keys.contains("OK"));
        const int r = s.rowOf("Adel");
        QCOMPARE(s.plan->cellText(r), cell);
        const QVariant t = s.plan->listed().at(r).FinalTarget;
        // A keyed target is a string and a stored one a number. Comparing the string as it is
        // shows that 15.50 keeps its last zero, although the cell shows 15.5.
        QCOMPARE(t.typeId() == QMetaType::QString ? t.toString() : QString::number(t.toDouble()), target);
    }

    // A tap on the target cell opens the keypad; a tap elsewhere on the row only selects it.
    void tapOnTheTargetCell() {
        FakeCompanyServer server;
        Plan f(server.wsdlUrl());
        Screen s;
        s.main.resize(1280, 800);
        // The place of the target cell depends on the layout direction, so the window is shown
        // right to left and targetRect() below gets the direction of the same list.
        s.main.setLayoutDirection(Qt::RightToLeft);
        s.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.main));
        auto *list = s.plan->Lst;
        const QRect row = list->visualRect(list->model()->index(s.rowOf("Basem"), 0));
        // The click lands a third of the row's width right of the centre, for example 300 pixels
        // in a row of 900, which is outside the target cell in this direction.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row.center().x() + row.width() / 3, row.center().y()));
        QTRY_COMPARE(Connection::CustomerName, QStringLiteral("Basem"));
        QVERIFY(Callout::openCallouts().isEmpty());
        const QRect tx = Monthly::targetRect(row, list->layoutDirection());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, tx.center());
        QTRY_COMPARE(Callout::openCallouts().size(), 1);
        auto *pad = Callout::openCallouts().last()->findChild<PlanKeypad *>();
        // The entry starts with Basem's stored target.
        QCOMPARE(pad->entry(), QStringLiteral("30"));
    }

    // A typed sign or exponent is no target: keys after it write nothing, OK leaves the cell.
    void typedSignIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("minus") << "-5";
        QTest::newRow("exponent") << "1e3";
    }
    void typedSignIsRefused() {
        QFETCH(QString, typed);
        FakeCompanyServer server;
        Plan f(server.wsdlUrl());
        Screen s;
        s.plan->tapTarget(s.rowOf("Adel"));
        auto *pad = Callout::openCallouts().last()->findChild<PlanKeypad *>();
        // Selecting the text first makes the typed characters replace the 15 instead of following
        // it.
        pad->TxNumbers->selectAll();
        QTest::keyClicks(pad->TxNumbers, typed);
        // One more digit would give -50 or 1e30, and both convert to a number, so a check by
        // conversion alone would accept them.
        pad->press("0");
        QCOMPARE(s.plan->listed().at(s.rowOf("Adel")).FinalTarget.toDouble(), 15.0);
        pad->press("OK");
        QVERIFY(Callout::openCallouts().isEmpty());
        QCOMPARE(s.plan->cellText(s.rowOf("Adel")), QStringLiteral("15"));
        QCOMPARE(s.plan->listed().at(s.rowOf("Adel")).FinalTarget.toDouble(), 15.0);
    }

    void typedTextIsHeldToTwoDecimals() {
        FakeCompanyServer server;
        Plan f(server.wsdlUrl());
        Screen s;
        s.plan->tapTarget(s.rowOf("Adel"));
        auto *pad = Callout::openCallouts().last()->findChild<PlanKeypad *>();
        pad->TxNumbers->clear();
        // The 5 would be a third decimal, the second point is one too many, and the 4 again
        // exceeds two decimals, which leaves 7.12.
        QTest::keyClicks(pad->TxNumbers, "7.125.4");
        QCOMPARE(pad->entry(), QStringLiteral("7.12"));
        QCOMPARE(s.plan->cellText(s.rowOf("Adel")), QStringLiteral("15"));  // only the entry
        pad->press("OK");
        QCOMPARE(s.plan->cellText(s.rowOf("Adel")), QStringLiteral("7.12"));
        // Typing does not go through the keys that write the row, so OK changes the cell text and
        // FinalTarget remains 15.
        QCOMPARE(s.plan->listed().at(s.rowOf("Adel")).FinalTarget.toDouble(), 15.0);
    }

    void keyedTargetsSurviveAFilter() {
        FakeCompanyServer server;
        server.setReply("SaveMonthlyTarget", Reply::result("1"));
        Plan f(server.wsdlUrl());
        Screen s;
        s.key("Adel", {"2", "OK"});
        // The new sum is 152 + 30 + 20 = 202.
        QCOMPARE(s.plan->txtSum->text(), QStringLiteral("202"));
        // The filter also searches the external code, and the sum follows the listed rows only.
        s.plan->TxtName->setText("E8");  // route customers with Active 1 only
        QCOMPARE(s.plan->listed().size(), 1);
        QCOMPARE(s.plan->txtSum->text(), QStringLiteral("30"));
        // A lower-case e finds the codes E7 to E10, so case does not matter.
        s.plan->TxtName->setText("e");
        QCOMPARE(s.plan->LblCount->text(), QStringLiteral("4"));  // not Off: inactive, off the route
        s.plan->TxtName->clear();
        QCOMPARE(s.plan->cellText(s.rowOf("Adel")), QStringLiteral("152"));
        s.plan->TxtName->setText("Bas");
        // The filtered save still writes and sends every plan row.
        s.plan->save();
        QTRY_COMPARE(server.requests("SaveMonthlyTarget").size(), 1);
        // Zero is left out because its target is 0, customer 99 because it is not in Customers.
        // The second value is the device ID.
        QCOMPARE(server.requests("SaveMonthlyTarget").first().values(),
                 (QStringList{" <Header><Order><FinalTarget>152</FinalTarget><CustomerCode>7</CustomerCode></Order>"
                              "<Order><FinalTarget>30</FinalTarget><CustomerCode>8</CustomerCode></Order>"
                              "<Order><FinalTarget>null</FinalTarget><CustomerCode>10</CustomerCode></Order>"
                              "<Order><FinalTarget>20</FinalTarget><CustomerCode>11</CustomerCode></Order> </Header>",
                              "42"}));
        // The table now holds the keyed 152, the untouched rows keep their values, and the
        // ordinary save leaves Closed at 0.
        QCOMPARE(f.targets(), QStringLiteral("152,30,0,NULL,20,77"));
        QTRY_COMPARE(s.main.names(), QStringList{"Home"});
        QCOMPARE(f.scalar("SELECT Closed FROM MonthlySalesHeader").toInt(), 0);
    }

    void finalCheck_data() {
        QTest::addColumn<double>("monthlyTarget");
        QTest::addColumn<bool>("passes");
        // The targets add up to 65. An equal monthly target passes, so only a sum below it is
        // refused.
        QTest::newRow("equal to the target") << 65.0 << true;
        QTest::newRow("one unit below") << 66.0 << false;
    }
    void finalCheck() {
        QFETCH(double, monthlyTarget);
        QFETCH(bool, passes);
        FakeCompanyServer server;
        // Any answer that is not a fault counts as success for the final save; its text plays no
        // part.
        server.setReply("SaveFinalMonthlyTarget", Reply::result("error text, not read"));
        Plan f(server.wsdlUrl(), monthlyTarget);
        // A second header shows that the final save closes both rows. It has the same target, so
        // the check gives one result whichever header is read.
        QVERIFY(f.exec("INSERT INTO MonthlySalesHeader (Code, MonthlyTarget, Closed) VALUES (2, :T1, 0)",
                       {{":T1", monthlyTarget}}));
        Screen s;
        // Adel alone has 15, so a check on the listed rows would refuse even the passing case.
        s.plan->TxtName->setText("Adel");  // the check takes every plan row, not the listed one
        s.plan->saveFinal();
        if (!passes) {
            QCOMPARE(MobileServices::shownDialogs().size(), 1);
            QCOMPARE(MobileServices::shownDialogs().first().message, QStringLiteral("الاهداف المدخلة اقل من الهدف الشهري"));
            // Gives a wrongly sent request time to arrive before its absence is checked.
            QTest::qWait(50);
            QVERIFY(server.requests("SaveFinalMonthlyTarget").isEmpty());
            QCOMPARE(s.main.length(), 2);
            return;
        }
        QTRY_COMPARE(s.main.names(), QStringList{"Home"});
        QCOMPARE(server.requests("SaveFinalMonthlyTarget").size(), 1);
        QCOMPARE(f.scalar("SELECT group_concat(Closed) FROM MonthlySalesHeader").toString(), QStringLiteral("1,1"));
        QVERIFY(MobileServices::shownDialogs().isEmpty());
    }

    void faultKeepsThePlanOpen() {
        FakeCompanyServer server;
        server.setReply("SaveFinalMonthlyTarget", Reply::fault("boom"));
        Plan f(server.wsdlUrl(), 0);
        Screen s;
        s.key("Adel", {"2"});
        s.plan->saveFinal();
        QTRY_COMPARE(MobileServices::shownDialogs().size(), 1);
        QCOMPARE(MobileServices::shownDialogs().first().title, QStringLiteral("خطأ"));
        // The user sees the fixed text, not the server's own fault message.
        QCOMPARE(MobileServices::shownDialogs().first().message, ServerFault);
        QCOMPARE(s.main.length(), 2);
        QCOMPARE(f.scalar("SELECT Closed FROM MonthlySalesHeader").toInt(), 0);
        // The fault does not undo the local write: the keyed 152 stays stored and the plan stays
        // open for another attempt.
        QCOMPARE(f.targets(), QStringLiteral("152,30,0,NULL,20,77"));  // written before the call
    }

    // Home pressed while the final plan travels: its answer still closes the plan, once.
    void finalAnswerAfterLeavingClosesThePlan() {
        FakeCompanyServer server;
        // The held reply keeps the request pending until releaseHeld(), which gives the test time
        // to leave the view in between.
        server.setReply("SaveFinalMonthlyTarget", Reply::result("1").held());
        Plan f(server.wsdlUrl(), 0);
        Screen s;
        QPointer<MonthlyPlan> plan = s.plan;
        s.plan->saveFinal();
        QTRY_COMPARE(server.heldCount("SaveFinalMonthlyTarget"), 1);
        QTest::mouseClick(s.plan->CmdHome, Qt::LeftButton);
        // The QPointer turns null when the view is deleted, which proves that the answer arrives
        // without it. From here on s.plan must not be used.
        QTRY_VERIFY(!plan);
        QCOMPARE(f.scalar("SELECT Closed FROM MonthlySalesHeader").toInt(), 0);
        server.releaseHeld();
        QTRY_COMPARE(f.scalar("SELECT Closed FROM MonthlySalesHeader").toInt(), 1);
        QTest::qWait(100);
        QCOMPARE(server.requests("SaveFinalMonthlyTarget").size(), 1);
        QVERIFY(MobileServices::shownDialogs().isEmpty());
        // The late answer must not remove another view: Home is still on the stack.
        QCOMPARE(s.main.names(), QStringList{"Home"});
    }

    void aFailedWriteChangesAndSendsNothing() {
        FakeCompanyServer server;
        server.setReply("SaveMonthlyTarget", Reply::result("1"));
        Plan f(server.wsdlUrl());
        // Saving updates customer 11 even though its target is unchanged, so the trigger aborts
        // the save in the middle of the plan.
        QVERIFY(f.exec("CREATE TRIGGER full BEFORE UPDATE ON MonthlySalesTrans WHEN NEW.CustomerCode = 11 "
                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        Screen s;
        s.key("Adel", {"2"});
        s.plan->save();
        QCOMPARE(MobileServices::shownDialogs().size(), 1);
        QVERIFY(MobileServices::shownDialogs().first().message.contains("disk full"));
        // Adel's keyed 152 is not stored either: the rows are written together or not at all, and
        // sending comes only after that.
        QCOMPARE(f.targets(), QStringLiteral("15,30,0,NULL,20,77"));
        QTest::qWait(50);
        QVERIFY(server.requests("SaveMonthlyTarget").isEmpty());
        QCOMPARE(s.main.length(), 2);
    }

    // A point keyed alone (after clear) reads as its cell shows it: 0. The sum stays a
    // number, the final check still compares, and the row is a zero row: neither written nor sent.
    void aKeyedPointAloneCountsZero_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("clear, point") << QStringList{"مسح", "."};
        QTest::newRow("clear, point, point") << QStringList{"مسح", ".", "."};
        QTest::newRow("clear, point, OK") << QStringList{"مسح", ".", "OK"};
    }
    void aKeyedPointAloneCountsZero() {
        QFETCH(QStringList, keys);
        FakeCompanyServer server;
        server.setReply("SaveMonthlyTarget", Reply::result("1"));
        // With Basem counted as 0 the sum is 15 + 20 = 35, below the 40 set here, whereas his
        // stored 30 would have made 65 and passed.
        Plan f(server.wsdlUrl(), 40);
        Screen s;
        s.key("Basem", keys);
        QCOMPARE(s.plan->txtSum->text(), QStringLiteral("35"));
        if (keys.contains("OK")) QCOMPARE(s.plan->cellText(s.rowOf("Basem")), QStringLiteral("0"));
        s.plan->saveFinal();  // 35 is below the monthly target of 40
        QCOMPARE(MobileServices::shownDialogs().size(), 1);
        QCOMPARE(MobileServices::shownDialogs().first().message, QStringLiteral("الاهداف المدخلة اقل من الهدف الشهري"));
        s.plan->save();
        QTRY_COMPARE(server.requests("SaveMonthlyTarget").size(), 1);
        // Still one dialog, the one from the final check: the ordinary save has no lower limit and
        // adds none.
        QCOMPARE(MobileServices::shownDialogs().size(), 1);
        QVERIFY(!server.requests("SaveMonthlyTarget").first().values().first().contains("<CustomerCode>8<"));
        // A zero row is skipped in the table as well, so Basem keeps his stored 30.
        QCOMPARE(f.targets(), QStringLiteral("15,30,0,NULL,20,77"));
        QVERIFY(server.requests("SaveFinalMonthlyTarget").isEmpty());
    }

    void aZeroKeyedTargetIsNotWritten() {
        FakeCompanyServer server;
        server.setReply("SaveMonthlyTarget", Reply::result("1"));
        Plan f(server.wsdlUrl());
        Screen s;
        // Unlike clearing alone, the 0 key does write the row. The target becomes zero and is
        // therefore neither stored nor sent, and the table keeps 15.
        s.key("Adel", {"مسح", "0"});
        s.plan->save();
        QTRY_COMPARE(server.requests("SaveMonthlyTarget").size(), 1);
        QVERIFY(!server.requests("SaveMonthlyTarget").first().values().first().contains("<CustomerCode>7<"));
        QCOMPARE(f.targets(), QStringLiteral("15,30,0,NULL,20,77"));
    }

    void closedPlan() {
        FakeCompanyServer server;
        Plan f(server.wsdlUrl());
        // The plan has to be closed before the Screen exists, since the view reads the state on
        // opening.
        QVERIFY(f.exec("UPDATE MonthlySalesHeader SET Closed = 1"));
        Screen s;
        QVERIFY(!s.plan->allowedit);
        QVERIFY(!s.plan->CmdSave->isVisibleTo(s.plan));
        QVERIFY(!s.plan->CmdSave1->isVisibleTo(s.plan));
        // This button opens the report and changes nothing, so it stays available on a closed
        // plan.
        QVERIFY(s.plan->CmdSave0->isVisibleTo(s.plan));
        s.plan->tapTarget(0);
        QVERIFY(Callout::openCallouts().isEmpty());
        QCOMPARE(s.plan->txtSum->text(), QStringLiteral("65"));
    }

    void offlineOrNoPlan() {
        FakeCompanyServer server;
        {
            // The inner scope destroys the first screen and its database before the second pair is
            // created.
            Plan f(server.wsdlUrl());
            MobileServices::overrideNetworkType(MobileServices::NetworkType::None);
            // Opening the view is enough to raise the warning; nothing has been pressed yet.
            Screen s;
            QCOMPARE(MobileServices::shownDialogs().size(), 1);
            QCOMPARE(MobileServices::shownDialogs().first().title, QStringLiteral("تحذير"));
            QCOMPARE(MobileServices::shownDialogs().first().message, QStringLiteral("لا يمكن الاتصال بالانترنت"));
            QVERIFY(!s.plan->CmdSave->isVisibleTo(s.plan));
            QVERIFY(!s.plan->CmdSave1->isVisibleTo(s.plan));
            s.key("Adel", {"2"});  // keying still works
            QCOMPARE(s.plan->cellText(s.rowOf("Adel")), QStringLiteral("152"));
        }
        // Both halves run within one test, so init() does not restore the network in between.
        MobileServices::overrideNetworkType(MobileServices::NetworkType::WiFi);
        Plan f(server.wsdlUrl());
        QVERIFY(f.exec("DELETE FROM MonthlySalesHeader"));
        Screen s;
        QVERIFY(s.plan->listed().isEmpty());
        QVERIFY(!s.plan->allowedit);
        // The list is empty, so row 0 does not exist; the tap has to be ignored.
        s.plan->tapTarget(0);
        QVERIFY(Callout::openCallouts().isEmpty());
    }

    // The plan report: the latest daily report's TodaySales per customer, closed or open alike.
    void planReport() {
        FakeCompanyServer server;
        Plan f(server.wsdlUrl());
        QVERIFY(f.exec("UPDATE MonthlySalesHeader SET Closed = 1"));
        // The highest Serial decides, not the insertion order or the amount: customer 7 gets 40.5
        // from serial 5, although 999 was inserted after it.
        QVERIFY(f.exec("INSERT INTO DailyReport (Serial, Customer, TodaySales) VALUES "
                       "(1, '7', 100), (5, '7', 40.5), (3, '7', 999), (2, '8', 0), (4, '11', 9.5), (6, '99', 1000)"));
        Navigator main;
        Navigator::setMain(&main);
        main.pushView(QStringLiteral("Home"));
        auto *report = qobject_cast<MonthlyPlanReport *>(main.pushView(QStringLiteral("MonthlyPlanReport")));
        QVERIFY(report);
        QCOMPARE(report->TxtMonthlyTarget->text(), QStringLiteral("100"));
        QCOMPARE(report->LblCount->text(), QStringLiteral("5"));
        QCOMPARE(report->Lst->rows().first(),
                 (QStringList{"7", "Adel", "E7", "10", "11", "12", "15", "40.5", "ذهبي"}));
        QCOMPARE(report->Lst->rows().at(2).at(7), QString());  // Null: no daily report
        // The sum covers the listed customers: 40.5 + 0 + 9.5 = 50. The 1000 of customer 99 is not
        // in it.
        QCOMPARE(report->txtSum->text(), QStringLiteral("50"));
        report->TxtName->setText("E");  // Off is inactive and off the route
        QCOMPARE(report->LblCount->text(), QStringLiteral("4"));
        QCOMPARE(report->txtSum->text(), QStringLiteral("40.5"));
        report->selectRow(0);
        QCOMPARE(Connection::CustomerCode, QStringLiteral("7"));
        QCOMPARE(f.scalar("SELECT Closed FROM MonthlySalesHeader").toInt(), 1);
        // The report reads again when the filter text changes, so clearing the field shows the
        // emptied table, with 0 for the sum instead of a blank.
        QVERIFY(f.exec("DELETE FROM MonthlySalesTrans"));
        report->TxtName->clear();
        QCOMPARE(report->LblCount->text(), QStringLiteral("0"));
        QCOMPARE(report->txtSum->text(), QStringLiteral("0"));
        report->CmdHome->click();
        QCOMPARE(main.names(), QStringList{"Home"});
        // This test has no Screen, so it must clear the global pointer itself before the local
        // navigator goes away.
        Navigator::setMain(nullptr);
    }

    void reportButtonAndHome() {
        FakeCompanyServer server;
        Plan f(server.wsdlUrl());
        Screen s;
        s.plan->CmdSave0->click();
        QCOMPARE(s.main.names(), (QStringList{"Home", "MonthlyPlan", "MonthlyPlanReport"}));
        s.main.popView();
        // The plan was only covered by the report, so its pointer is still valid after popView().
        s.plan->CmdHome->click();
        QCOMPARE(s.main.names(), QStringList{"Home"});
    }
};

QTEST_MAIN(TstMonthlyPlan)
#include "tst_monthlyplan.moc"
