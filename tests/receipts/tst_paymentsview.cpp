// The receipt screen as the representative uses it: activation, keypad entry, lines, the
// save with its original and copy, the void, the exit, and the failed save.
#include "ReceiptScreenHarness.h"
#include "core/Connection.h"
#include "core/Payment.h"
#include "core/Text.h"
#include "receipts/ReceiptLinesModel.h"
#include "receipts/ReceiptNumbering.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QTableView>

using H = ReceiptScreenHarness;

// Drives the receipt screen through its own widgets and compares what the representative sees with
// what is stored and printed. An entry goes from the fields through an add button into
// Payment::Pay.Trans; a save or a void then writes Header and TblTransactions, prints the
// original, and prints the copy once a delay has run out. Each test builds its own harness with
// database, navigator and printer log, and seeds its rows before it opens the screen. The receipt,
// the Connection fields, the dialogs, the callouts and the timers are reached through static
// members, and several tests expect exact counts there, so they depend on a clean start. Time
// moves only through Timers::advance.
class TstPaymentsView : public QObject {
    Q_OBJECT
private slots:
    // The two numbers are the payment kinds as they are stored with a line: 1 for cash, 2 for a
    // cheque.
    void activation_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("cash") << 1;
        QTest::newRow("cheque") << 2;
    }
    // Opens the screen once for each kind and checks the customer, the new receipt header, which
    // controls are shown and the preselected lists. Currencies and banks are inserted before the
    // opening because the lists are read right after it.
    void activation() {
        QFETCH(int, kind);
        H h;
        QVERIFY(h.db.run("INSERT INTO Currency (ID, Name, Rate) VALUES (1, 'شيكل', 1), (2, 'دينار', 4.7)"));
        QVERIFY(h.db.run("INSERT INTO Banks (Code, Name, ExternalCode) VALUES ('1', 'بنك فلسطين', '012')"));
        PaymentsView *v = h.open(kind);
        QVERIFY(v);
        QCOMPARE(Connection::CustomerCode, QString("7"));
        QCOMPARE(Connection::CustomerName, QString("بقالة الأمل"));
        QCOMPARE(Connection::Paymentype, kind);
        QCOMPARE(H::text(v, "c1"), QString("7"));
        QCOMPARE(H::text(v, "c0"), QString("بقالة الأمل"));
        QCOMPARE(H::text(v, "TxtManual"), QString("1"));
        // An untouched total reads "0.0", while a total set by an entry carries no needless
        // decimals, such as "100" or "1500" in the tests below.
        QCOMPARE(H::text(v, "TxtTotalV"), QString("0.0"));
        QCOMPARE(Payment::Pay.Hdr.Code, 1.0);
        QCOMPARE(Payment::Pay.Hdr.Type, QString("P"));
        QCOMPARE(Payment::Pay.Hdr.Customer, 7.0);
        QCOMPARE(Payment::Pay.Hdr.Status, 500);
        QCOMPARE(Payment::Pay.Hdr.Device, 1);
        QCOMPARE(Payment::Pay.Hdr.Dat, DisplayDate());
        QVERIFY(Payment::Pay.Trans.isEmpty());
        // isHidden reads the widget's own hide flag, so it gives an answer even while the window
        // is not on screen; isVisible would be false for a child of a window not yet shown.
        QVERIFY(v->findChild<QCheckBox *>("chk")->isHidden());
        // The cheque group is hidden for cash and CmdAdd for cheques. That is why the cash tests
        // below add with CmdAdd and the cheque tests with CmdAdd2.
        QCOMPARE(v->findChild<QWidget *>("Grp")->isHidden(), kind == 1);
        QCOMPARE(v->findChild<QWidget *>("CmdAdd")->isHidden(), kind == 2);
        QVERIFY(v->findChild<QWidget *>("LblCustomer")->isHidden());  // no discount percent
        auto *currencies = v->findChild<QListView *>("Lst2");
        QCOMPARE(currencies->model()->rowCount(), 2);
        QCOMPARE(currencies->currentIndex().row(), 0);
        // The first bank is selected, but only a tap fills the bank field.
        auto *banks = v->findChild<QListView *>("LstBanks");
        QCOMPARE(banks->currentIndex().row(), 0);
        // Before a tap the field holds the same value that clearing gives it: "0" for cash and an
        // empty text for a cheque.
        QCOMPARE(H::text(v, "TxtBank"), kind == 1 ? QString("0") : QString(""));
        emit banks->clicked(banks->model()->index(0, 0));
        // The tap writes the bank's ExternalCode, 012 with its leading zero, and not its Code 1.
        QCOMPARE(H::text(v, "TxtBank"), QString("012"));

        // Leaving unsaved and coming back gives the same number and a new, empty receipt.
        Payment::Pay.Trans.append(TblTrans());
        // The line appended just before makes the last check meaningful: without it the list would
        // be empty even if activation kept old lines. Nothing was stored, so no number has been
        // used and 1 must come up again.
        h.nav.popView();
        v = h.open(kind);
        QCOMPARE(H::text(v, "TxtManual"), QString("1"));
        QVERIFY(Payment::Pay.Trans.isEmpty());
    }

    // The end of the range is not itself a usable number. With 199 stored the next would be 200,
    // which equals the end, so the screen gives way to SendAll with a single dialog.
    void rangeUsedUp() {
        H h;
        QVERIFY(h.db.setRange(100, 200));
        QVERIFY(h.db.addReceipt(199));
        h.open(1);
        QCOMPARE(h.top(), QString("SendAll"));
        QCOMPARE(h.nav.activeView()->data(), QVariantMap({{"Nam", "بقالة الأمل"}, {"Cod", 7}, {"Bck", true}}));
        // QVariant compares integers of different widths by value, so the map comparison above
        // would also pass with an int. This line fixes the type to 64 bits.
        QCOMPARE(h.nav.activeView()->data().value("Cod").typeId(), QMetaType::LongLong);
        QCOMPARE(MobileServices::shownDialogs().size(), 1);
        QCOMPARE(MobileServices::shownDialogs().first().message, ReceiptNumbering::ExhaustedMessage);
        // The one receipt is the 199 added by the test, so the refused opening stored nothing.
        QCOMPARE(h.db.value("SELECT count(*) FROM Header WHERE Type = 'P'").toInt(), 1);
    }

    // Follows cash entries from the keypad to the line list, then checks cancel, clear, an empty
    // and a zero amount, and the removal of a line. The steps build on each other: the three lines
    // added first are the ones counted and removed at the end.
    void keypadEntryAndRemoval() {
        H h;
        // The 5 percent come off while the lines are built: 200 becomes 190 and 64 becomes 60.8.
        // This must be set before the screen opens, as the discount label is checked right after.
        QVERIFY(h.db.run("UPDATE Customers SET Discount = 5"));
        PaymentsView *v = h.open(1);
        QVERIFY(!v->findChild<QWidget *>("LblCustomer")->isHidden());
        QVERIFY(H::keypad(v, "TxtAmount", "200"));
        QCOMPARE(H::text(v, "TxtAmount"), QString("200"));
        H::click(v, "CmdAdd");
        QVERIFY(H::keypad(v, "TxtAmount", "64"));
        v->findChild<QLineEdit *>("TxtNoPayment")->setText("2");
        H::tap(v, "lblAdd");
        QCOMPARE(Payment::Pay.Trans.size(), 3);
        QCOMPARE(v->linesModel()->rowCount(), 3);
        // Line numbers run on across entries: the second entry, with a count of 2, gets 1 and 2
        // and does not start over.
        QCOMPARE(Payment::Pay.Trans[1].LinNumber, 1);
        QCOMPARE(Payment::Pay.Trans[2].LinNumber, 2);
        QCOMPARE(H::text(v, "TxtTotalV"), QString("311.6"));  // 190 + 2 x 60.8
        // An accepted entry empties the amount and sets the count back to 1, so the count of 2
        // does not carry over into the next entry.
        QCOMPARE(H::text(v, "TxtAmount"), QString(""));
        QCOMPARE(H::text(v, "TxtNoPayment"), QString("1"));
        // Cancel leaves the field; clear empties it at once.
        QVERIFY(H::keypad(v, "TxtAmount", "55"));
        // In the key text X is cancel and C is clear. Here the 9 is typed and then dropped, so the
        // 55 stays.
        QVERIFY(H::keypad(v, "TxtAmount", "9X"));
        QCOMPARE(H::text(v, "TxtAmount"), QString("55"));
        // Clear writes through to the field immediately, so the cancel that follows does not bring
        // the 55 back.
        QVERIFY(H::keypad(v, "TxtAmount", "CX"));
        QCOMPARE(H::text(v, "TxtAmount"), QString(""));
        // An empty amount adds nothing and says nothing; 0 shows the error label.
        H::click(v, "CmdAdd");
        QVERIFY(v->findChild<QWidget *>("TxtError")->isHidden());
        // OK with nothing typed writes "0". This turns the empty amount, which is passed over
        // silently, into a zero amount, which is refused with the error label.
        QVERIFY(H::keypad(v, "TxtAmount", ""));
        QCOMPARE(H::text(v, "TxtAmount"), QString("0"));
        H::click(v, "CmdAdd");
        QVERIFY(!v->findChild<QWidget *>("TxtError")->isHidden());
        QCOMPARE(Payment::Pay.Trans.size(), 3);

        // A tap on a line's picture cell removes exactly that line.
        h.nav.show();
        // The window is shown first so that the table is laid out and visualRect gives the real
        // place of the cell; the click then goes to the viewport, where an item view receives its
        // mouse events.
        auto *grid = v->findChild<QTableView *>("dataGrid");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
        QCOMPARE(Payment::Pay.Trans.size(), 2);
        // The 190 line was removed, so the first 60.8 line moves up to index 0 and the total falls
        // to 2 x 60.8 = 121.6.
        QCOMPARE(Payment::Pay.Trans[0].Amount, 60.8);
        QCOMPARE(H::text(v, "TxtTotalV"), QString("121.6"));
        // A row past the end is ignored: with two lines left, row 5 removes nothing.
        v->dataGrid_clickHandler(5);
        QCOMPARE(Payment::Pay.Trans.size(), 2);
    }

    // A count typed with extra zeros shows the error label at once, builds no line and keeps
    // every field as typed, so the representative can put the count right.
    void hugeCountIsRefused() {
        H h;
        PaymentsView *v = h.open(1);
        QVERIFY(H::keypad(v, "TxtAmount", "100"));
        auto *count = v->findChild<QLineEdit *>("TxtNoPayment");
        count->setText("100000000");
        H::click(v, "CmdAdd");
        QVERIFY(!v->findChild<QWidget *>("TxtError")->isHidden());
        QVERIFY(Payment::Pay.Trans.isEmpty());
        QCOMPARE(v->linesModel()->rowCount(), 0);
        QCOMPARE(H::text(v, "TxtTotalV"), QString("0.0"));
        QCOMPARE(H::text(v, "TxtAmount"), QString("100"));
        QCOMPARE(count->text(), QString("100000000"));
        // Only the count is corrected. The 100 still in the amount field makes the twelve lines,
        // and the accepted entry takes the error label away again.
        count->setText("12");
        H::click(v, "CmdAdd");
        QVERIFY(v->findChild<QWidget *>("TxtError")->isHidden());
        QCOMPARE(Payment::Pay.Trans.size(), 12);
    }

    // Enters a cheque twice, first without the ID number and then with it. The first try must
    // leave the fields as they are, since the second one fills in only the ID and the count before
    // it adds.
    void chequeEntry() {
        H h;
        QVERIFY(h.db.run("INSERT INTO Settings (CheckForId, CheqInfo) VALUES (1, 1)"));
        PaymentsView *v = h.open(2);
        QVERIFY(H::keypad(v, "TxtAmount", "500"));
        QVERIFY(H::keypad(v, "TxtDays", "7"));
        QVERIFY(H::keypad(v, "TxtMonthes", "3"));
        QVERIFY(H::keypad(v, "TxtYears", "27"));
        // The keypad completes short dates as it writes them: 7 becomes 07, 3 becomes 03 and 27
        // becomes 2027. Without this the entry would be refused, as it wants two digits for day
        // and month and four for the year.
        QCOMPARE(H::text(v, "TxtDays") + H::text(v, "TxtMonthes") + H::text(v, "TxtYears"), QString("07032027"));
        QVERIFY(H::keypad(v, "TxtCheckNo", "123"));
        QVERIFY(H::keypad(v, "TxtBrankAccount", "00456"));
        H::click(v, "CmdAdd2");
        // The ID comes first.
        QCOMPARE(MobileServices::shownDialogs().size(), 1);
        QCOMPARE(MobileServices::shownDialogs().first().title, ReceiptEntry::IdTitle);
        QCOMPARE(MobileServices::shownDialogs().first().message, ReceiptEntry::IdMessage);
        QVERIFY(Payment::Pay.Trans.isEmpty());
        QCOMPARE(H::text(v, "TxtBrankAccount"), QString("00456"));
        v->findChild<QLineEdit *>("TxtId")->setText("401234567");
        v->findChild<QLineEdit *>("TxtNoPayment")->setText("3");
        H::click(v, "CmdAdd2");
        QCOMPARE(Payment::Pay.Trans.size(), 3);
        // A count of 3 makes consecutive cheques from the typed number, 123, 124 and 125, which
        // share one due date. The total is 3 x 500 = 1500.
        QCOMPARE(Payment::Pay.Trans[2].CheqNo, 125);
        QCOMPARE(Payment::Pay.Trans[2].DueDate, QString("2027/03/07"));
        QCOMPARE(Payment::Pay.Trans[2].BankAccountCode, QString("00456"));
        QCOMPARE(H::text(v, "TxtTotalV"), QString("1500"));
        QCOMPARE(H::text(v, "TxtId"), QString("401234567"));  // kept for the save
        QVERIFY(!v->findChild<QWidget *>("LblMIDNumber")->isHidden());
        H::click(v, "CmdSave");
        QCOMPARE(h.db.value("SELECT IdNumber FROM Header WHERE Code = 1").toString(), QString("401234567"));
        QCOMPARE(h.db.value("SELECT count(*) FROM TblTransactions WHERE Code = 1 AND PaymentType = 2").toInt(), 3);
    }

    // Saves a receipt with two lines and a discount, then checks the database, the original, the
    // locked screen during the wait, and the copy. The paper is compared with a label built here
    // from the expected data, so the test covers the data the screen hands over and not the layout
    // of the label.
    void saveOriginalThenCopy() {
        H h;
        QVERIFY(h.db.run("INSERT INTO Company (Name, VATNumber, Printer, SalesManName) VALUES ('شركة النور', '5566', 'AA:BB:CC:DD:EE:FF', 'سامي')"));
        QVERIFY(h.db.run("INSERT INTO PrinterSetup (ZplImage, StartLine, CompanyInfo, PaymentFooterText) VALUES ('', 200, 1, 'شكرا')"));
        QVERIFY(h.db.run("INSERT INTO Currency (ID, Name, Rate) VALUES (1, 'شيكل', 1)"));
        PaymentsView *v = h.open(1);
        QVERIFY(H::keypad(v, "TxtAmount", "100"));
        H::click(v, "CmdAdd");
        QVERIFY(H::keypad(v, "TxtAmount", "50"));
        H::click(v, "CmdAdd");
        v->findChild<QCheckBox *>("chk1")->setChecked(true);
        v->findChild<QLineEdit *>("TxtDisc")->setText("10");
        v->findChild<QLineEdit *>("TxtRemarks")->setText("دفعة");
        H::click(v, "CmdSave");

        QCOMPARE(h.db.value("SELECT count(*) FROM TblTransactions WHERE Code = 1").toInt(), 2);
        // The balance starts at 1000; the lines take off 150 and the discount of 10 is added back,
        // which gives 860.
        QCOMPARE(h.db.balance(), 860.0);
        // The shared receipt is emptied as soon as the save succeeds, although the copy is still
        // to be printed. The copy therefore cannot be read from Payment::Pay.
        QVERIFY(Payment::Pay.Trans.isEmpty());
        // These controls disappear for the wait, so the stored receipt cannot be saved, voided or
        // left through them a second time before the copy is out.
        for (const char *name : {"CmdSave", "CmdDelete", "CmdBack", "LblCustomer0"})
            QVERIFY2(v->findChild<QWidget *>(name)->isHidden(), name);
        // This is a reference to the live log, which is why the same name shows the second job
        // after the clock has moved.
        const auto &jobs = h.printers.log().jobs;
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].target, QString("AA:BB:CC:DD:EE:FF##1##P"));

        PaymentReceiptLabelData expected;
        expected.startLine = 200;
        expected.companyInfo = true;
        expected.footer = "شكرا";
        expected.companyName = "شركة النور";
        expected.vatNumber = "5566";
        expected.salesManName = "سامي";
        expected.mark = PaymentReceiptLabel::Original;
        expected.number = "1";
        expected.externalCode = "C-07";
        expected.customerName = "بقالة الأمل";
        expected.lines = {{100, 1, "", 0, ""}, {50, 1, "", 0, ""}};
        expected.total = 150;
        expected.discountRow = true;
        expected.discountText = "10";
        expected.remarks = "دفعة";
        expected.currencyName = "شيكل";
        // The date and the time are placeholders. withoutMoment is applied to both labels before
        // they are compared, so the moment of the test run does not matter.
        expected.date = "2000-01-01";
        expected.time = "1:00:00";
        QCOMPARE(H::withoutMoment(jobs[0].zpl), H::withoutMoment(PaymentReceiptLabel::build(expected)));

        // Input during the wait changes nothing: the copy is the stored receipt.
        QVERIFY(!H::keypad(v, "TxtAmount", "9"));
        H::click(v, "CmdAdd");
        v->dataGrid_clickHandler(0);
        QVERIFY(!v->findChild<QWidget *>("TxtRemarks")->isEnabled());
        v->findChild<QLineEdit *>("TxtRemarks")->setText("تغيير");
        Payment::Pay.Hdr.Code = 77;  // the archive may load another receipt meanwhile

        // One millisecond before the delay ends there is still one job and the screen is still
        // open; the next millisecond prints the copy and moves on. The clock is advanced by hand,
        // so the test does not really wait.
        Timers::advance(PaymentsView::CopyDelayMs - 1);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(h.top(), QString("PaymentTab"));
        Timers::advance(1);
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(h.printers.log().bridgesMade, 2);
        // Only the mark changes in the expected label. If the copy were built from the fields or
        // the shared receipt, the new remark or the code 77 would show up here.
        expected.mark = PaymentReceiptLabel::Copy;
        QCOMPARE(H::withoutMoment(jobs[1].zpl), H::withoutMoment(PaymentReceiptLabel::build(expected)));
        QCOMPARE(jobs[1].target, jobs[0].target);
        QCOMPARE(Payment::Pay.Hdr.Code, 77.0);  // not dropped: it is not this receipt
        QCOMPARE(h.top(), QString("SendAll"));
        QCOMPARE(h.nav.activeView()->data(), QVariantMap({{"Nam", "بقالة الأمل"}, {"Cod", 7}, {"Bck", true}}));
        // Printing the copy stores nothing: there is still one receipt in Header.
        QCOMPARE(h.db.value("SELECT count(*) FROM Header WHERE Type = 'P'").toInt(), 1);
    }

    // The paper says the discount that was stored, in Western digits; none stored, no row.
    void paperPrintsTheStoredDiscount_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("row");  // the printed discount field, empty for none
        QTest::newRow("plain") << "10" << 10.0 << " خصم نقدي :10 ";
        // The text is read as a number first, so 1e2 is stored as 100 and printed as 100, not as
        // it was typed.
        QTest::newRow("exponent") << "1e2" << 100.0 << " خصم نقدي :100 ";
        QTest::newRow("negative") << "-50" << 0.0 << "";
        // Arabic-Indic digits are not read as a number here, so the discount becomes 0 and, like a
        // negative one, gets no row on the paper.
        QTest::newRow("Arabic-Indic digits") << QString("٥٠") << 0.0 << "";
        QTest::newRow("zero") << "0" << 0.0 << "";
    }
    // Saves one receipt of 150 for each typed discount and compares the stored value, the balance
    // and both papers with it.
    void paperPrintsTheStoredDiscount() {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, row);
        H h;
        QVERIFY(h.db.run("INSERT INTO Company (Printer) VALUES ('AA:BB')"));
        PaymentsView *v = h.open(1);
        QVERIFY(H::keypad(v, "TxtAmount", "150"));
        H::click(v, "CmdAdd");
        v->findChild<QCheckBox *>("chk1")->setChecked(true);
        v->findChild<QLineEdit *>("TxtDisc")->setText(typed);
        H::click(v, "CmdSave");
        QCOMPARE(h.db.value("SELECT Discount FROM Header WHERE Code = 1").toDouble(), stored);
        // For 1e2 this means 1000 - 150 + 100 = 950; for a discount that is not taken over it
        // stays at 850.
        QCOMPARE(h.db.balance(), 1000 - 150 + stored);
        Timers::advance(PaymentsView::CopyDelayMs);
        const auto &jobs = h.printers.log().jobs;
        QCOMPARE(jobs.size(), 2);
        for (const auto &job : jobs) {
            // Without a discount the caption must be missing altogether. Otherwise the whole field
            // is compared from ^FD to ^FS, so that an extra digit or a missing space would be
            // noticed.
            if (row.isEmpty())
                QVERIFY(!job.zpl.contains("خصم نقدي"));
            else
                QVERIFY2(job.zpl.contains("^FD" + row + "^FS"), qPrintable(job.zpl));
        }
    }

    void copyAfterTheScreenWasLeft() {
        H h;
        QVERIFY(h.db.run("INSERT INTO Company (Printer) VALUES ('AA:BB')"));
        PaymentsView *v = h.open(1);
        QVERIFY(H::keypad(v, "TxtAmount", "100"));
        H::click(v, "CmdAdd");
        H::click(v, "CmdSave");
        h.nav.popView();  // the navigator's own back, during the wait
        QCOMPARE(h.top(), QString("Home"));
        // The pending copy does not depend on the screen still being open: it prints, but it must
        // not open SendAll over the screen the user has gone to, so the navigator still holds only
        // Home.
        Timers::advance(PaymentsView::CopyDelayMs);
        QCOMPARE(h.printers.log().jobs.size(), 2);
        QVERIFY(h.printers.log().jobs[1].zpl.contains(PaymentReceiptLabel::Copy));
        QCOMPARE(h.nav.names(), QStringList({"Home"}));
    }

    // No printer is set up in this test, so the save has no paper and no copy to wait for. It goes
    // to SendAll at once and leaves no timer behind.
    void withoutPrinter() {
        H h;
        PaymentsView *v = h.open(1);
        H::click(v, "CmdSave");  // no line: nothing, not even a hidden control
        QVERIFY(!v->findChild<QWidget *>("CmdSave")->isHidden());
        QCOMPARE(h.top(), QString("PaymentTab"));
        QVERIFY(H::keypad(v, "TxtAmount", "100"));
        H::click(v, "CmdAdd");
        H::click(v, "CmdSave");
        QCOMPARE(h.printers.log().jobs.size(), 0);
        QCOMPARE(h.top(), QString("SendAll"));
        QVERIFY(Payment::Pay.Trans.isEmpty());
        QCOMPARE(Timers::pendingCount(), 0);
    }

    // A void still stores a receipt under its number, but the entered line is replaced by a single
    // line of 0 with the void remark, and the ticked discount of 10 is dropped. The balance
    // therefore stays at 1000.
    void voidReceipt() {
        H h;
        QVERIFY(h.db.run("INSERT INTO Company (Printer) VALUES ('AA:BB')"));
        PaymentsView *v = h.open(1);
        QVERIFY(H::keypad(v, "TxtAmount", "100"));
        H::click(v, "CmdAdd");
        v->findChild<QCheckBox *>("chk1")->setChecked(true);
        v->findChild<QLineEdit *>("TxtDisc")->setText("10");
        H::click(v, "CmdDelete");
        // SQLite writes a real number with its decimal part when it joins it to text, hence 0.0
        // and not 0.
        QCOMPARE(h.db.value("SELECT Remarks || '|' || Discount FROM Header WHERE Code = 1").toString(),
                 ReceiptEntry::VoidRemark + "|0.0");
        const auto lines = h.db.rows("SELECT Amount, PaymentType, Remarks FROM TblTransactions WHERE Code = 1");
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].value(0).toDouble(), 0.0);
        QCOMPARE(lines[0].value(2).toString(), ReceiptEntry::VoidRemark);
        QCOMPARE(h.db.balance(), 1000.0);
        // value(0) returns an empty job when none was printed, so the checks below fail in the
        // normal way where an index would run out of bounds.
        const QString zpl = h.printers.log().jobs.value(0).zpl;
        QVERIFY(zpl.contains("^FD 0 ^FS"));
        QVERIFY(zpl.contains("^FD " + ReceiptEntry::VoidRemark + " ^FS"));
        QVERIFY(!zpl.contains("خصم نقدي"));
    }

    // Back asks first. No closes the callout and stays on the screen; Yes leaves for SendAll
    // without storing anything.
    void exitConfirmation() {
        H h;
        PaymentsView *v = h.open(1);
        H::click(v, "CmdBack");
        QCOMPARE(Callout::openCallouts().size(), 1);
        QCOMPARE(Callout::openCallouts().first()->objectName(), QString("ConfirmExit"));
        Callout::openCallouts().first()->findChild<QPushButton *>("CmdNo")->click();
        QVERIFY(Callout::openCallouts().isEmpty());
        QCOMPARE(h.top(), QString("PaymentTab"));
        // The first callout is gone from the list by now, so first() on the next line is the one
        // opened by this second press.
        H::click(v, "CmdBack");
        Callout::openCallouts().first()->findChild<QPushButton *>("CmdYes")->click();
        QCOMPARE(h.top(), QString("SendAll"));
        QCOMPARE(h.db.value("SELECT count(*) FROM Header").toInt(), 0);
    }

    void failedSaveComesBack() {
        H h;
        PaymentsView *v = h.open(1);
        QVERIFY(H::keypad(v, "TxtAmount", "100"));
        H::click(v, "CmdAdd");
        // The trigger stops only the lines, while a Header row could still be written.
        // RAISE(ABORT) undoes just the failing statement, so the count of 0 headers below shows
        // that the save itself leaves no header without lines.
        QVERIFY(h.db.run("CREATE TRIGGER fail BEFORE INSERT ON TblTransactions BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        H::click(v, "CmdSave");
        QCOMPARE(MobileServices::shownDialogs().size(), 1);
        QCOMPARE(MobileServices::shownDialogs().first().title, QString("خطأ"));
        QVERIFY(MobileServices::shownDialogs().first().message.startsWith(PaymentsView::SaveFailedMessage));
        QVERIFY(MobileServices::shownDialogs().first().message.contains("disk full"));
        QCOMPARE(H::text(v, "c1"), QString("7"));
        for (const char *name : {"CmdSave", "CmdDelete", "CmdBack", "LblCustomer0"})
            QVERIFY2(!v->findChild<QWidget *>(name)->isHidden(), name);
        QCOMPARE(h.top(), QString("PaymentTab"));
        QCOMPARE(h.db.value("SELECT count(*) FROM Header").toInt(), 0);
        // The entered line survives the failure, so the second save needs no new entry and still
        // stores the receipt as number 1.
        QCOMPARE(Payment::Pay.Trans.size(), 1);

        QVERIFY(h.db.run("DROP TRIGGER fail"));
        H::click(v, "CmdSave");
        QCOMPARE(h.db.value("SELECT count(*) FROM Header WHERE Code = 1").toInt(), 1);
        QCOMPARE(h.db.value("SELECT count(*) FROM TblTransactions WHERE Code = 1").toInt(), 1);
        QCOMPARE(h.top(), QString("SendAll"));
    }

    // A void whose save fails leaves the receipt as entered: the next save stores the entered
    // line with its discount, the next void voids.
    void failedVoidLeavesTheReceipt_data() {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("header");  // Remarks|Discount stored
        QTest::addColumn<QString>("lines");   // Amount|Remarks of each stored line
        QTest::addColumn<double>("balance");
        // With the save the entered values are stored and the balance is 1000 - 100 + 10 = 910.
        // With the void the zero line replaces the 100 and the balance stays at 1000.
        QTest::newRow("save") << "CmdSave" << "دفعة|10" << "100|" << 910.0;
        QTest::newRow("void") << "CmdDelete" << ReceiptEntry::VoidRemark + "|0" << "0|" + ReceiptEntry::VoidRemark
                              << 1000.0;
    }
    // Makes a void fail with a trigger, checks that neither the database nor the screen has
    // changed, then removes the trigger and presses the button named in the data row.
    void failedVoidLeavesTheReceipt() {
        QFETCH(QString, then);
        QFETCH(QString, header);
        QFETCH(QString, lines);
        QFETCH(double, balance);
        H h;
        PaymentsView *v = h.open(1);
        QVERIFY(H::keypad(v, "TxtAmount", "100"));
        H::click(v, "CmdAdd");
        auto *tick = v->findChild<QCheckBox *>("chk1");
        auto *disc = v->findChild<QLineEdit *>("TxtDisc");
        tick->setChecked(true);
        disc->setText("10");
        v->findChild<QLineEdit *>("TxtRemarks")->setText("دفعة");
        QVERIFY(h.db.run("CREATE TRIGGER fail BEFORE INSERT ON TblTransactions BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        H::click(v, "CmdDelete");

        QCOMPARE(MobileServices::shownDialogs().size(), 1);
        QVERIFY(MobileServices::shownDialogs().first().message.contains("disk full"));
        QCOMPARE(h.db.value("SELECT count(*) FROM Header").toInt(), 0);
        QCOMPARE(h.db.value("SELECT count(*) FROM TblTransactions").toInt(), 0);
        QCOMPARE(h.db.balance(), 1000.0);
        QCOMPARE(h.top(), QString("PaymentTab"));
        QCOMPARE(Payment::Pay.Trans.size(), 1);
        // The void line must not have replaced the entered one in the shared receipt; if it had,
        // the following save would store 0 with the void remark.
        QCOMPARE(Payment::Pay.Trans.at(0).Amount, 100.0);
        QCOMPARE(Payment::Pay.Trans.at(0).Remarks, QString(""));
        QCOMPARE(v->linesModel()->rowCount(), 1);
        QCOMPARE(H::text(v, "TxtTotalV"), QString("100"));
        QCOMPARE(H::text(v, "TxtRemarks"), QString("دفعة"));
        QVERIFY(tick->isChecked());
        QCOMPARE(disc->text(), QString("10"));
        QVERIFY(!disc->isHidden());
        for (const char *name : {"CmdSave", "CmdDelete", "CmdBack", "LblCustomer0"})
            QVERIFY2(!v->findChild<QWidget *>(name)->isHidden(), name);

        QVERIFY(h.db.run("DROP TRIGGER fail"));
        H::click(v, qPrintable(then));
        QCOMPARE(h.top(), QString("SendAll"));
        // The cast drops the decimal part, so the expected texts can say 10 and 0.
        QCOMPARE(h.db.value("SELECT Remarks || '|' || CAST(Discount AS INTEGER) FROM Header WHERE Code = 1").toString(),
                 header);
        QStringList stored;
        for (const QSqlRecord &r : h.db.rows("SELECT Amount, Remarks FROM TblTransactions WHERE Code = 1 ORDER BY rowid"))
            stored << NumberText(r.value(0).toDouble()) + "|" + r.value(1).toString();
        // The stored lines are joined into one text, so a leftover or doubled line would show up
        // as well as a wrong amount.
        QCOMPARE(stored.join(", "), lines);
        QCOMPARE(h.db.balance(), balance);
        QCOMPARE(h.db.value("SELECT count(*) FROM Header").toInt(), 1);
    }

    // Fills the cheque screen with two lines and writes a picture of it only when VX_SHOTS names a
    // folder; without it the test still checks the line count.
    void screenshot() {
        H h;
        QVERIFY(h.db.run("INSERT INTO Currency (ID, Name, Rate) VALUES (1, 'شيكل', 1), (2, 'دينار', 4.7)"));
        QVERIFY(h.db.run("INSERT INTO Banks (Code, Name, ExternalCode) VALUES ('1', 'بنك فلسطين', '012')"));
        PaymentsView *v = h.open(2);
        v->findChild<QLineEdit *>("TxtId")->setText("401234567");
        for (const auto &[field, keys] : QList<std::pair<const char *, QString>>{
                 {"TxtAmount", "500"}, {"TxtDays", "15"}, {"TxtMonthes", "3"}, {"TxtYears", "27"}, {"TxtCheckNo", "1200"}})
            QVERIFY(H::keypad(v, field, keys));
        v->findChild<QLineEdit *>("TxtNoPayment")->setText("2");
        H::click(v, "CmdAdd2");
        h.nav.show();
        const QString out = qEnvironmentVariable("VX_SHOTS");
        if (!out.isEmpty()) h.nav.grab().save(out + "/PaymentsView.png");
        QCOMPARE(v->linesModel()->rowCount(), 2);
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(TstPaymentsView)
#include "tst_paymentsview.moc"
