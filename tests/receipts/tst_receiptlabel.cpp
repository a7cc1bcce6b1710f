// The receipt voucher's ZPL, byte for byte: a cash receipt, a cheque receipt with every
// optional row, and the archive's reprint of it.
#include "receipts/PaymentReceiptLabel.h"

#include <QtTest>

namespace {
// The smallest receipt the tests print: one cash line, with the image, company, discount and
// footer fields left at their defaults, so none of those rows may appear in the label. It is
// returned by value, so a test can alter its own copy without affecting another test.
PaymentReceiptLabelData cashReceipt() {
    PaymentReceiptLabelData d;
    // The first printed row sits 75 dots below this value: 320 puts the licence number at 395, and
    // the later rows follow from there.
    d.startLine = 320;
    d.vatNumber = "123456789";
    d.salesManName = "سامي";
    d.mark = PaymentReceiptLabel::Original;
    d.number = "101";
    d.externalCode = "C-07";
    d.customerName = "بقالة الأمل";
    // In order: amount, payment type, bank, cheque number, due date. Type 1 prints the word for
    // cash and an empty bank field; type 2 prints the last three values.
    d.lines = {{190, 1, "", 0, ""}};
    d.total = 190;
    d.currencyName = "شيكل";
    d.date = "2026-12-26";
    d.time = "9:05:07";
    return d;
}

// Starts from the cash receipt and switches on the optional rows, so number, customer, salesman,
// date and time are the same in both labels.
PaymentReceiptLabelData chequeReceipt() {
    PaymentReceiptLabelData d = cashReceipt();
    // A complete ZPL field of its own, from ^FO to ^FS. It is expected in the label unchanged,
    // ahead of the company name.
    d.zplImage = "^FO0,0^GFA,2,2,1,FF00^FS";
    d.startLine = 100;
    d.companyInfo = true;
    d.companyName = "شركة النور";
    d.footer = "شكرا";
    d.mark = PaymentReceiptLabel::Copy;
    // One cash and one cheque line, so both row layouts are checked in the same table. The bank is
    // text because its leading zero has to be printed.
    d.lines = {{100, 1, "", 0, ""}, {250, 2, "012", 1234, "2027/03/15"}};
    // 100 + 250. The discount of 10 gets its own row and is not taken off this printed total.
    d.total = 350;
    d.discountRow = true;
    d.discountText = "10";
    d.remarks = "دفعة";
    d.currencyName = "دينار";
    return d;
}
}  // namespace

// The expected labels are written out in full, so a changed space, coordinate or font size fails
// the comparison. A deliberate layout change therefore has to be made in each expected string it
// touches.
class TstReceiptLabel : public QObject {
    Q_OBJECT
private slots:
    void cashReceipt() {
        // Rows without a value still take their place: the empty remark prints a blank field at
        // 1045 and the currency stays at 1115. Only the optional rows vanish without leaving a
        // gap.
        const QString expected = QString::fromUtf8(
            " ^XA^LRN^CI0^XZ"
            " ^XA^MNN^LL1420^XZ^XA^JUS^XZ "
            " ^XA^CWZ,E:TT0003M_.FNT^FS^XZ"
            " ^XA"
            " ^PA1,1,1,1^FS ^FX Enables Advanced Text ^FS"
            " ^FO120,395^CI28^AZN,30,30^FD  رقم مشغل مرخص :123456789 ^FS"
            " ^FO310,470^CI28^AZN,60,40^FD  سند قبض ^FS"
            " ^FO120,470^CI28^AZN,80,50^FD -- الأصل-- ^FS"
            " ^FO170,545^CI28^AZN,40,40^FD رقم  السند :101 ^FS"
            " ^FO170,620^CI28^AZN,60,25^FD وصلني من  ^FS"
            " ^FO10,695^CI28^AZN,30,25^FD  C-07 بقالة الأمل   ^FS"
            " ^FO05,730^CI28^AZN,30,30^FD ______________________________________ ^FS"
            " ^FO010,765^CI28^AZN,30,30^FD  بنك ^FS"
            " ^FO130,765^CI28^AZN,30,30^FD استحقاق ^FS"
            " ^FO350,765^CI28^AZN,30,30^FD النوع ^FS"
            " ^FO470,765^CI28^AZN,30,30^FD المبلغ ^FS"
            " ^FO05,800^CI28^AZN,30,30^FD ______________________________________ ^FS"
            " ^FO470,835^CI28^AZN,30,30^FD 190 ^FS"
            " ^FO05,835^CI28^AZN,30,30^FD  ^FS"
            " ^FO350,835^CI28^AZN,30,30^FD نقدي ^FS"
            " ^FO05,905^CI28^AZN,30,30^FD ______________________________________ ^FS"
            " ^FO340,940^CI28^AZN,30,30^FD المجموع :190 ^FS"
            " ^FO10,1010^CI28^AZN,30,30^FD ملاحظات : ^FS"
            " ^FO10,1045^CI28^AZN,30,30^FD  ^FS"
            " ^FO10,1115^CI28^AZN,30,30^FD العملة :شيكل   ^FS"
            " ^FO05,1185^CI28^AZN,30,30^FD ______________________________________ ^FS"
            " ^FO10,1220^CI28^AZN,30,30^FD المندوب :سامي ^FS"
            " ^FO220,1255^CI28^AZN,30,30^FD  ^FS"
            "^FO270,1290^CI28^AZN,30,40^FDالتاريخ:^FS"
            "^FO10,1290^CI28^AZN,30,40^FD2026-12-26^FS"
            " ^FO270,1325^CI28^AZN,30,40^FD الوقت:^FS"
            " ^FO10,1325^CI28^AZN,30,40^FD9:05:07^FS"
            "^FS ^XZ");
        // The leading :: is needed: inside the class, the slot of the same name hides the helper,
        // and the slot returns nothing.
        QCOMPARE(PaymentReceiptLabel::build(::cashReceipt()), expected);
    }

    void chequeReceiptWithEveryRow() {
        // The start line of 100 puts the company name at 175 and moves the licence number to 250.
        // The second line sits 35 below the first, 725 after 690, and the discount row pushes the
        // remarks and what follows down by another 35.
        const QString expected = QString::fromUtf8(
            " ^XA^LRN^CI0^XZ"
            " ^XA^MNN^LL1465^XZ^XA^JUS^XZ "
            " ^XA^CWZ,E:TT0003M_.FNT^FS^XZ"
            " ^XA"
            " ^PA1,1,1,1^FS ^FX Enables Advanced Text ^FS"
            "^FO0,0^GFA,2,2,1,FF00^FS"
            " ^FO120,175^CI28^AZN,60,30^FD  شركة النور ^FS"
            " ^FO120,250^CI28^AZN,30,30^FD  رقم مشغل مرخص :123456789 ^FS"
            " ^FO310,325^CI28^AZN,60,40^FD  سند قبض ^FS"
            " ^FO120,325^CI28^AZN,80,50^FD -- نسخة-- ^FS"
            " ^FO170,400^CI28^AZN,40,40^FD رقم  السند :101 ^FS"
            " ^FO170,475^CI28^AZN,60,25^FD وصلني من  ^FS"
            " ^FO10,550^CI28^AZN,30,25^FD  C-07 بقالة الأمل   ^FS"
            " ^FO05,585^CI28^AZN,30,30^FD ______________________________________ ^FS"
            " ^FO010,620^CI28^AZN,30,30^FD  بنك ^FS"
            " ^FO130,620^CI28^AZN,30,30^FD استحقاق ^FS"
            " ^FO350,620^CI28^AZN,30,30^FD النوع ^FS"
            " ^FO470,620^CI28^AZN,30,30^FD المبلغ ^FS"
            " ^FO05,655^CI28^AZN,30,30^FD ______________________________________ ^FS"
            " ^FO470,690^CI28^AZN,30,30^FD 100 ^FS"
            " ^FO05,690^CI28^AZN,30,30^FD  ^FS"
            " ^FO350,690^CI28^AZN,30,30^FD نقدي ^FS"
            " ^FO470,725^CI28^AZN,30,30^FD 250 ^FS"
            " ^FO08,725^CI28^AZN,20,20^FD 012 ^FS"
            " ^FO290,725^CI28^AZN,30,30^FD شيك :1234 ^FS"
            " ^FO130,725^CI28^AZN,20,20^FD 2027/03/15 ^FS"
            " ^FO05,795^CI28^AZN,30,30^FD ______________________________________ ^FS"
            " ^FO340,830^CI28^AZN,30,30^FD المجموع :350 ^FS"
            " ^FO340,865^CI28^AZN,30,30^FD خصم نقدي :10 ^FS"
            " ^FO10,935^CI28^AZN,30,30^FD ملاحظات : ^FS"
            " ^FO10,970^CI28^AZN,30,30^FD دفعة ^FS"
            " ^FO10,1040^CI28^AZN,30,30^FD العملة :دينار   ^FS"
            " ^FO05,1110^CI28^AZN,30,30^FD ______________________________________ ^FS"
            " ^FO10,1145^CI28^AZN,30,30^FD المندوب :سامي ^FS"
            " ^FO220,1180^CI28^AZN,30,30^FD  ^FS"
            "^FO270,1215^CI28^AZN,30,40^FDالتاريخ:^FS"
            "^FO10,1215^CI28^AZN,30,40^FD2026-12-26^FS"
            " ^FO270,1250^CI28^AZN,30,40^FD الوقت:^FS"
            " ^FO10,1250^CI28^AZN,30,40^FD9:05:07^FS"
            " ^FO20,1285^CI28^AZN,30,30^FD شكرا ^FS"
            "^FS ^XZ");
        QCOMPARE(PaymentReceiptLabel::build(::chequeReceipt()), expected);
    }

    // Feeds the cheque receipt to the other form of the label. The title, the copy mark and the
    // cheque number have their own positions there, and the mark a smaller font.
    void reprint() {
        PaymentReceiptLabelData d = ::chequeReceipt();
        d.lines[1].dueDate = "15/03/2027";  // a reprint's lines hold the due date day first
        // The discount row is left out although the data still asks for it, so the rows after the
        // total stand 35 higher than on the first print: the remarks heading is at 900, not 935.
        // The label length stays 1465.
        const QString expected = QString::fromUtf8(
            " ^XA^LRN^CI0^XZ"
            " ^XA^MNN^LL1465^XZ^XA^JUS^XZ "
            " ^XA^CWZ,E:TT0003M_.FNT^FS^XZ"
            " ^XA"
            " ^PA1,1,1,1^FS ^FX Enables Advanced Text ^FS"
            "^FO0,0^GFA,2,2,1,FF00^FS"
            " ^FO120,175^CI28^AZN,60,30^FD  شركة النور ^FS"
            " ^FO120,250^CI28^AZN,30,30^FD  رقم مشغل مرخص :123456789 ^FS"
            " ^FO300,325^CI28^AZN,60,40^FD  سند قبض ^FS"
            " ^FO150,325^CI28^AZN,60,30^FD -- نسخة-- ^FS"
            " ^FO170,400^CI28^AZN,40,40^FD رقم  السند :101 ^FS"
            " ^FO170,475^CI28^AZN,60,25^FD وصلني من  ^FS"
            " ^FO10,550^CI28^AZN,30,25^FD  C-07 بقالة الأمل   ^FS"
            " ^FO05,585^CI28^AZN,30,30^FD ______________________________________ ^FS"
            " ^FO010,620^CI28^AZN,30,30^FD  بنك ^FS"
            " ^FO130,620^CI28^AZN,30,30^FD استحقاق ^FS"
            " ^FO350,620^CI28^AZN,30,30^FD النوع ^FS"
            " ^FO470,620^CI28^AZN,30,30^FD المبلغ ^FS"
            " ^FO05,655^CI28^AZN,30,30^FD ______________________________________ ^FS"
            " ^FO470,690^CI28^AZN,30,30^FD 100 ^FS"
            " ^FO05,690^CI28^AZN,30,30^FD  ^FS"
            " ^FO350,690^CI28^AZN,30,30^FD نقدي ^FS"
            " ^FO470,725^CI28^AZN,30,30^FD 250 ^FS"
            " ^FO08,725^CI28^AZN,20,20^FD 012 ^FS"
            " ^FO320,725^CI28^AZN,30,30^FD شيك :1234 ^FS"
            " ^FO130,725^CI28^AZN,20,20^FD 15/03/2027 ^FS"
            " ^FO05,795^CI28^AZN,30,30^FD ______________________________________ ^FS"
            " ^FO340,830^CI28^AZN,30,30^FD المجموع :350 ^FS"
            " ^FO10,900^CI28^AZN,30,30^FD ملاحظات : ^FS"
            " ^FO10,935^CI28^AZN,30,30^FD دفعة ^FS"
            " ^FO10,1005^CI28^AZN,30,30^FD العملة :دينار   ^FS"
            " ^FO05,1075^CI28^AZN,30,30^FD ______________________________________ ^FS"
            " ^FO10,1110^CI28^AZN,30,30^FD المندوب :سامي ^FS"
            " ^FO220,1145^CI28^AZN,30,30^FD  ^FS"
            "^FO270,1180^CI28^AZN,30,40^FDالتاريخ:^FS"
            "^FO10,1180^CI28^AZN,30,40^FD2026-12-26^FS"
            " ^FO270,1215^CI28^AZN,30,40^FD الوقت:^FS"
            " ^FO10,1215^CI28^AZN,30,40^FD9:05:07^FS"
            " ^FO20,1250^CI28^AZN,30,30^FD شكرا ^FS"
            "^FS ^XZ");
        QCOMPARE(PaymentReceiptLabel::build(d, PaymentReceiptLabel::Form::Reprint), expected);
    }

    // A remark cannot start a printer command, and the total is cut, never rounded.
    void fieldValues() {
        // Searches for single fields instead of comparing the whole label, so this test does not
        // depend on the row positions.
        PaymentReceiptLabelData d = ::cashReceipt();
        // In ZPL, ^ and ~ introduce commands, so a raw ^XZ would end the label in the middle of
        // the remark.
        d.remarks = "^XZ~JA";
        d.lines = {{97.5, 1, "", 0, ""}, {12.34567, 1, "", 0, ""}};
        d.total = 109.84567;
        const QString zpl = PaymentReceiptLabel::build(d);
        // Each of the two characters becomes a space. With the space that the field itself begins
        // with, that makes two before XZ.
        QVERIFY(zpl.contains("^FD  XZ JA ^FS"));
        QVERIFY(zpl.contains("^FD 97.5 ^FS"));
        // Four decimals are kept: 109.84567 gives 109.8456, where rounding would give 109.8457.
        QVERIFY(zpl.contains("^FD المجموع :109.8456 ^FS"));
        // The length grows by 45 for the second line, from 1420 to 1465. The start line has no
        // part in it: the cheque receipt starts at 100 and has the same length with two lines.
        QVERIFY(zpl.contains("^LL1465^"));
    }
};

// The class is defined in a .cpp file, so its moc output has to be included after it; without that
// the meta-object code is not linked in.
QTEST_MAIN(TstReceiptLabel)
#include "tst_receiptlabel.moc"
