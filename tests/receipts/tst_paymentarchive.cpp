// The customer's receipts archive with its reprint, and the receipt-detail tab inside a
// stand-in document archive.
#include "ReceiptScreenHarness.h"
#include "archive/ArchiveHost.h"
#include "core/Payment.h"
#include "core/Text.h"
#include "platform/TabbedNavigator.h"
#include "receipts/DetailPaymentView.h"
#include "receipts/PaymentHistory.h"
#include "receipts/ReceiptArchive.h"

#include <QFile>
#include <QLabel>
#include <QListView>
#include <QTableWidget>

using H = ReceiptScreenHarness;

namespace {

// Supplies what the detail tab takes from its surroundings: the labels with the document's code
// and type, the tabs it can switch to, and Back(), which is merely counted here.
class StandInArchive : public View, public ArchiveHost {
public:
    StandInArchive() : m_code(new QLabel(this)), m_type(new QLabel(this)), m_tabs(new TabbedNavigator(this, this)) {
        // Fillers for positions 0 to 4, so that the detail view lands at index 5, the position the
        // tests select.
        for (int i = 0; i < 5; ++i) m_tabs->addTab("Home", QString::number(i));
        m_tabs->addTab("DetailPaymentView", "5");
    }
    QLabel *TxtCode() const override { return m_code; }
    QLabel *TxtType() const override { return m_type; }
    TabbedNavigator *TabV() const override { return m_tabs; }
    void Back() override { ++backs; }
    int backs = 0;

private:
    QLabel *m_code, *m_type;
    TabbedNavigator *m_tabs;
};

// Type 1 is a cash line and type 2 a cheque; only a cheque gets number 4455 and bank "012".
// QVERIFY in a helper returns from the helper alone: the failure is recorded, but the calling test
// runs on.
void addLine(ReceiptFixture &db, qint64 code, double amount, int type = 1, const QString &due = "",
             const QString &remarks = "") {
    QVERIFY(db.run("INSERT INTO TblTransactions (Code, Type, Amount, PaymentType, CheqNo, DueDate, Bank, Branch, Remarks, CRDB, Cur, ManualCode, BankAccountCode)"
                   " VALUES (:C, 'P', :A, :T, :N, :D, :B, '0', :R, -1, 1, 0, '')",
                   {{":C", code}, {":A", amount}, {":T", type}, {":N", type == 2 ? 4455 : 0}, {":D", due},
                    {":B", type == 2 ? "012" : ""}, {":R", remarks}}));
}

// Stores only the header. Without at least one addLine for the same code the archive does not list
// the receipt.
void addStoredReceipt(ReceiptFixture &db, qint64 code, const QString &customer = "7", const QString &dat = "2026-11-02") {
    QVERIFY(db.run("INSERT INTO Header (Code, Type, Customer, Dat, Remarks, Tim, Status, Device, Curr, CustName, Remarks2)"
                   " VALUES (:C, 'P', :K, :D, 'دفعة', '10:15:00', 0, 1, :C, 'بقالة الأمل', 'دينار')",
                   {{":C", code}, {":K", customer}, {":D", dat}}));
}

}  // namespace

// The archive tests push PaymentHistory and press its buttons, then look at its texts, the
// recorded print jobs and the dialogs. The detail tests place DetailPaymentView inside
// StandInArchive, or on its own in the last one.
class TstPaymentArchive : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and every data row. Removing the printers database keeps one row's
    // PrintLog from deciding the next row's mark, and the globals are set again because listing()
    // changes them.
    void init() {
        QFile::remove(ReceiptArchive::printersDatabasePath());
        Globals::CustomerCode = 7;
        Globals::CustomerName = "بقالة الأمل";
        Globals::ExternalCode = "C-07";
    }

    void listing() {
        H h;
        // Stored as 12, 15, 9 but expected as 15, 12, 9, so the listing must sort by code, highest
        // first.
        for (qint64 c : {12, 15, 9}) addStoredReceipt(h.db, c);
        addLine(h.db, 12, 40);
        addLine(h.db, 15, 100);
        // A second line for receipt 15: its amount in the list is the sum, 100 + 250 = 350.
        addLine(h.db, 15, 250, 2, "2027/03/15");
        // A void receipt has a single line of 0 and is still listed.
        addLine(h.db, 9, 0, 1, "", ReceiptEntry::VoidRemark);
        addStoredReceipt(h.db, 20, "8");  // another customer
        addLine(h.db, 20, 5);
        addStoredReceipt(h.db, 21);  // no line: not listed
        // Shares code 12 with a receipt but is of another type, so it must neither add a row nor
        // change the amount of 40.
        QVERIFY(h.db.run("INSERT INTO Header (Code, Type, Customer) VALUES (12, 'O', '7')"));
        auto *v = qobject_cast<PaymentHistory *>(h.nav.pushView("PaymentHistory"));
        QVERIFY(v);
        QCOMPARE(v->title(), QString("Customer History"));
        QCOMPARE(H::text(v, "Code0"), QString("بقالة الأمل"));
        QList<double> codes, amounts;
        for (const ReceiptArchiveRow &r : v->rows()) {
            codes << r.Code;
            amounts << r.Amount;
        }
        QCOMPARE(codes, QList<double>({15, 12, 9}));
        QCOMPARE(amounts, QList<double>({350, 40, 0}));
        QCOMPARE(v->findChild<QListView *>("partiesGrid")->model()->rowCount(), 3);
        // Saves a picture only when VX_SHOTS names a folder; nothing is checked here.
        if (const QString out = qEnvironmentVariable("VX_SHOTS"); !out.isEmpty()) {
            h.nav.show();
            h.nav.grab().save(out + "/PaymentHistory.png");
        }

        // The dashboard button opens a new dashboard above the archive.
        H::click(v, "CmdDashboard");
        QCOMPARE(h.nav.names(), QStringList({"Home", "PaymentHistory", "CustomerDashBoardView"}));
        QCOMPARE(h.nav.activeView()->data(), QVariantMap({{"Nam", "بقالة الأمل"}, {"Cod", 7}}));

        // A customer without receipts, and a list that cannot be read.
        Globals::CustomerCode = 99;
        // Popping the dashboard brings the archive back to the front, where it reads its list
        // again, now for customer 99.
        h.nav.popView();
        QVERIFY(v->rows().isEmpty());
        QVERIFY(h.db.run("ALTER TABLE TblTransactions RENAME TO Kept"));
        Globals::CustomerCode = 7;
        // Pushing a view and popping it again is how the test makes the archive reread, this time
        // with the table renamed away.
        h.nav.pushView("Home");
        h.nav.popView();
        QVERIFY(v->rows().isEmpty());
        // A failed read and an empty archive both leave no rows; the error text, which names the
        // table, tells them apart.
        QVERIFY(H::text(v, "Error1").contains("TblTransactions"));
    }

    // The mark is Copy only if PrintLog has an entry with the same code and the same kind. Code
    // '150' guards against matching '15' as a mere prefix. The dialog appears only where the table
    // itself is missing.
    void mark_data() {
        QTest::addColumn<QString>("log");  // "" no Printers.db; else SQL run on it
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("no Printers.db") << "" << PaymentReceiptLabel::Original << true;
        QTest::newRow("printed before") << "INSERT INTO PrintLog VALUES ('15', 'P')" << PaymentReceiptLabel::Copy << false;
        QTest::newRow("other kind only") << "INSERT INTO PrintLog VALUES ('15', 'X')" << PaymentReceiptLabel::Original << false;
        QTest::newRow("other receipt only") << "INSERT INTO PrintLog VALUES ('150', 'P')" << PaymentReceiptLabel::Original << false;
    }
    void mark() {
        QFETCH(QString, log);
        QFETCH(QString, mark);
        QFETCH(bool, dialog);
        H h;
        QVERIFY(h.db.run("INSERT INTO Company (Name, VATNumber, Printer, SalesManName) VALUES ('شركة النور', '5566', 'AA:BB', 'سامي')"));
        addStoredReceipt(h.db, 15);
        addLine(h.db, 15, 100);
        addLine(h.db, 15, 250, 2, "2027/03/15");
        const QString path = ReceiptArchive::printersDatabasePath();
        if (!log.isEmpty()) {
            QSqlDatabase p = Sql::openConnection(path);
            QVERIFY(Sql::exec(p, "CREATE TABLE PrintLog (Code TEXT, Type TEXT)"));
            QVERIFY(Sql::exec(p, log));
            // Closed before the screen opens the same file, so that the test holds no connection
            // to it.
            Sql::closeConnection(p);
        }
        // Emptied so that the values checked at the end can only come from the reprint.
        Payment::Pay = PaymentClass();
        auto *v = qobject_cast<PaymentHistory *>(h.nav.pushView("PaymentHistory"));
        // A snapshot of the stored documents, compared after printing.
        const QString before = h.db.documents();
        auto *list = v->findChild<QListView *>("partiesGrid");
        list->setCurrentIndex(list->model()->index(0, 0));
        H::click(v, "CmdSave");

        QCOMPARE(MobileServices::shownDialogs().size(), dialog ? 1 : 0);
        // The failed lookup in PrintLog does not stop the print: the message is shown, and the
        // receipt goes out marked as an original.
        if (dialog) {
            QCOMPARE(MobileServices::shownDialogs().first().title, QString());
            QVERIFY(MobileServices::shownDialogs().first().message.contains("PrintLog"));
            QCOMPARE(H::text(v, "Code0"), MobileServices::shownDialogs().first().message);
            QVERIFY(QFile::exists(path));
            // Opening the missing database leaves an empty file behind, and nothing is written
            // into it.
            QCOMPARE(QFileInfo(path).size(), 0);
        }
        const auto &jobs = h.printers.log().jobs;
        QCOMPARE(jobs.size(), 1);
        // The target joins the printer address, the receipt code and the kind with ##.
        QCOMPARE(jobs[0].target, QString("AA:BB##15##P"));
        PaymentReceiptLabelData expected;
        expected.companyName = "شركة النور";
        expected.vatNumber = "5566";
        expected.salesManName = "سامي";
        expected.mark = mark;
        expected.number = "15";
        expected.externalCode = "C-07";
        expected.customerName = "بقالة الأمل";
        // The due date stored as 2027/03/15 is printed as 15/03/2027. The cash line has no bank,
        // no due date and cheque number 0.
        expected.lines = {{100, 1, "", 0, ""}, {250, 2, "012", 4455, "15/03/2027"}};
        expected.total = 350;
        expected.remarks = "دفعة";
        expected.currencyName = "دينار";
        expected.date = "2026-11-02";  // the save's date, not today's
        expected.time = "0:00:00";
        QString printed = jobs[0].zpl;
        // The printed time is not fixed, so any field holding just a time is set to 0:00:00 before
        // comparing. One or two hour digits are accepted, so both 9:05:07 and 10:15:00 match.
        printed.replace(QRegularExpression("\\^FD\\d{1,2}:\\d\\d:\\d\\d\\^FS"), "^FD0:00:00^FS");
        QCOMPARE(printed, PaymentReceiptLabel::build(expected, PaymentReceiptLabel::Form::Reprint));

        QCOMPARE(Payment::Pay.Hdr.Code, 15.0);
        // The header was stored with status 0. The 500 exists only in the loaded payment, as the
        // unchanged documents below confirm.
        QCOMPARE(Payment::Pay.Hdr.Status, 500);
        QCOMPARE(Payment::Pay.Trans.size(), 2);
        QCOMPARE(h.db.documents(), before);  // a reprint stores nothing
        QVERIFY(Timers::pendingCount() == 0);  // and no copy follows
    }

    // Two refusals, each with its own text and without a print job: no row selected, and a
    // selected receipt that can no longer be loaded.
    void reprintRefused() {
        H h;
        QVERIFY(h.db.run("INSERT INTO Company (Printer) VALUES ('AA:BB')"));
        addStoredReceipt(h.db, 15);
        addLine(h.db, 15, 100);
        auto *v = qobject_cast<PaymentHistory *>(h.nav.pushView("PaymentHistory"));
        H::click(v, "CmdSave");  // nothing selected
        QCOMPARE(H::text(v, "Error1"), PaymentHistory::NothingSelected);
        QCOMPARE(h.printers.log().jobs.size(), 0);

        auto *list = v->findChild<QListView *>("partiesGrid");
        list->setCurrentIndex(list->model()->index(0, 0));
        // The list still shows the row, so the selection is valid and it is the loading that
        // fails.
        QVERIFY(h.db.run("DELETE FROM Header"));  // gone since the list was read
        H::click(v, "CmdSave");
        QCOMPARE(H::text(v, "Error1"), PaymentHistory::NotLoaded);
        QCOMPARE(h.printers.log().jobs.size(), 0);
    }

    // No company row is stored here, so there is no printer to send to. The dialog about the
    // missing PrintLog still appears, which shows that the mark is looked up regardless.
    void withoutPrinterTheMarkIsStillDecided() {
        H h;
        addStoredReceipt(h.db, 15);
        addLine(h.db, 15, 100);
        auto *v = qobject_cast<PaymentHistory *>(h.nav.pushView("PaymentHistory"));
        auto *list = v->findChild<QListView *>("partiesGrid");
        list->setCurrentIndex(list->model()->index(0, 0));
        H::click(v, "CmdSave");
        QCOMPARE(MobileServices::shownDialogs().size(), 1);
        QCOMPARE(h.printers.log().jobs.size(), 0);
    }

    // Each expected row is amount, due date, payment kind and receipt code. A cash line has an
    // empty due date, and an empty or unknown code gives an empty grid.
    void detailTab_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("cash and cheque") << "15" << QStringList({"100||كاش|15", "250|2027/03/15|شيك|15"});
        QTest::newRow("void") << "9" << QStringList({"0||كاش|9"});
        QTest::newRow("empty code") << "" << QStringList();
        QTest::newRow("unknown code") << "77" << QStringList();
    }
    void detailTab() {
        QFETCH(QString, code);
        QFETCH(QStringList, rows);
        H h;
        addStoredReceipt(h.db, 15);
        addLine(h.db, 15, 100);
        addLine(h.db, 15, 250, 2, "2027/03/15");
        addStoredReceipt(h.db, 9);
        addLine(h.db, 9, 0, 1, "", ReceiptEntry::VoidRemark);
        auto *archive = new StandInArchive;
        h.nav.pushView(archive);
        // Code and type are filled in before the tab is selected, so they are in place when the
        // detail view comes to the front.
        archive->TxtCode()->setText(code);
        archive->TxtType()->setText("P");
        archive->TabV()->setSelectedIndex(5);
        auto *detail = qobject_cast<DetailPaymentView *>(archive->TabV()->navigatorAt(5)->activeView());
        QVERIFY(detail);
        auto *grid = detail->findChild<QTableWidget *>("partiesGrid");
        QStringList shown;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            // Cells may carry the invisible left-to-right mark U+200E for display; it is removed
            // so that plain texts compare. Every cell of the four columns must have an item, since
            // the pointer is used unchecked.
            for (int c = 0; c < 4; ++c) cells << grid->item(r, c)->text().remove(QChar(0x200E));
            shown << cells.join('|');
        }
        QCOMPARE(shown, rows);
    }

    // The document type decides which tab the back button leads to: O to 0, P to 1, X to 3. For L
    // the selection stays at 5, the detail tab itself.
    void detailTabWaysOut_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("tab");
        QTest::newRow("order") << "O" << 0;
        QTest::newRow("receipt") << "P" << 1;
        QTest::newRow("return") << "X" << 3;
        QTest::newRow("approved order stays") << "L" << 5;
    }
    void detailTabWaysOut() {
        QFETCH(QString, type);
        QFETCH(int, tab);
        H h;
        auto *archive = new StandInArchive;
        h.nav.pushView(archive);
        archive->TxtType()->setText(type);
        archive->TabV()->setSelectedIndex(5);
        View *detail = archive->TabV()->navigatorAt(5)->activeView();
        H::click(detail, "CmdBack");
        QCOMPARE(archive->TabV()->selectedIndex(), tab);
        // The back button only switches tabs; leaving the archive through Back() is left to the
        // customer label tapped next.
        QCOMPARE(archive->backs, 0);
        emit detail->findChild<TapLabel *>("LblCustomer1")->tapped();
        QCOMPARE(archive->backs, 1);
    }

    // With no archive around it there is no code to look up and there are no tabs to switch, so
    // the view must open with an empty grid and survive the back button.
    void detailOutsideAnArchive() {
        H h;
        View *detail = h.nav.pushView("DetailPaymentView");
        QVERIFY(detail);
        QCOMPARE(detail->findChild<QTableWidget *>("partiesGrid")->rowCount(), 0);
        H::click(detail, "CmdBack");  // leads nowhere, breaks nothing
    }
};

QTEST_MAIN(TstPaymentArchive)
#include "tst_paymentarchive.moc"
