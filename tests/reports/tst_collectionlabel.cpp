/*
 * Checks the printed collection report for a day from two sides. One test feeds rows and settings
 * straight to the label builder and compares the whole ZPL text, so a moved position or a changed
 * blank fails it. Others drive the payment history screen over a built database: it has to query
 * before it can print, and it prints the rows it queried last, not the day its picker shows. The
 * clock and the manufacturer are process-wide overrides, which are reset after each test.
 */
#include "ReportFixture.h"
#include "core/Order.h"
#include "core/Text.h"
#include "platform/Device.h"
#include "platform/Navigator.h"
#include "platform/PrinterBridgeRecording.h"
#include "reports/CollectionReportLabel.h"
#include "reports/PaymentHistoryByDate.h"
#include "reports/ReportGrid.h"

#include <QDateEdit>
#include <QLabel>

namespace {

const QDate Day(2026, 3, 5);
// One day after the report day, so that the two dates on the label can be told apart. The time
// shows the format: the hour stays 9, minutes and seconds are padded to 07 and 03.
const QDateTime PrintedAt(QDate(2026, 3, 6), QTime(9, 7, 3));
const QString Printer = QStringLiteral("AC:3F:A4:52:19:0B");

// Opening commands of the label; only the label length after ^LL varies, and it grows with the
// number of rows.
QString head(int length) {
    return " ^XA^LRN^CI0^XZ ^XA^MNN^LL" + QString::number(length) +
           "^XZ^XA^JUS^XZ  ^XA^CWZ,E:TT0003M_.FNT^FS^XZ ^XA ^PA1,1,1,1^FS ^FX Enables Advanced Text ^FS";
}
const QString Sep = QStringLiteral("^CI28^AZN,30,30^FD ______________________________________ ^FS");

CollectionReport::Result result(const QList<CollectionReport::Row> &rows) {
    CollectionReport::Result r;
    r.day = Day;
    r.rows = rows;
    return r;
}

}  // namespace

class TstCollectionLabel : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        Device::overrideManufacturer(std::nullopt);
        PaymentHistoryByDate::setClock({});
    }

    // The second data row's company line shifts what follows it by 75. Each receipt takes 35,
    // while the label grows by 45 a receipt: 1225 with none, 1315 with two. The voided receipt's
    // 10 counts in the sums: 10 + 100 = 110 in cash, 160.4 with the cheque. The caret and the
    // tilde, which start ZPL commands, turn into blanks.
    void label_data() {
        QTest::addColumn<bool>("companyInfo");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QList<CollectionReport::Row>>("rows");
        QTest::addColumn<QString>("expected");
        // %1 to %4 are the vertical positions of the closing lines, 35 apart. %3 and %4 appear
        // twice, for caption and value on one line, and a single arg() fills both places.
        const QString tail =
            " ^FO10,%1^CI28^AZN,30,30^FD المندوب :أحمد ^FS ^FO220,%2^CI28^AZN,30,30^FD  ^FS"
            "^FO270,%3^CI28^AZN,30,40^FDالتاريخ:^FS^FO10,%3^CI28^AZN,30,40^FD06/03/2026^FS"
            " ^FO270,%4^CI28^AZN,30,40^FD الوقت:^FS ^FO10,%4^CI28^AZN,30,40^FD9:07:03^FS^FS ^XZ";
        // Positions follow from StartLine 320: the first line is at 320 + 75 = 395, the next two
        // are 75 apart, then it is 35 a line. The separator that closes the rows lies 70 below the
        // last line before it, here 650 + 70 = 720.
        QTest::newRow("empty day, CompanyInfo 0")
            << false << QString() << QList<CollectionReport::Row>{}
            << head(1225) +
                   " ^FO120,395^CI28^AZN,30,30^FD  رقم مشغل مرخص :123 ^FS"
                   " ^FO180,470^CI28^AZN,60,40^FD  تقرير التحصيل ^FS"
                   " ^FO170,545^CI28^AZN,30,30^FD التاريخ :05/03/2026 ^FS"
                   " ^FO05,580" + Sep +
                   " ^FO010,615^CI28^AZN,30,30^FD  رقم السند ^FS ^FO130,615^CI28^AZN,30,30^FD الزبون ^FS"
                   " ^FO350,615^CI28^AZN,30,30^FD نقدي ^FS ^FO470,615^CI28^AZN,30,30^FD شيك ^FS"
                   " ^FO05,650" + Sep + " ^FO05,720" + Sep +
                   " ^FO340,755^CI28^AZN,30,30^FD المجموع :0 ^FS"
                   " ^FO340,790^CI28^AZN,30,30^FD مجموع كاش :0 ^FS"
                   " ^FO340,825^CI28^AZN,30,30^FD مجموع شيك :0 ^FS"
                   " ^FO05,860" + Sep + tail.arg(895).arg(930).arg(965).arg(1000);
        // Company line first; a NULL name is shown as a void receipt; "^" in a name is no command.
        QTest::newRow("CompanyInfo 1, two rows, logo")
            << true << QStringLiteral("^GFA,2,2,1,FF")
            << QList<CollectionReport::Row>{{9, "2026-03-05", CollectionReport::VoidName, 10, 0},
                                            {7, "2026-03-05", "Sa^lem~", 100, 50.4}}
            << head(1315) + "^GFA,2,2,1,FF" +
                   " ^FO120,395^CI28^AZN,60,30^FD  شركة ^FS"
                   " ^FO120,470^CI28^AZN,30,30^FD  رقم مشغل مرخص :123 ^FS"
                   " ^FO180,545^CI28^AZN,60,40^FD  تقرير التحصيل ^FS"
                   " ^FO170,620^CI28^AZN,30,30^FD التاريخ :05/03/2026 ^FS"
                   " ^FO05,655" + Sep +
                   " ^FO010,690^CI28^AZN,30,30^FD  رقم السند ^FS ^FO130,690^CI28^AZN,30,30^FD الزبون ^FS"
                   " ^FO350,690^CI28^AZN,30,30^FD نقدي ^FS ^FO470,690^CI28^AZN,30,30^FD شيك ^FS"
                   " ^FO05,725" + Sep +
                   " ^FO05,760^CI28^AZN,30,30^FD9 ^FS ^FO130,760^CI28^AZN,30,30^FD*سند ملغي* ^FS"
                   " ^FO350,760^CI28^AZN,30,30^FD10 ^FS ^FO470,760^CI28^AZN,30,30^FD0 ^FS"
                   " ^FO05,795^CI28^AZN,30,30^FD7 ^FS ^FO130,795^CI28^AZN,30,30^FDSa lem  ^FS"
                   " ^FO350,795^CI28^AZN,30,30^FD100 ^FS ^FO470,795^CI28^AZN,30,30^FD50.4 ^FS"
                   " ^FO05,865" + Sep +
                   " ^FO340,900^CI28^AZN,30,30^FD المجموع :160.4 ^FS"
                   " ^FO340,935^CI28^AZN,30,30^FD مجموع كاش :110 ^FS"
                   " ^FO340,970^CI28^AZN,30,30^FD مجموع شيك :50.4 ^FS"
                   " ^FO05,1005" + Sep + tail.arg(1040).arg(1075).arg(1110).arg(1145);
    }
    void label() {
        QFETCH(bool, companyInfo);
        QFETCH(QString, logo);
        QFETCH(QList<CollectionReport::Row>, rows);
        QFETCH(QString, expected);
        ConfigTables::PrinterSetup setup;
        setup.status = ConfigTables::ReadStatus::Found;
        setup.StartLine = 320;
        setup.CompanyInfo = companyInfo ? 1 : 0;
        // With no logo the field keeps its default, which puts nothing between the opening
        // commands and the first line.
        if (!logo.isEmpty()) setup.ZplImage = logo;
        ConfigTables::Company company;
        company.Name = QStringLiteral("شركة");
        company.VATNumber = QStringLiteral("123");
        company.SalesManName = QStringLiteral("أحمد");
        const QString zpl = CollectionReportLabel::build(setup, company, result(rows), PrintedAt);
        QCOMPARE(zpl, expected);
        QVERIFY(zpl.contains("^LL" + QString::number(CollectionReportLabel::labelLength(int(rows.size())))));
    }

    // The screen's print: target, header fields, no job without printer, the printed day.
    void print() {
        ReportDb f;
        RecordingPrinters printers;
        Device::overrideManufacturer(QStringLiteral("samsung"));
        PaymentHistoryByDate::setClock([] { return QDateTime(Day, QTime(18, 0)); });
        f.header(6, "P", "7", DateText(Day), 0, "Salem");
        f.payment(6, 1, 150.5);
        f.payment(6, 2, 20);
        // Marks the shared order, to show whether PrintInvoice() wrote to its header: without a
        // printer Device stays 3, with one it becomes 1 and the remarks are emptied.
        Order::Ord = OrderClass();
        Order::Ord.Hdr.Device = 3;
        Order::Ord.Hdr.Remarks = "kept";

        Navigator nav;
        auto *v = qobject_cast<PaymentHistoryByDate *>(nav.pushView(QStringLiteral("PaymentHistoryByDate")));
        QVERIFY(v);
        QCOMPARE(v->TxtDate->date(), Day);
        QCOMPARE(v->Lst->rowCount(), 0);  // filled only by its buttons
        v->PrintInvoice();                // no printer: nothing at all
        QCOMPARE(printers.log().jobs.size(), 0);
        QCOMPARE(Order::Ord.Hdr.Device, 3);

        // Two Company rows: the screen must take its printer from the later one.
        QVERIFY(f.exec("INSERT INTO Company (Name, VATNumber, Printer, SalesManName) VALUES ('old', '1', 'x', 'a')"));
        QVERIFY(f.exec("INSERT INTO Company (Name, VATNumber, Printer, SalesManName) VALUES ('شركة', '123', :T1, 'أحمد')",
                       {{":T1", Printer}}));
        // The screen is opened again to pick up the new Company row, and v is taken anew because
        // it pointed to the popped view.
        nav.popView();
        v = qobject_cast<PaymentHistoryByDate *>(nav.pushView(QStringLiteral("PaymentHistoryByDate")));
        QCOMPARE(v->Printer, Printer);
        v->PrintInvoice();  // nothing queried yet
        QCOMPARE(printers.log().jobs.size(), 0);
        QVERIFY(v->LblQty->text().startsWith("A2"));
        // The header is filled in even though no job goes out, so these fields do not show that
        // something was printed.
        QCOMPARE(Order::Ord.Hdr.Device, 1);
        QCOMPARE(Order::Ord.Hdr.Remarks, QString());
        QCOMPARE(Order::Ord.Hdr.Status, 500);

        v->Display();
        // Payment type 1 lands in the cash column and type 2 in the cheque column, both in the one
        // row of receipt 6.
        QCOMPARE(v->Lst->rows(), (QList<QStringList>{{"6", "Salem", "150.5", "20"}}));
        QCOMPARE(v->TxtSum->text(), QStringLiteral("170.5"));
        // The picker moved without show: the label still carries the day of its rows.
        v->TxtDate->setDate(Day.addDays(3));
        v->PrintInvoice();
        QCOMPARE(printers.log().jobs.size(), 1);
        const auto job = printers.log().jobs.first();
        QCOMPARE(job.target, Printer + "##00##00");
        QVERIFY(job.zpl.contains(" التاريخ :05/03/2026 ^FS"));
        QVERIFY(job.zpl.contains("^FD6 ^FS"));
        QVERIFY(job.zpl.contains(" المندوب :أحمد ^FS"));
        // One row and no company line: the empty day's positions 965 and 1000 move down by 35.
        // Date and time come from the replaced clock.
        QVERIFY(job.zpl.contains("^FDالتاريخ:^FS^FO10,1000^CI28^AZN,30,40^FD05/03/2026^FS ^FO270,1035^CI28^AZN,30,40^FD الوقت:^FS ^FO10,1035^CI28^AZN,30,40^FD18:00:00^FS^FS ^XZ"));

        // A failed query keeps nothing to print.
        QVERIFY(f.exec("ALTER TABLE TblTransactions RENAME TO Gone"));
        v->Display();
        QCOMPARE(v->Lst->rowCount(), 0);
        // The rows are dropped, but the sum text of the last good query stays.
        QCOMPARE(v->TxtSum->text(), QStringLiteral("170.5"));
        v->PrintInvoice();
        QCOMPARE(printers.log().jobs.size(), 1);
        QVERIFY(v->LblQty->text().startsWith("A2"));
    }

    void days_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("1 March back") << QDate(2026, 3, 1) << false << QDate(2026, 2, 28);
        QTest::newRow("1 March back, leap year") << QDate(2028, 3, 1) << false << QDate(2028, 2, 29);
        QTest::newRow("31 December forward") << QDate(2026, 12, 31) << true << QDate(2027, 1, 1);
    }
    void days() {
        QFETCH(QDate, from);
        QFETCH(bool, forward);
        QFETCH(QDate, expected);
        ReportDb f;
        // The only receipt lies on the expected day, so the one row at the end shows that the step
        // both moved the date and queried again; setDate() alone does not fill the grid.
        f.header(6, "P", "7", DateText(expected), 0, "Salem");
        f.payment(6, 1, 5);
        Navigator nav;
        auto *v = qobject_cast<PaymentHistoryByDate *>(nav.pushView(QStringLiteral("PaymentHistoryByDate")));
        v->TxtDate->setDate(from);
        forward ? v->nextDay() : v->previousDay();
        QCOMPARE(v->TxtDate->date(), expected);
        QCOMPARE(v->Lst->rowCount(), 1);
    }
};

QTEST_MAIN(TstCollectionLabel)
#include "tst_collectionlabel.moc"
