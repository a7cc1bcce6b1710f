// The online stock check against the fake company server: the report's exact text, the
// markers, every way a check ends, and the callout that shows it.
#include "../customers/CustomerFixture.h"
#include "FakeCompanyServer.h"
#include "core/service/Service.h"
#include "entry/ChexQTY.h"
#include "entry/StockCheck.h"
#include "entry/StockReport.h"
#include "platform/Callout.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using Reply = FakeCompanyServer::Reply;

namespace {

// Builds the expected XML of one report line. InOut is -1 and Eqiv is 1 for every line, even for
// the stored lines whose InOut is 1. Values are inserted as given, so a caller expecting escaped
// text passes it escaped.
QString item(const QString &code, const QString &qty, const QString &bonus) {
    return QStringLiteral("<Item><Code>%1</Code><QTY>%2</QTY><Bounce>%3</Bounce><InOut>-1</InOut><Eqiv>1</Eqiv></Item>")
        .arg(code, qty, bonus);
}

// A built database whose service address is the fake server's, the screen's client and its check.
struct Check {
    // StockCheck is handed a raw pointer to the service, so the service must outlive it. Declaring
    // service before check ensures that, as members are destroyed in reverse order.
    CustomerFixture db;
    FakeCompanyServer server;
    std::unique_ptr<Service> service;
    std::unique_ptr<StockCheck> check;

    Check() {
        // The address is stored and the replies are set before the Service is made, so nothing can
        // be asked of the server unprepared.
        db.run("INSERT INTO DeviceInfo (ID, WSDl) VALUES (1, :W)", {{":W", server.wsdlUrl().toString()}});
        server.setReply("SaveItemQTY", Reply::result("1"));
        server.setReply("GetItemQTY", Reply::result("7"));
        service = std::make_unique<Service>();
        check = std::make_unique<StockCheck>(service.get());
    }
    // A marked order, an unmarked order of two lines, an invoice line with an empty QTY and a
    // return whose code equals an item stock row's code.
    void documents() {
        // ItemQTY holds two kinds of row. Those with a QTY are item stock, here 101 and 102; one
        // with a NULL QTY marks an order as reported, here order 5.
        db.run("INSERT INTO ItemQTY (Code, QTY) VALUES ('101', 12), ('102', 5), ('5', NULL)");
        // Return 101 shares its code with the stock row '101'. While that row exists the return
        // counts as reported and its line stays out.
        db.run("INSERT INTO Header (Code, Type, Customer) VALUES (5, 'O', '7'), (6, 'O', '7'), (7, 'S', '7'),"
               " (101, 'R', '7')");
        // Order 5 is marked, so its 3 of item 101 must not be reported. The invoice line has a
        // NULL QTY, which the report writes as the word null.
        db.run("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, InOut) VALUES"
               " (5, 'O', 101, 3, 0, -1), (6, 'O', 101, 2.5, 1, -1), (6, 'O', 102, 4, 0, -1),"
               " (7, 'S', 201, NULL, 2, 1), (101, 'R', 102, 1, 0, 1)");
    }
    // Runs one check to its end; the report it sent.
    QString run(double code = 101) {
        // The fake server keeps all the requests it got, so the count from before tells a new
        // report from an earlier one.
        const int before = int(server.requests("SaveItemQTY").size());
        check->getItemQTY(code);
        // This relies on getItemQTY raising busyShown before it returns, otherwise the wait would
        // end at once. A timeout or a missing report comes back as text, so the caller's compare
        // fails and shows which of them happened.
        if (!QTest::qWaitFor([&] { return !check->busyShown; }, 5000)) return QStringLiteral("(still busy)");
        const auto sent = server.requests("SaveItemQTY");
        return sent.size() > before ? sent.last().values().value(0) : QStringLiteral("(not sent)");
    }
    QStringList codes() {
        QStringList out;
        // Codes are stored as text, so the cast is needed for numeric order: 5 comes before 101,
        // where text order would put 101 first.
        for (const QSqlRecord &r : Sql::select(CustomerFixture::db(),
                                               "SELECT Code, QTY IS NULL FROM ItemQTY ORDER BY CAST(Code AS REAL)"))
            out << r.value(0).toString() + (r.value(1).toBool() ? QString() : QStringLiteral("*"));
        return out;  // item stock rows starred
    }
};

}  // namespace

class TstStockCheck : public QObject {
    Q_OBJECT

private slots:
    // Takes one database through four checks in a row, each depending on the markers the one
    // before it left.
    void reportsTheUnreportedLinesAndMarksTheOrders() {
        Check c;
        c.documents();
        // Order 5 is skipped by its marker and return 101 by the stock row of the same code. That
        // leaves the two lines of order 6 and the invoice line.
        QCOMPARE(c.run(), QStringLiteral(" <Header>") + item("101", "2.5", "1") + item("102", "4", "0") +
                              item("201", "null", "2") + QStringLiteral("</Header>"));
        // Order 6 has gained its marker. Invoice 7 was reported too but has none, and the two
        // stock rows are untouched.
        QCOMPARE(c.codes(), QStringList({"5", "6", "101*", "102*"}));
        QCOMPARE(c.check->LblItemStock, QStringLiteral("7"));
        QVERIFY(c.check->stockShown);

        // Invoices are never marked: the next check reports the invoice alone.
        QCOMPARE(c.run(), QStringLiteral(" <Header>") + item("201", "null", "2") + QStringLiteral("</Header>"));

        // A download empties ItemQTY: every stored line goes again, the orders are marked again.
        c.db.run("DELETE FROM ItemQTY");
        // With the stock rows gone as well, return 101 no longer matches anything, so its line of
        // 1 of item 102 now appears at the end.
        QCOMPARE(c.run(), QStringLiteral(" <Header>") + item("101", "3", "0") + item("101", "2.5", "1") +
                              item("102", "4", "0") + item("201", "null", "2") + item("102", "1", "0") +
                              QStringLiteral("</Header>"));
        // The return was reported this time, yet only the two orders are marked.
        QCOMPARE(c.codes(), QStringList({"5", "6"}));

        // Only the marked orders are left, so there is nothing to report. The empty header is
        // still sent, since run() would otherwise return "(not sent)".
        c.db.run("DELETE FROM StockTransactions WHERE Type <> 'O'");
        QCOMPARE(c.run(), QStringLiteral(" <Header></Header>"));
    }

    void unreadableLinesSendAnEmptyReportAndMarkNothing() {
        Check c;
        c.db.run("INSERT INTO Header (Code, Type) VALUES (6, 'O')");
        // Renaming the table makes reading the lines fail while the order header stays readable.
        // The check still sends an empty report and goes on to ask for the stock.
        c.db.run("ALTER TABLE StockTransactions RENAME TO Gone");
        QCOMPARE(c.run(), QStringLiteral(" <Header></Header>"));
        QVERIFY(c.codes().isEmpty());  // its lines were never sent
        QCOMPARE(c.check->LblItemStock, QStringLiteral("7"));
    }

    void textValuesAreEscaped() {
        CustomerFixture db;
        // The item code is text with all three characters to be escaped. The report is read
        // straight from the database here, with no server or check involved.
        db.run("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos) VALUES (1, 'S', 'A<&>', 1, 0)");
        QCOMPARE(StockReport::read(CustomerFixture::db()).xml,
                 QStringLiteral(" <Header>") + item("A&lt;&amp;&gt;", "1", "0") + QStringLiteral("</Header>"));
    }

    void endings_data() {
        // The two replies are data columns, so a single body can play out every ending: how the
        // report is answered, then how the stock question is answered.
        QTest::addColumn<Reply>("save");
        QTest::addColumn<Reply>("get");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("label");   // LblItemStock at the end
        QTest::addColumn<bool>("shown");      // LblItemStock visible at the end
        QTest::addColumn<bool>("marked");     // order 6 marked
        QTest::addColumn<QString>("asked");   // the code GetItemQTY sent; "-" none

        const Reply ok = Reply::result("1");
        // A failed report stops the check before any marker is written or the stock is asked for.
        QTest::newRow("report fault") << Reply::fault("down") << Reply::result("7") << "" << "0" << false << false << "-";
        // Here the report went through, so order 6 is marked even though the stock question after
        // it fails.
        QTest::newRow("stock fault") << ok << Reply::fault("down") << "" << "0" << false << true << "101";
        QTest::newRow("http error") << Reply::httpError(503) << Reply::result("7") << "" << "0" << false << false << "-";
        // The outer spaces, the ampersand and the angle brackets must all survive: the label is
        // neither trimmed nor read as markup.
        QTest::newRow("reply shown as it came")
            << ok << Reply::result(" 12 كرتونة & 3 <حبة> ") << "" << " 12 كرتونة & 3 <حبة> " << true << true << "101";
        QTest::newRow("no item selected asks code 0") << ok << Reply::result("0") << "code 0" << "0" << true << true << "0";
        // The second report is refused at once; the first goes on with the ICODE now held.
        QTest::newRow("second check while the report is held")
            << ok.held() << Reply::result("9") << "second" << "9" << true << true << "102";
        // Closing the callout does not cancel the check. It marks the order, asks for 101 and
        // keeps the 9, with no callout left to show it.
        QTest::newRow("late reply after the close") << ok.held() << Reply::result("9") << "close" << "9" << true << true
                                                   << "101";
    }
    void endings() {
        QFETCH(Reply, save);
        QFETCH(Reply, get);
        QFETCH(QString, action);
        QFETCH(QString, label);
        QFETCH(bool, shown);
        QFETCH(bool, marked);
        QFETCH(QString, asked);
        Check c;
        c.db.run("INSERT INTO Header (Code, Type) VALUES (6, 'O')");
        c.server.setReply("SaveItemQTY", save);
        c.server.setReply("GetItemQTY", get);
        QWidget anchor;
        anchor.show();
        // Opening the callout starts the check by itself, which is why the busy bar is expected
        // immediately afterwards.
        Callout *callout = ChexQTY::open(&anchor, *c.check, action == "code 0" ? 0 : 101);
        auto *view = callout->findChild<ChexQTY *>();
        QVERIFY(view->Bsy1->isVisibleTo(callout));
        QVERIFY(!view->LblItemStock->isVisibleTo(callout));
        QCOMPARE(view->ICODE->text(), action == "code 0" ? QStringLiteral("0") : QStringLiteral("101"));
        if (save.hold) {
            // Waiting until the server holds the report makes sure that the action below happens
            // while the first check is still under way.
            QTRY_COMPARE(c.server.heldCount("SaveItemQTY"), 1);
            if (action == "second") {
                // The refused second check drops the busy flag although the first report is still
                // held, and it replaces the code the first check will ask for with 102.
                c.check->getItemQTY(102);
                QTRY_VERIFY(!c.check->busyShown);
                QVERIFY(!view->Bsy1->isVisibleTo(callout));
                QVERIFY(!view->LblItemStock->isVisibleTo(callout));
                QCOMPARE(c.server.requests("SaveItemQTY").size(), 1);  // never sent
            } else {
                view->CmdClose->click();
                // Closing puts the label back to 0 at once, while busyShown stays up because the
                // report is still out.
                QCOMPARE(c.check->LblItemStock, QStringLiteral("0"));
                QVERIFY(!Callout::openCallouts().contains(callout));
                QVERIFY(c.check->busyShown);
            }
            c.server.releaseHeld();
        }
        // A refused second check has ended already; the first may still be on its way.
        QTRY_VERIFY(!c.check->busyShown);
        // After a refused second check busyShown is already down, so waiting for it proves
        // nothing. These two waits are what cover the first check's real end.
        QTRY_COMPARE(c.check->stockShown, shown);
        QTRY_COMPARE(c.check->LblItemStock, label);
        QTest::qWait(50);  // nothing else arrives
        QCOMPARE(c.check->LblItemStock, label);
        QCOMPARE(c.check->stockShown, shown);
        // In the "close" case the callout has gone and view with it. The pointer is only compared
        // here and is followed only when the callout is still open.
        if (Callout::openCallouts().contains(callout)) {
            QCOMPARE(view->LblItemStock->text(), label);
            QCOMPARE(view->LblItemStock->isVisibleTo(callout), shown);
            QVERIFY(!view->Bsy1->isVisibleTo(callout));
            callout->closeWith();
        }
        QCOMPARE(c.codes(), marked ? QStringList{"6"} : QStringList{});
        const auto asks = c.server.requests("GetItemQTY");
        QCOMPARE(asks.isEmpty() ? QStringLiteral("-") : asks.last().values().value(0), asked);
        // The refused second check must not lead to a stock question of its own.
        QVERIFY(asks.size() <= 1);
    }

    void reopeningAfterACloseShowsZeroAndChecksAgain() {
        Check c;
        QWidget anchor;
        anchor.show();
        Callout *first = ChexQTY::open(&anchor, *c.check, 101);
        QTRY_COMPARE(c.check->LblItemStock, QStringLiteral("7"));
        first->findChild<ChexQTY *>()->CmdClose->click();
        // Holding the reply leaves time to see the 0 and the busy bar before the 8 arrives. The 7
        // of the first check must not reappear.
        c.server.setReply("GetItemQTY", Reply::result("8").held());
        Callout *second = ChexQTY::open(&anchor, *c.check, 101);
        auto *view = second->findChild<ChexQTY *>();
        QCOMPARE(view->LblItemStock->text(), QStringLiteral("0"));
        QVERIFY(view->Bsy1->isVisibleTo(second));
        QTRY_COMPARE(c.server.heldCount("GetItemQTY"), 1);
        c.server.releaseHeld();
        QTRY_COMPARE(view->LblItemStock->text(), QStringLiteral("8"));
        QVERIFY(view->LblItemStock->isVisibleTo(second));
        second->closeWith();
    }

    void anOrderStoredWhileTheReportIsHeldWaitsForTheNextReport() {
        Check c;
        c.db.run("INSERT INTO Header (Code, Type) VALUES (6, 'O')");
        c.db.run("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos) VALUES (6, 'O', 101, 2, 0)");
        c.server.setReply("SaveItemQTY", Reply::result("1").held());
        c.check->getItemQTY(101);
        QTRY_COMPARE(c.server.heldCount("SaveItemQTY"), 1);
        // Order 8 is stored after the report was built but before its reply, so the server has not
        // been told of its line.
        c.db.run("INSERT INTO Header (Code, Type) VALUES (8, 'O')");
        c.db.run("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos) VALUES (8, 'O', 102, 5, 1)");
        c.server.releaseHeld();
        QTRY_VERIFY(!c.check->busyShown);
        // Only the orders that were in the report may be marked. Marking every order present when
        // the reply comes would mark 8 too, and its line would never be sent.
        QCOMPARE(c.codes(), QStringList{"6"});

        // The held reply is replaced by a plain one; with it still in place run() would wait its
        // full 5000 ms and return "(still busy)".
        c.server.setReply("SaveItemQTY", Reply::result("1"));
        QCOMPARE(c.run(), QStringLiteral(" <Header>") + item("102", "5", "1") + QStringLiteral("</Header>"));
        QCOMPARE(c.codes(), QStringList({"6", "8"}));
    }

    void aMarkingFailureWritesNoMarkerAndEndsTheCheck() {
        Check c;
        c.db.run("INSERT INTO Header (Code, Type) VALUES (9, 'O'), (6, 'O')");
        // The trigger lets 9 in and refuses 6, so the failure comes after a successful insert.
        // That shows whether the markers are written all together or not at all.
        c.db.run("CREATE TRIGGER refuse BEFORE INSERT ON ItemQTY WHEN NEW.Code = '6'"
                 " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        c.run();
        QVERIFY(c.codes().isEmpty());  // 9 went in first and was rolled back
        QVERIFY(!c.check->busyShown);
        QVERIFY(!c.check->stockShown);
        // Marking comes between the report and the stock question, so a failure there must end the
        // check before the server is asked.
        QVERIFY(c.server.requests("GetItemQTY").isEmpty());
    }
};

QTEST_MAIN(TstStockCheck)
#include "tst_stockcheck.moc"
