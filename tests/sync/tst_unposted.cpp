// The resend screen: the question, the listed orders, re-opening, the bulk send and the export.
#include "UploadScreens.h"
#include "platform/SaveFileDialog.h"
#include "sync/DocumentListModel.h"
#include "sync/OrdersHtmlExport.h"
#include "sync/SendAllOrdersView.h"
#include "sync/UnPosted.h"
#include "sync/UploadDialogs.h"
#include "sync/WarehouseRnd.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace UploadFixture;
using Reply = FakeCompanyServer::Reply;

namespace {
// Type and code are joined in row order, so one comparison checks both which documents are listed
// and their sequence, for example "O1", "O2".
QStringList codes(DocumentListModel *m) {
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) out << m->typeAt(r) + m->codeAt(r).toString();
    return out;
}

// One call of the save dialog's taker. The list is copied at that moment because the answer to the
// send refills it shortly afterwards.
struct Saved {
    QByteArray bytes;
    QString name;
    QStringList listedThen;  // what the list showed when the dialog opened
};
}  // namespace

// Each test owns its UploadScreens, fills its database through addOrders, and sets a server reply
// before the push or click that asks for it. Results are read from three places: the stored
// Status, the rows of the list, and the requests and dialogs the fixture recorded.
class TstUnPosted : public QObject {
    Q_OBJECT

    // Orders 1 to 3 sent and dated from October 2017, order 4 sent before it, order 5 unsent,
    // receipt 6 unsent; the server lacks 1, 2 and 5.
    static void addOrders(BuiltDb &f) {
        // QVERIFY leaves with a plain return, which is why this helper returns void. After a
        // failure here the calling test still runs on.
        QVERIFY(addMasterData(f));
        // Orders 1 and 4 stand on the two sides of the date limit, 2017-10-01 and 2017-09-30. The
        // headers without a date argument take the fixture's own, later date.
        QVERIFY(addHeader(f, 1, "O", "Ali", 1, "7", "2017-10-01"));
        // Item 1, line number 1, quantity 3, price 2.5, Price2 1, equivalence 12. The list shows
        // 37.5 for it, which is 2.5 x (3 + 1 x 12); the export list shows 3 x 2.5 = 7.5.
        QVERIFY(addLine(f, 1, "O", 1, 1, 3, 2.5, 1, 12));
        QVERIFY(addHeader(f, 2, "O", "Ali", 1));
        QVERIFY(addHeader(f, 3, "O", "Ali", 1));
        QVERIFY(addHeader(f, 4, "O", "Ali", 1, "7", "2017-09-30"));
        QVERIFY(addHeader(f, 5, "O", "Ali", 0));
        QVERIFY(addLine(f, 5, "O", 1, 1, 3, 2.5, 1, 12));
        QVERIFY(addHeader(f, 6, "P", "Ali", 0));
        QVERIFY(addReceiptLine(f, 6, 10.5, "0"));
    }

    // Both replies must be in place before the push, because the screen asks for them as it opens.
    // The server names 1, 2 and 5, but order 5 is unsent, so the list is complete at two rows.
    static UnPosted *open(UploadScreens &s, const QString &warehouses = "<D><Table><Code>1</Code><Name>Main</Name></Table></D>") {
        s.server.setReply("GetAllWarehouse", Reply::result(warehouses));
        s.server.setReply("GetUnPostedOrders", Reply::result(
            "<D><Order><Code>1</Code></Order><Order><Code>2</Code></Order>"
            "<Order><Code>5</Code></Order></D>"));
        auto *v = s.push<UnPosted>("UnPosted");
        // QVERIFY cannot be used in a function that returns a value, so a timeout only warns and
        // the caller's own checks then fail.
        if (!QTest::qWaitFor([&] { return v && v->rows()->rowCount() == 2; }, 5000)) qWarning("the list did not fill");
        return v;
    }

private slots:
    // Runs after every test, failed ones included. The taker is shared by the whole process and
    // captures locals of the test by reference, so it must not outlive that test.
    void cleanup() { SaveFileDialog::setTaker({}); }

    void question() {
        UploadScreens s;
        addOrders(s.f);
        UnPosted *v = open(s);
        // Order 4 is left out for its date and receipt 6 for its type. Order 5 is asked about
        // although it is unsent: the question does not look at Status.
        QCOMPARE(s.sent("GetUnPostedOrders"),
                 QStringList{"<Header><Order><Code>1</Code><Type>O</Type><Device>9</Device></Order>"
                             "<Order><Code>2</Code><Type>O</Type><Device>9</Device></Order>"
                             "<Order><Code>3</Code><Type>O</Type><Device>9</Device></Order>"
                             "<Order><Code>5</Code><Type>O</Type><Device>9</Device></Order></Header>"});
        QCOMPARE(codes(v->rows()), QStringList({"O1", "O2"}));  // sent, and missing on the server
        QCOMPARE(v->rows()->index(0, 5).data().toString(), QString("37.5"));
        QCOMPARE(v->rows()->index(0, 7).data().toString(), QString("غير مرحل"));
        // A single warehouse in the answer counts as chosen without a tap;
        // bulkSendWithoutWarehouse covers the answer with two.
        QVERIFY(WarehouseRnd::hasChoice(v->WHL));
    }

    void reopen() {
        UploadScreens s;
        addOrders(s.f);
        UnPosted *v = open(s);
        s.nav.resize(1280, 800);
        s.nav.show();
        // The grid needs a real size and an exposed window before visualRect gives a cell position
        // that a click can hit.
        QVERIFY(QTest::qWaitForWindowExposed(&s.nav));
        QTest::mouseClick(v->partiesGrid->viewport(), Qt::LeftButton, {},
                          v->partiesGrid->visualRect(v->rows()->index(1, 0)).center());
        // Row 1 is order 2. The tap puts its Status back to 0, and with that it leaves this list
        // of sent orders.
        QCOMPARE(UploadFixture::status(s.f, 2, "O"), 0);
        QCOMPARE(codes(v->rows()), QStringList({"O1"}));
        QVERIFY(v->partiesGrid->isEnabled());
        // The send list shows it for sending.
        s.server.setReply("GetAllWarehouse", Reply::result(""));
        auto *send = s.push<SendAllOrdersView>("SendAllOrdersView");
        QStringList listed;
        for (int r = 0; r < send->rows()->rowCount(); ++r) listed << send->rows()->typeAt(r) + send->rows()->codeAt(r).toString();
        QCOMPARE(listed, QStringList({"O2", "O5", "P6"}));
    }

    void reopenDatabaseError() {
        UploadScreens s;
        addOrders(s.f);
        UnPosted *v = open(s);
        // The trigger refuses each update of Header while reads still work, so the list fills but
        // the tap cannot reset the order.
        QVERIFY(s.f.exec("CREATE TRIGGER refuse BEFORE UPDATE ON Header BEGIN SELECT RAISE(ABORT, 'locked'); END"));
        s.nav.resize(1280, 800);
        s.nav.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.nav));
        QTest::mouseClick(v->partiesGrid->viewport(), Qt::LeftButton, {},
                          v->partiesGrid->visualRect(v->rows()->index(0, 0)).center());
        QCOMPARE(UploadFixture::status(s.f, 1, "O"), 1);
        QVERIFY(v->er->text().contains("locked"));
        QVERIFY(v->partiesGrid->isEnabled());
        QCOMPARE(codes(v->rows()), QStringList({"O1", "O2"}));
    }

    // exportFile is both the value stored in DeviceInfo and the number of save dialogs expected.
    void bulkSend_data() {
        QTest::addColumn<int>("exportFile");
        QTest::newRow("no export") << 0;
        QTest::newRow("export before the answer") << 1;
    }
    void bulkSend() {
        QFETCH(int, exportFile);
        UploadScreens s;
        addOrders(s.f);
        QVERIFY(addHeader(s.f, 7, "L", "Ali", 0));
        QVERIFY(s.f.exec("UPDATE DeviceInfo SET ExportFile = :E", {{":E", exportFile}}));
        QList<Saved> saved;
        UnPosted *v = nullptr;
        // The taker captures v by reference and reads it only when called, so it sees the screen
        // that open assigns after this point.
        SaveFileDialog::setTaker([&](const QByteArray &bytes, const QString &name) {
            saved << Saved{bytes, name, codes(v->rows())};
        });
        v = open(s);
        // The answer names 5 and 7 but not receipt 6, and gives Type and Code in either order.
        s.server.setReply("SaveOrdersNew", Reply::result(
            "<R><Order><Type>O</Type><Code>5</Code></Order><Order><Code>7</Code><Type>L</Type></Order></R>"));
        // The result is dropped on purpose: the check after the send is meant to cover only the
        // dialogs that the send itself shows.
        s.dialogs();
        QTest::mouseClick(v->Cmd, Qt::LeftButton);
        QTest::mouseClick(v->ww0, Qt::LeftButton);  // a second tap starts no second send
        QTRY_VERIFY(!v->isSending());
        // The bulk request carries an empty Header, not the documents. The single entry also shows
        // that the second tap sent nothing.
        QCOMPARE(s.sent("SaveOrdersNew"), QStringList{" <Header> </Header>"});
        QCOMPARE(UploadFixture::status(s.f, 5, "O"), 1);
        QCOMPARE(UploadFixture::status(s.f, 7, "L"), 5);
        QCOMPARE(codes(v->rows()), QStringList({"P6"}));  // every unsent document, of any type
        QCOMPARE(s.dialogs(), QStringList{"|" + QString::fromUtf8(UploadDialogs::Done)});
        QCOMPARE(saved.size(), exportFile);
        if (exportFile) {
            QCOMPARE(saved.at(0).bytes, OrdersHtmlExport::bytes());
            QCOMPARE(saved.at(0).name, QString("Orders.HTML"));
            // The list still holds the old rows when the dialog opens, so the export is offered
            // before the answer is applied.
            QCOMPARE(saved.at(0).listedThen, QStringList({"O1", "O2"}));
        }
    }

    // The answer "1" is readable but names no document. Nothing is marked, yet the send ends as
    // done and the list changes to the unsent documents.
    void bulkAnswerNamingNone() {
        UploadScreens s;
        addOrders(s.f);
        UnPosted *v = open(s);
        s.server.setReply("SaveOrdersNew", Reply::result("1"));
        s.dialogs();
        QTest::mouseClick(v->Cmd, Qt::LeftButton);
        QTRY_VERIFY(!v->isSending());
        QCOMPARE(UploadFixture::status(s.f, 5, "O"), 0);
        QCOMPARE(codes(v->rows()), QStringList({"O5", "P6"}));
        QCOMPARE(s.dialogs(), QStringList{"|" + QString::fromUtf8(UploadDialogs::Done)});
    }

    void bulkAnswerNotRecorded_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("reason");  // in er
        const QString both = "<R><Order><Type>O</Type><Code>5</Code></Order><Order><Type>P</Type><Code>6</Code></Order></R>";
        // Order 5 is named completely, but the root element is never closed, so the whole answer
        // has to be refused.
        QTest::newRow("answer not readable") << "<R><Order><Type>O</Type><Code>5</Code></Order>" << ""
                                             << QString::fromUtf8(UploadDialogs::UnreadableAnswer);
        // Order 5 comes first in the answer and could be marked; the refusal of receipt 6 must
        // undo that as well.
        QTest::newRow("second row refused")
            << both << "CREATE TRIGGER refuse BEFORE UPDATE ON Header WHEN old.Type = 'P' BEGIN SELECT RAISE(ABORT, 'disk full'); END"
            << "disk full";
    }
    void bulkAnswerNotRecorded() {
        QFETCH(QString, answer);
        QFETCH(QString, trigger);
        QFETCH(QString, reason);
        UploadScreens s;
        addOrders(s.f);
        UnPosted *v = open(s);
        if (!trigger.isEmpty()) QVERIFY(s.f.exec(trigger));
        s.server.setReply("SaveOrdersNew", Reply::result(answer));
        s.dialogs();
        QTest::mouseClick(v->Cmd, Qt::LeftButton);
        QTRY_VERIFY(!v->isSending());
        // Nothing of the answer is kept: both documents stay unsent, to be sent again.
        QCOMPARE(UploadFixture::status(s.f, 5, "O"), 0);
        QCOMPARE(UploadFixture::status(s.f, 6, "P"), 0);
        QVERIFY2(v->er->text().contains(reason), qPrintable(v->er->text()));
        QCOMPARE(s.dialogs(), QStringList{"|" + QString::fromUtf8(UploadDialogs::SendFailed)});
    }

    void bulkSendWithoutWarehouse() {
        UploadScreens s;
        addOrders(s.f);
        UnPosted *v = open(s, "<D><Table><Code>1</Code><Name>A</Name></Table><Table><Code>2</Code><Name>B</Name></Table></D>");
        QTest::mouseClick(v->Cmd, Qt::LeftButton);
        QTRY_VERIFY(!v->isSending());
        // With two warehouses none is chosen beforehand, so the tap ends in a message on the
        // screen and no request goes out.
        QCOMPARE(v->ww2->text(), QString::fromUtf8(UploadDialogs::ChooseWarehouse));
        QVERIFY(s.server.requests("SaveOrdersNew").isEmpty());
        v->WHL->setCurrentIndex(v->WHL->model()->index(1, 0));
        s.server.setReply("SaveOrdersNew", Reply::result("1"));
        QTest::mouseClick(v->Cmd, Qt::LeftButton);
        // A count of one covers both taps: the first sent nothing, the second sent once the
        // warehouse in row 1 was chosen.
        QTRY_COMPARE(s.server.requests("SaveOrdersNew").size(), 1);
    }

    void exportButton() {
        UploadScreens s;
        addOrders(s.f);
        UnPosted *v = open(s);
        int offered = 0;
        SaveFileDialog::setTaker([&](const QByteArray &, const QString &) { ++offered; });  // cancelled: nothing written
        QTest::mouseClick(v->CmdExport, Qt::LeftButton);
        // Checked straight after the click without waiting, so the export must be offered within
        // the click itself.
        QCOMPARE(offered, 1);
        QCOMPARE(codes(v->rows()), QStringList({"O5"}));  // the unsent orders
        QCOMPARE(v->rows()->index(0, 5).data().toString(), QString("7.5"));  // QTY x Price alone
        QVERIFY(!v->ww3->isEnabled());
        QCOMPARE(UploadFixture::status(s.f, 5, "O"), 0);
    }

    void serverFault() {
        UploadScreens s;
        addOrders(s.f);
        s.server.setReply("GetAllWarehouse", Reply::fault("no warehouses today"));
        auto *v = s.push<UnPosted>("UnPosted");
        QTRY_VERIFY(v->er->text().contains("no warehouses today"));
        QCOMPARE(s.dialogs(), QStringList{"|" + QString::fromUtf8(UploadDialogs::SendFailed)});
        // The warehouses are asked for first, and a fault there stops the sequence before the
        // question about orders goes out.
        QVERIFY(s.server.requests("GetUnPostedOrders").isEmpty());
        QCOMPARE(v->rows()->rowCount(), 0);
    }
};

// With the widget headers included, this main creates a QApplication, which the screens need. The
// moc file is included below because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstUnPosted)
#include "tst_unposted.moc"
