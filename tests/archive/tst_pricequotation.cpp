// The price quotation printed from the customer's order detail: the label, byte for byte,
// and what the current document holds afterwards, printed or not.
#include "HistoryScreens.h"
#include "archive/PriceQuotation.h"
#include "core/Order.h"
#include "platform/PrinterBridgeRecording.h"

namespace {

// The start of every label; %1 takes the label length for ^LL. It is filled in before the fields
// are appended, so nothing in the fields is taken for a placeholder.
const QString Head = QStringLiteral(
    " ^XA^LRN^CI0^XZ ^XA^MNN^LL%1^XZ^XA^JUS^XZ  ^XA^CWZ,E:TT0003M_.FNT^FS^XZ ^XA"
    " ^PA1,1,1,1^FS ^FX Enables Advanced Text ^FS");

// Printed 26/12/2026 five minutes after midnight, an hour written 24.
const QDateTime Now(QDate(2026, 12, 26), QTime(0, 5, 7));

// Order 12 of customer 7, printed from the history on 26/12/2026: a 16-character name at
// 12.5 with a second unit, and a line of 1.239 with 10 % off; a remark with a caret.
void storeOrder(ArchiveFixture &db) {
    // Line one comes to (2 + 1 x 12) x 12.5 = 175 and line two to 3 x 1.239 less 10 % = 3.3453,
    // together 178.3453. The name is one character too long for a printed row, and the price has a
    // third decimal to show how it is shortened.
    QVERIFY(db.run("INSERT INTO Item (ItemCode, ItemName, Price, Serial) VALUES (104, 'ABCDEFGHIJKLMNOP', 12.5, 4)"));
    QVERIFY(db.header(12, "O", "7"));
    QVERIFY(db.run("UPDATE Header SET Remarks = 'ملاحظة^مهمة' WHERE Code = 12"));
    QVERIFY(db.line(12, "O", 104, 2, 12.5, 1, 12));
    QVERIFY(db.line(12, "O", 101, 3, 1.239, 0, 0, 10, 2));
    QVERIFY(db.run("INSERT INTO Company (Name, VATNumber, Printer, SalesManName)"
                   " VALUES ('شركة النور', '5566', '00:11:22:33:44:55', 'سامي')"));
}

QString body(int shift) {
    auto y = [shift](int at) { return QString::number(at + shift); };
    return QString(" ^FO180,%1^CI28^AZN,30,30^FD  مشتغل مرخص رقم:5566 ^FS").arg(y(395)) +
           QString(" ^FO170,%1^CI28^AZN,60,40^FD  عرض سعر ^FS").arg(y(470)) +
           QString(" ^FO300,%1^CI28^AZN,20,30^FD عرض سعر  رقم:12 ^FS").arg(y(545)) +
           QString(" ^FO80,%1^CI28^AZN,40,30^FD--أصل--^FS").arg(y(545)) +
           QString(" ^FO10,%1^CI28^AZN,25,30^FD  الزبون:الاسم المخزن   ^FS").arg(y(620)) +
           QString(" ^FO05,%1^CI28^AZN,30,30^FD ______________________________________ ^FS").arg(y(655)) +
           QString(" ^FO05,%1^CI28^AZN,30,30^FD  بونص ^FS"
                   " ^FO90,%1^CI28^AZN,30,30^FD  سعر ^FS"
                   " ^FO175,%1^CI28^AZN,30,30^FD الكمية ^FS"
                   " ^FO350,%1^CI28^AZN,30,30^FD البيان ^FS"
                   " ^FO490,%1^CI28^AZN,30,30^FD المجموع ^FS").arg(y(690)) +
           QString(" ^FO05,%1^CI28^AZN,30,30^FD ______________________________________ ^FS").arg(y(725)) +
           QString(" ^FO05,%1^CI28^AZN,30,30^FD 1 ^FS"
                   " ^FO75,%1^CI28^AZN,30,30^FD 12.50 ^FS"
                   " ^FO175,%1^CI28^AZN,30,30^FD 2/1 ^FS"
                   " ^FO480,%1^CI28^AZN,30,30^FD 175 ^FS"
                   " ^FO250,%1^CI28^AZN,25,25^FD ABCDEFGHIJKLMNO ^FS").arg(y(760)) +
           QString(" ^FO250,%1^CI28^AZN,25,25^FD P ^FS").arg(y(795)) +
           QString(" ^FO05,%1^CI28^AZN,30,30^FD 1 ^FS"
                   " ^FO75,%1^CI28^AZN,30,30^FD 1.23 ^FS"
                   " ^FO175,%1^CI28^AZN,30,30^FD 3/0 ^FS"
                   " ^FO480,%1^CI28^AZN,30,30^FD 3.717 ^FS"
                   " ^FO250,%1^CI28^AZN,25,25^FD عصير ^FS").arg(y(830)) +
           QString(" ^FO05,%1^CI28^AZN,30,30^FD ______________________________________ ^FS").arg(y(900)) +
           QString(" ^FO340,%1^CI28^AZN,30,30^FD المجموع :178.3453 ^FS").arg(y(935)) +
           QString(" ^FO200,%1^CI28^AZN,30,30^FD المجموع يشمل الضريبة :178.3453 ^FS").arg(y(970)) +
           QString(" ^FO05,%1^CI28^AZN,30,30^FD ______________________________________ ^FS").arg(y(1075)) +
           QString(" ^FO10,%1^CI28^AZN,30,30^FD ملاحظات : ^FS").arg(y(1110)) +
           QString(" ^FO5,%1^CI28^AZN,30,30^FD ملاحظة مهمة^FS").arg(y(1145)) +
           QString(" ^FO10,%1^CI28^AZN,30,30^FD المندوب :سامي ^FS").arg(y(1180)) +
           QString(" ^FO220,%1^CI28^AZN,30,30^FD  ^FS").arg(y(1215)) +
           QString("^FO270,%1^CI28^AZN,30,40^FDالتاريخ:^FS^FO10,%1^CI28^AZN,30,40^FD26/12/2026^FS").arg(y(1250)) +
           QString(" ^FO270,%1^CI28^AZN,30,40^FD الوقت:^FS ^FO10,%1^CI28^AZN,30,40^FD24:05:07^FS").arg(y(1285));
}

}  // namespace

class TstPriceQuotation : public QObject {
    Q_OBJECT
private slots:
    // With a PrinterSetup row the company name takes position 395 and the rest starts 75 lower.
    // The time row then stands at 1285 + 75 = 1360 and the footer at 1360 + 70 = 1430.
    void label_data() {
        QTest::addColumn<QString>("setup");  // a PrinterSetup row, or none
        QTest::addColumn<QString>("fields");
        QTest::addColumn<int>("length");
        // 1200 + 2 lines x 45 + 35 for the name on two rows.
        QTest::newRow("no PrinterSetup row") << "" << body(0) << 1325;
        // The label runs on one row past the footer: the time and the footer are printed.
        QTest::newRow("company row and footer: every row 75 lower, the footer 70 below the time")
            << "('', 320, 1, 'شكرا لكم', 'x', 'y', 'z')"
            << " ^FO120,395^CI28^AZN,60,30^FD  شركة النور ^FS" + body(75) +
                   " ^FO100,1430^CI28^AZN,30,30^FD  شكرا لكم ^FS"
            << 1465;
    }
    // Compares the whole print job as one string, so a changed space or a changed order of fields
    // fails the test.
    void label() {
        QFETCH(QString, setup);
        QFETCH(QString, fields);
        QFETCH(int, length);
        ArchiveFixture db;
        storeOrder(db);
        // Column values are this test's own literals.
        if (!setup.isEmpty()) QVERIFY(db.run("INSERT INTO PrinterSetup VALUES " + setup));
        HistoryScreens screens;
        CustomerDetailedView *detail = screens.detail("12");
        // Set before the click, because the label carries the date and time of printing.
        detail->setClock([] { return Now; });
        QCOMPARE(detail->TxtTotal->text(), QString("178.3453"));
        // A snapshot of the stored documents. The same text after the click shows that printing
        // saved nothing.
        const QString before = db.documents();
        // Has to be in place before the click, so that the job is recorded where the test can read
        // it.
        RecordingPrinters printers;
        detail->CmdPrint->click();
        // The count is checked first, since calling first() on an empty list is not allowed.
        QCOMPARE(printers.log().jobs.size(), 1);
        QCOMPARE(printers.log().jobs.first().target, QString("00:11:22:33:44:55##00##00"));
        QCOMPARE(printers.log().jobs.first().zpl, Head.arg(length) + fields + "^FS ^XZ");
        QCOMPARE(db.documents(), before);
        // Printing goes through the shared current document and leaves the order loaded there,
        // marked as an edit with status 500. Whatever uses Order::Ord next finds this order.
        const OrderClass &doc = Order::Ord;
        QVERIFY(doc.edit);
        QCOMPARE(doc.Hdr.Status, 500);
        QCOMPARE(doc.Hdr.Device, 1);
        // The document keeps the order's own date; the day of printing appears on the label alone.
        QCOMPARE(doc.Hdr.Dat, QString("05/03/2026"));
        QCOMPARE(doc.Hdr.Remarks, QString("ملاحظة^مهمة"));  // the stored text; only the label blanks the caret
    }

    // The expected document depends on the header alone: where it exists the order is loaded even
    // though nothing prints. Deleting the items leaves 0 lines, because a line whose item is
    // missing is not loaded, and code 99 has no header to load.
    void nothingPrinted_data() {
        QTest::addColumn<QString>("change");  // run before the detail opens
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("edit");  // what the current document holds afterwards
        QTest::addColumn<int>("lines");
        QTest::newRow("empty printer address") << "UPDATE Company SET Printer = ''" << "12" << true << 2;
        QTest::newRow("no Company row") << "DELETE FROM Company" << "12" << true << 2;
        QTest::newRow("no line whose item exists") << "DELETE FROM Item" << "12" << true << 0;
        QTest::newRow("no header") << "" << "99" << false << 0;
    }
    void nothingPrinted() {
        QFETCH(QString, change);
        QFETCH(QString, code);
        QFETCH(bool, edit);
        QFETCH(int, lines);
        ArchiveFixture db;
        storeOrder(db);
        if (!change.isEmpty()) QVERIFY(db.run(change));
        // A name and one line of an earlier document are planted in the shared order, so leftovers
        // would show up in the checks at the end.
        Order::Ord.Hdr.CustName = "مستند سابق";
        Order::Ord.Stock.append(StockTrans());
        HistoryScreens screens;
        CustomerDetailedView *detail = screens.detail(code);
        // Taken after the row's change has run, so only what the click does could make a
        // difference.
        const QString before = db.documents();
        RecordingPrinters printers;
        detail->CmdPrint->click();
        QVERIFY(printers.log().jobs.isEmpty());
        QCOMPARE(db.documents(), before);
        // The document before is gone whatever happened.
        QCOMPARE(Order::Ord.edit, edit);
        QCOMPARE(Order::Ord.Stock.size(), lines);
        // The planted name must be gone in both cases: replaced by the order's stored name, or
        // emptied when there was no header.
        QCOMPARE(Order::Ord.Hdr.CustName, edit ? QString("الاسم المخزن") : QString());
        if (edit) QCOMPARE(Order::Ord.Hdr.Status, 500);
    }
};

QTEST_MAIN(TstPriceQuotation)
#include "tst_pricequotation.moc"
