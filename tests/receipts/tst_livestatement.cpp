// The back-office statement screen against the fake company server: what it asks, what each
// reply makes of the list, the document lines a row opens and the return from them.
#include "FakeCompanyServer.h"
#include "StatementFixture.h"
#include "core/Text.h"
#include "core/service/Service.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"
#include "receipts/DetailedStatement.h"
#include "receipts/PartiesGrid.h"
#include "receipts/StatemntOfAcVelqa.h"
#include "receipts/TextGridModel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QtTest>

using Reply = FakeCompanyServer::Reply;
using Texts = QList<QStringList>;

namespace {
// The operation name is the key for everything asked of the fake server: setting a reply, counting
// requests and releasing held ones.
const QString Op = QStringLiteral("GetStatmentShamel");
// What the screen shows from the VelqaStatement rows that Screen stores for account 7: date,
// document, debit, credit, running balance and remark.
const Texts Local = {{"2026-01-01", "S 1", "100", "", "100", "افتتاحي"}, {"2026-01-09", "S 2", "", "40", "60", ""}};
// The second row has no debit and no note element, so a reply with absent elements is covered as
// well.
const QString TwoRows = QStringLiteral(
    "<NewDataSet><Table1><date>2026-01-05</date><code>INV-12</code><type>فاتورة</type><debit>150.50</debit>"
    "<credit>0</credit><start_date>150.5</start_date><note>ن</note></Table1>"
    "<Table1><date>2026-01-06</date><code>R-3</code><type>قبض</type><credit>50</credit>"
    "<start_date>100.5</start_date></Table1></NewDataSet>");
// Code and type are joined by a space to form the document text, and start_date supplies the
// balance cell. Absent elements become empty cells, while a credit of "0" stays "0". Amounts keep
// the server's spelling, as in "150.50".
const Texts TwoRowTexts = {{"2026-01-05", "INV-12 فاتورة", "150.50", "0", "150.5", "ن"},
                           {"2026-01-06", "R-3 قبض", "", "50", "100.5", ""}};

class HomeStandIn : public View {};

// Sets up the database, the fake server and a navigator with the statement screen on top of Home.
// Members are destroyed in reverse order, so the navigator and its views go before the server and
// the database they use; keep nav last.
struct Screen {
    StatementFixture db;
    FakeCompanyServer server;
    Navigator nav;

    Screen() {
        ViewRegistry::add<HomeStandIn>("Home");
        // This stored address is how the screen finds the fake server, so it is written before the
        // screen is opened.
        db.run("INSERT INTO DeviceInfo (ID, WSDl) VALUES (1, :U)", {{":U", server.wsdlUrl().toString()}});
        // Curr, Account, Dat, TransType, subAct, Branch, Debit, Credit, RunningBalance, Remarks, Ref, Lin
        db.insert("VelqaStatement", {"1", "7", "2026-01-09", "S 2", "", "", "", "40", "60", "", "", 2});
        // Inserted after the row of 2026-01-09 but listed before it, so the expected order does
        // not follow insertion.
        db.insert("VelqaStatement", {"1", "7", "2026-01-01", "S 1", "", "", "100", "", "100", "افتتاحي", "", 1});
        // Another account's row, which must stay out of the list.
        db.insert("VelqaStatement", {"1", "8", "2026-01-01", "X", "", "", "1", "", "1", "", "", 1});
        nav.resize(1280, 800);
        nav.pushView("Home");
        // The & in the external code has to survive the XML request; the server must read back
        // "AC-7&1" as the first argument.
        nav.pushView("StatemntOfAcVelqa", {{"Nam", "بقالة الأمل"}, {"Cod", 7}, {"ExternalCode", "AC-7&1"}});
        nav.show();
    }
    // Null while another screen is on top. list(), errorShown() and refresh() use the result
    // unchecked, so call them only with the statement screen active.
    StatemntOfAcVelqa *view() const { return qobject_cast<StatemntOfAcVelqa *>(nav.activeView()); }
    Texts list() const { return view()->listModel()->rows(); }
    // isHidden() reports the label's own state, whether or not its parents are visible at that
    // moment.
    bool errorShown() const { return !view()->LblError->isHidden(); }
    // Sends a request and waits until its reply has been handled.
    bool refresh() {
        // Counting first matters: before the request goes out nothing is pending, so the pending
        // check alone would pass at once. The wait returns false on timeout, which is also what a
        // held reply would lead to.
        const int before = int(server.requests(Op).size());
        view()->CmdRefresh->click();
        return QTest::qWaitFor([&] {
            return server.requests(Op).size() > before && view()->service() && !view()->service()->isPending(Op);
        });
    }
};
}  // namespace

// Each test builds its own Screen, sets the reply before it triggers a request, and then compares
// the list, the error line and the requests that the server recorded.
class TstLiveStatement : public QObject {
    Q_OBJECT
private slots:
    void opensWithStoredRowsAndAsksNothing() {
        Screen s;
        QVERIFY(s.view());
        QCOMPARE(s.list(), Local);
        QVERIFY(!s.view()->CkCheq->isChecked() && !s.view()->CkInvoice->isChecked());
        QCOMPARE(s.view()->dt1->date(), QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1));
        QCOMPARE(s.view()->dt2->date(), QDate::currentDate());
        // Gives an unwanted request time to arrive before the counts are checked.
        QTest::qWait(50);
        QCOMPARE(s.server.requests(Op).size(), 0);
        QCOMPARE(s.server.descriptionRequests(), 0);
    }

    void boxTickedBeforeTheRequest_data() {
        QTest::addColumn<QString>("box");
        // Position 0 is the external code, 1 to 4 are the boxes, and 5 and 6 are the two dates.
        QTest::addColumn<int>("argument");  // its position among the seven
        QTest::newRow("CkCheq") << "CkCheq" << 1;
        QTest::newRow("CkInvoice") << "CkInvoice" << 2;
        QTest::newRow("CkNotPayCheq") << "CkNotPayCheq" << 3;
        QTest::newRow("CkRetCheq") << "CkRetCheq" << 4;
    }
    void boxTickedBeforeTheRequest() {
        QFETCH(QString, box);
        QFETCH(int, argument);
        Screen s;
        s.server.setReply(Op, Reply::result("<NewDataSet/>"));
        auto *ck = s.view()->findChild<QCheckBox *>(box);
        QVERIFY(ck);
        const QStringList dates = {DateText(QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1)),
                                   DateText(QDate::currentDate())};
        QStringList expected = QStringList{"AC-7&1", "false", "false", "false", "false"} + dates;
        // Ticking and unticking each send a request, so the count reaches 1 and then 2, with just
        // the one flag changing.
        for (const bool ticked : {true, false}) {
            // A check box reacts only within its hit area, which need not span the whole widget,
            // so the click is aimed near the left edge instead of at the centre.
            QTest::mouseClick(ck, Qt::LeftButton, {}, QPoint(16, ck->height() / 2));
            QCOMPARE(ck->isChecked(), ticked);
            QTRY_COMPARE(s.server.requests(Op).size(), ticked ? 1 : 2);
            expected[argument] = ticked ? "true" : "false";
            QCOMPARE(s.server.requests(Op).last().values(), expected);
            // The next click would send nothing while this request is still pending.
            QTRY_VERIFY(!s.view()->service()->isPending(Op));
        }
        // The pickers' dates as set.
        s.view()->dt1->setDate(QDate(2025, 11, 3));
        s.view()->dt2->setDate(QDate(2026, 2, 28));
        QVERIFY(s.refresh());
        QCOMPARE(s.server.requests(Op).last().values().mid(5), (QStringList{"2025-11-03", "2026-02-28"}));
    }

    // Three outcomes: rows replace the list, a readable reply without Table1 rows empties it, and
    // a failure keeps the stored rows and shows the error. Plain text counts as an empty answer,
    // but markup that breaks off counts as a failure.
    void replies_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<Texts>("list");
        QTest::addColumn<bool>("error");
        QTest::newRow("two rows replace the stored ones") << Reply::result(TwoRows) << TwoRowTexts << false;
        QTest::newRow("no Table1 empties") << Reply::result("<NewDataSet><Table/></NewDataSet>") << Texts{} << false;
        QTest::newRow("plain text empties") << Reply::result("لا يوجد") << Texts{} << false;
        QTest::newRow("broken markup keeps, and says so")
            << Reply::result("<NewDataSet><Table1>") << Local << true;
        QTest::newRow("a fault keeps, and says so") << Reply::fault("Timeout expired") << Local << true;
        QTest::newRow("an HTTP error keeps, and says so") << Reply::httpError(503) << Local << true;
    }
    void replies() {
        QFETCH(Reply, reply);
        QFETCH(Texts, list);
        QFETCH(bool, error);
        Screen s;
        s.server.setReply(Op, reply);
        QVERIFY(s.refresh());
        QCOMPARE(s.list(), list);
        QCOMPARE(s.errorShown(), error);
        // The busy line must go away after failures too.
        QVERIFY(s.view()->LblBusy->isHidden());
        if (error) QCOMPARE(s.view()->LblError->text(), QString("تعذر جلب الكشف من الخادم"));
        // A good reply after a failure clears the line.
        s.server.setReply(Op, Reply::result(TwoRows));
        QVERIFY(s.refresh());
        QCOMPARE(s.list(), TwoRowTexts);
        QVERIFY(!s.errorShown());
    }

    void secondTapWhilePendingSendsNothing() {
        Screen s;
        // A held reply keeps the request pending until releaseHeld, which makes the time in
        // between testable.
        s.server.setReply(Op, Reply::result(TwoRows).held());
        s.view()->CmdRefresh->click();
        QTRY_COMPARE(s.server.heldCount(Op), 1);
        QVERIFY(!s.view()->LblBusy->isHidden());
        s.view()->CmdRefresh->click();
        // A box tapped during the wait must not send a second request either.
        QTest::mouseClick(s.view()->CkCheq, Qt::LeftButton, {}, QPoint(16, s.view()->CkCheq->height() / 2));
        QTest::qWait(100);
        QCOMPARE(s.server.requests(Op).size(), 1);
        QVERIFY(!s.errorShown());
        QCOMPARE(s.list(), Local);
        s.server.releaseHeld(Op);
        QTRY_COMPARE(s.list(), TwoRowTexts);
        QVERIFY(!s.errorShown());
        QVERIFY(s.view()->LblBusy->isHidden());
    }

    void rowTapOpensLinesAndReturnShowsStoredRows() {
        Screen s;
        QVERIFY(s.db.run("INSERT INTO Item (ItemCode, ItemName) VALUES (12, 'عصير')"));
        // The line is stored under "R-3 قبض", the joined document text of the list, because that
        // text is what the opened screen receives as Cod.
        QVERIFY(s.db.insert("DetailedStatement", {"R-3 قبض", "", "", "", "", "12", "", "2", "0", "", "25", "50"}));
        s.server.setReply(Op, Reply::result(TwoRows));
        // The request is sent by ticking a box rather than by CmdRefresh, so that the box's reset
        // on return can be checked at the end.
        QTest::mouseClick(s.view()->CkInvoice, Qt::LeftButton, {}, QPoint(16, s.view()->CkInvoice->height() / 2));
        QTRY_COMPARE(s.list(), TwoRowTexts);

        QListView *lst = s.view()->Lst;
        const QRect second = lst->visualRect(lst->model()->index(1, 0));
        QVERIFY(second.isValid());
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(s.nav.names(), (QStringList{"Home", "StatemntOfAcVelqa", "DetailedStatement"}));
        // This row has no debit, so Total is its credit of 50, not its balance of 100.5.
        QCOMPARE(s.nav.activeView()->data(), (QVariantMap{{"Cod", "R-3 قبض"}, {"Total", "50"}}));
        auto *lines = qobject_cast<DetailedStatement *>(s.nav.activeView());
        QVERIFY(lines);
        // Item code 12 is shown by its name, and a closing line carries the total.
        QCOMPARE(lines->partiesGrid->rows()->rows(), (Texts{{"عصير", "2", "0", "25", "50"}, {"المجموع", "", "", "", "50"}}));

        lines->findChild<QPushButton *>("CmdBack")->click();
        QVERIFY(s.view());
        // The fetched rows are not kept: coming back reads the stored ones again and clears the
        // box.
        QCOMPARE(s.list(), Local);
        QVERIFY(!s.view()->CkInvoice->isChecked());
        QCOMPARE(s.view()->dt2->date(), QDate::currentDate());
    }

    void replyAfterLeavingChangesNothing() {
        Screen s;
        s.server.setReply(Op, Reply::result(TwoRows).held());
        s.view()->CmdRefresh->click();
        QTRY_COMPARE(s.server.heldCount(Op), 1);
        s.view()->openRow(0);
        QCOMPARE(s.nav.names().last(), QString("DetailedStatement"));
        s.server.releaseHeld(Op);
        // Leaves time for the late reply to be delivered while the other screen is on top.
        QTest::qWait(100);
        s.nav.popView();
        QCOMPARE(s.list(), Local);
        QVERIFY(!s.errorShown());
    }

    void tapOnNoRowOpensNothing() {
        Screen s;
        s.view()->openRow(-1);
        // The list has two rows, so 5 lies past its end as -1 lies before its start.
        s.view()->openRow(5);
        QCOMPARE(s.nav.names().last(), QString("StatemntOfAcVelqa"));
    }
};

QTEST_MAIN(TstLiveStatement)
#include "tst_livestatement.moc"
