/*
 * Compares the ZPL text of receipt labels, character by character, with fixed expected bodies.
 * Small builders start from one sample return and change a few values, so a case differs from the
 * base only where its builder touches it. The data functions pair such values with a label length
 * and an expected body, and Qt Test runs the matching test slot once per row. The slot puts the
 * shared head, with the length filled in, before the body and the closing commands after it, then
 * compares the whole with the built label. Blanks, field order and spellings such as 05 against 5
 * therefore all count.
 */
#include "checkout/DocumentReceiptLabel.h"

#include <QtTest>

namespace {
// The %1 takes the label length when the tests call arg() on this string alone, before the body is
// joined on, so text in a body can't be taken for a placeholder. The letter Z tied to the font
// file here is the font the ^AZN fields below select, and the last ^XA opens the format that the
// tests close with ^XZ.
const QString Head = QStringLiteral(
    " ^XA^LRN^CI0^XZ ^XA^MNN^LL%1^XZ^XA^JUS^XZ  ^XA^CWZ,E:TT0003M_.FNT^FS^XZ ^XA"
    " ^PA1,1,1,1^FS ^FX Enables Advanced Text ^FS");

// The two-line return without a printer setup row, and the same with the company row from
// the sample package's setup: every field 75 dots lower.
const QString TwoLineReturn = QStringLiteral(
    " ^FO180,395^CI28^AZN,30,30^FD  مشتغل مرخص رقم:5566 ^FS"
    " ^FO170,470^CI28^AZN,60,40^FD  مرتجع مبيعات ^FS"
    " ^FO300,545^CI28^AZN,20,30^FD عرض سعر  رقم:17 ^FS"
    " ^FO80,545^CI28^AZN,40,30^FD--أصل--^FS"
    " ^FO10,620^CI28^AZN,25,30^FD  الزبون:بقالة الأمل   ^FS"
    " ^FO05,655^CI28^AZN,30,30^FD ______________________________________ ^FS"
    " ^FO05,690^CI28^AZN,30,30^FD  بونص ^FS"
    " ^FO90,690^CI28^AZN,30,30^FD  سعر ^FS"
    " ^FO175,690^CI28^AZN,30,30^FD الكمية ^FS"
    " ^FO350,690^CI28^AZN,30,30^FD البيان ^FS"
    " ^FO490,690^CI28^AZN,30,30^FD المجموع ^FS"
    " ^FO05,725^CI28^AZN,30,30^FD ______________________________________ ^FS"
    " ^FO05,760^CI28^AZN,30,30^FD 1 ^FS"
    " ^FO75,760^CI28^AZN,30,30^FD 3.00 ^FS"
    " ^FO175,760^CI28^AZN,30,30^FD 4/0 ^FS"
    " ^FO480,760^CI28^AZN,30,30^FD 12 ^FS"
    " ^FO250,760^CI28^AZN,25,25^FD شاي ^FS"
    " ^FO05,795^CI28^AZN,30,30^FD 0 ^FS"
    " ^FO75,795^CI28^AZN,30,30^FD 2.99 ^FS"
    " ^FO175,795^CI28^AZN,30,30^FD 2/1 ^FS"
    " ^FO480,795^CI28^AZN,30,30^FD 41.986 ^FS"
    " ^FO250,795^CI28^AZN,25,25^FD سكر ^FS"
    " ^FO05,865^CI28^AZN,30,30^FD ______________________________________ ^FS"
    " ^FO340,900^CI28^AZN,30,30^FD المجموع :44.37 ^FS"
    " ^FO200,935^CI28^AZN,30,30^FD المجموع يشمل الضريبة :44.37 ^FS"
    " ^FO05,1040^CI28^AZN,30,30^FD ______________________________________ ^FS"
    " ^FO10,1075^CI28^AZN,30,30^FD ملاحظات : ^FS"
    " ^FO5,1110^CI28^AZN,30,30^FD تسليم صباحا^FS"
    " ^FO10,1145^CI28^AZN,30,30^FD المندوب :سامي ^FS"
    " ^FO220,1180^CI28^AZN,30,30^FD  ^FS"
    "^FO270,1215^CI28^AZN,30,40^FDالتاريخ:^FS"
    "^FO10,1215^CI28^AZN,30,40^FD26/12/2026^FS"
    " ^FO270,1250^CI28^AZN,30,40^FD الوقت:^FS"
    " ^FO10,1250^CI28^AZN,30,40^FD9:05:07^FS");
// With a start line of 320 the company name takes the first row, 320 + 75 = 395, and pushes the
// licence number from 395 to 470 and the time from 1250 to 1325. Header rows are 75 dots apart;
// from the customer row down, the gaps are 35 dots or a multiple of it.
const QString CompanyRowReturn = QStringLiteral(
    " ^FO120,395^CI28^AZN,60,30^FD  شركة النور ^FS"
    " ^FO180,470^CI28^AZN,30,30^FD  مشتغل مرخص رقم:5566 ^FS"
    " ^FO170,545^CI28^AZN,60,40^FD  مرتجع مبيعات ^FS"
    " ^FO300,620^CI28^AZN,20,30^FD عرض سعر  رقم:17 ^FS"
    " ^FO80,620^CI28^AZN,40,30^FD--أصل--^FS"
    " ^FO10,695^CI28^AZN,25,30^FD  الزبون:بقالة الأمل   ^FS"
    " ^FO05,730^CI28^AZN,30,30^FD ______________________________________ ^FS"
    " ^FO05,765^CI28^AZN,30,30^FD  بونص ^FS"
    " ^FO90,765^CI28^AZN,30,30^FD  سعر ^FS"
    " ^FO175,765^CI28^AZN,30,30^FD الكمية ^FS"
    " ^FO350,765^CI28^AZN,30,30^FD البيان ^FS"
    " ^FO490,765^CI28^AZN,30,30^FD المجموع ^FS"
    " ^FO05,800^CI28^AZN,30,30^FD ______________________________________ ^FS"
    " ^FO05,835^CI28^AZN,30,30^FD 1 ^FS"
    " ^FO75,835^CI28^AZN,30,30^FD 3.00 ^FS"
    " ^FO175,835^CI28^AZN,30,30^FD 4/0 ^FS"
    " ^FO480,835^CI28^AZN,30,30^FD 12 ^FS"
    " ^FO250,835^CI28^AZN,25,25^FD شاي ^FS"
    " ^FO05,870^CI28^AZN,30,30^FD 0 ^FS"
    " ^FO75,870^CI28^AZN,30,30^FD 2.99 ^FS"
    " ^FO175,870^CI28^AZN,30,30^FD 2/1 ^FS"
    " ^FO480,870^CI28^AZN,30,30^FD 41.986 ^FS"
    " ^FO250,870^CI28^AZN,25,25^FD سكر ^FS"
    " ^FO05,940^CI28^AZN,30,30^FD ______________________________________ ^FS"
    " ^FO340,975^CI28^AZN,30,30^FD المجموع :44.37 ^FS"
    " ^FO200,1010^CI28^AZN,30,30^FD المجموع يشمل الضريبة :44.37 ^FS"
    " ^FO05,1115^CI28^AZN,30,30^FD ______________________________________ ^FS"
    " ^FO10,1150^CI28^AZN,30,30^FD ملاحظات : ^FS"
    " ^FO5,1185^CI28^AZN,30,30^FD تسليم صباحا^FS"
    " ^FO10,1220^CI28^AZN,30,30^FD المندوب :سامي ^FS"
    " ^FO220,1255^CI28^AZN,30,30^FD  ^FS"
    "^FO270,1290^CI28^AZN,30,40^FDالتاريخ:^FS"
    "^FO10,1290^CI28^AZN,30,40^FD26/12/2026^FS"
    " ^FO270,1325^CI28^AZN,30,40^FD الوقت:^FS"
    " ^FO10,1325^CI28^AZN,30,40^FD9:05:07^FS");

// The two quantities print side by side, as in 4/0 and 2/1, and the bonus goes in the leftmost
// column, so swapping arguments here moves numbers between columns.
StockTrans line(const QString &name, double qty, double qty1, double price, double bonus,
                double discount = 0) {
    StockTrans t;
    t.ItemName = name;
    t.QTY = qty;
    t.QTY1 = qty1;
    t.Price = price;
    t.Bonos = bonus;
    // Multiplies the second quantity in the line amount: 2 + 1 × 12 = 14 units at 2.999 give the
    // expected 41.986, and 4 + 0 × 12 = 4 units at 3 give 12. A new factor changes the expected
    // amount of lines whose QTY1 isn't zero.
    t.Equivalance = 12;
    t.Discount = discount;
    return t;
}

// A return of two lines: a price of 3 and a discounted line priced 2.999; the total row
// carries the checkout's discounted total, the line its amount before the discount.
DocumentReceiptValues values() {
    DocumentReceiptValues v;
    // Filled in although the base label shows no company row; the name is printed only in the
    // cases whose setup turns that row on.
    v.companyName = QStringLiteral("شركة النور");
    v.vatNumber = QStringLiteral("5566");
    v.salesManName = QStringLiteral("سامي");
    v.number = 17;
    v.customerName = QStringLiteral("بقالة الأمل");
    // The price column cuts to two decimals and doesn't round: 2.999 reads 2.99, and 3 reads 3.00.
    // The amount still uses the full price, so 14 × 2.999 prints as 41.986, not as 14 × 2.99 =
    // 41.86.
    v.lines = {line(QStringLiteral("شاي"), 4, 0, 3, 1), line(QStringLiteral("سكر"), 2, 1, 2.999, 0, 10)};
    // Ready-made text that goes unchanged into both total rows. The printed line amounts add up to
    // 12 + 41.986 = 53.986, so the label doesn't work this figure out from the lines, and editing
    // them leaves it as it is.
    v.totalText = QStringLiteral("44.37");
    v.remarks = QStringLiteral("تسليم صباحا");
    v.mark = QStringLiteral("أصل");
    // The trailing blank belongs to the value and shows up before ^FS in the expected title field;
    // the titles set by the other builders have none and end right at ^FS.
    v.title = QStringLiteral("مرتجع مبيعات ");
    // Date and time are passed in as text, which keeps the expected bodies independent of the
    // clock. The hour prints as 9, without a leading zero, because it is given that way.
    v.printDate = QStringLiteral("26/12/2026");
    v.printTime = QStringLiteral("9:05:07");
    return v;  // setup: no PrinterSetup row
}
DocumentReceiptValues approved() {
    DocumentReceiptValues v = values();
    // Drops four fields: the licence number, the quotation number, the total with tax and the
    // salesman. The first three leave their places empty, so the title stays at 470, but the
    // salesman's row closes up and the time moves from 1250 to 1215.
    v.approvedOrder = true;
    v.mark = QStringLiteral("نسخة");
    v.title = QStringLiteral("طلبية");
    return v;
}
DocumentReceiptValues withCompanyRow() {
    DocumentReceiptValues v = values();
    v.setup.status = ConfigTables::ReadStatus::Found;
    // The first row lands 75 dots below this value, here at 175 instead of the 395 that 320 gives.
    // The whole label therefore sits 220 dots higher than in CompanyRowReturn.
    v.setup.StartLine = 100;
    v.setup.CompanyInfo = 1;
    // These are printer commands and must reach the label unchanged, ahead of the text fields. The
    // blanking of ^ and ~ applied to remarks and names must not touch them, or the printer would
    // get no graphic.
    v.setup.ZplImage = QStringLiteral("~DGR:L.GRF,2,1,FF^FO0,0^XGR:L.GRF^FS");
    v.setup.InvoiceFooterText = QStringLiteral("شكرا لكم");
    // A blank mark doesn't remove its field: the dashes around it still print, as "-- --".
    v.mark = QStringLiteral(" ");
    v.title = QStringLiteral("أصل");
    return v;
}
// The sample package's printer setup: first row at 320, the company row on, no footer.
DocumentReceiptValues sampleSetup(int companyInfo, const QString &footer) {
    DocumentReceiptValues v = values();
    v.setup.status = ConfigTables::ReadStatus::Found;
    // Puts the first row at 395, the same place as with no setup row, so the case with the company
    // row off can reuse TwoLineReturn and only append the footer.
    v.setup.StartLine = 320;
    v.setup.CompanyInfo = companyInfo;
    // An empty text adds no footer row, and the label then ends with the time.
    v.setup.InvoiceFooterText = footer;
    return v;
}
DocumentReceiptValues longNames() {
    DocumentReceiptValues v = values();
    // Twenty characters split after the fifteenth: ABCDEFGHIJKLMNO stays on the line's own row and
    // PQRST goes 35 dots lower, at the same x of 250.
    v.lines[0].ItemName = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    // Fifteen characters is the most that fits on one row, so a split that is off by one would
    // show up here as an extra row.
    v.lines[1].ItemName = QStringLiteral("123456789012345");
    return v;
}
DocumentReceiptValues withPrefixes() {
    DocumentReceiptValues v = values();
    // Each ^ or ~ becomes one blank and the letters after it stay as text, so this turns into " XA
    // JR ok" with its length unchanged. Left in place, ^XA would reach the printer as a command.
    v.remarks = QStringLiteral("^XA~JR ok");
    v.customerName = QStringLiteral("بقالة^1~");
    // Without the blanking, this ^FS would end the name field early; with it the name reads "FS"
    // after the blank, and the field ends at its own ^FS.
    v.lines[0].ItemName = QStringLiteral("شاي^FS");
    return v;
}
}  // namespace

// Lets addColumn and QFETCH carry the struct through Qt's type system. It has to stand outside the
// unnamed namespace and before the test class that uses it.
Q_DECLARE_METATYPE(DocumentReceiptValues)

class TstDocumentReceiptLabel : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds this function by its name and runs it before labels(). The column names and
    // types must match the QFETCH calls there; a mismatch shows up only at run time.
    void labels_data() {
        QTest::addColumn<DocumentReceiptValues>("values");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("body");
        QTest::newRow("two-line return, no printer setup row")
            << values() << 1290
            << TwoLineReturn;
        // The length stays 1290 although the last row rises to 1215, because it follows from the
        // item lines and not from the fields left out.
        QTest::newRow("approved order: omitted fields, rows after the remarks one step up")
            << approved() << 1290
            << QString(" ^FO170,470^CI28^AZN,60,40^FD  طلبية^FS"
               " ^FO80,545^CI28^AZN,40,30^FD--نسخة--^FS"
               " ^FO10,620^CI28^AZN,25,30^FD  الزبون:بقالة الأمل   ^FS"
               " ^FO05,655^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO05,690^CI28^AZN,30,30^FD  بونص ^FS"
               " ^FO90,690^CI28^AZN,30,30^FD  سعر ^FS"
               " ^FO175,690^CI28^AZN,30,30^FD الكمية ^FS"
               " ^FO350,690^CI28^AZN,30,30^FD البيان ^FS"
               " ^FO490,690^CI28^AZN,30,30^FD المجموع ^FS"
               " ^FO05,725^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO05,760^CI28^AZN,30,30^FD 1 ^FS"
               " ^FO75,760^CI28^AZN,30,30^FD 3.00 ^FS"
               " ^FO175,760^CI28^AZN,30,30^FD 4/0 ^FS"
               " ^FO480,760^CI28^AZN,30,30^FD 12 ^FS"
               " ^FO250,760^CI28^AZN,25,25^FD شاي ^FS"
               " ^FO05,795^CI28^AZN,30,30^FD 0 ^FS"
               " ^FO75,795^CI28^AZN,30,30^FD 2.99 ^FS"
               " ^FO175,795^CI28^AZN,30,30^FD 2/1 ^FS"
               " ^FO480,795^CI28^AZN,30,30^FD 41.986 ^FS"
               " ^FO250,795^CI28^AZN,25,25^FD سكر ^FS"
               " ^FO05,865^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO340,900^CI28^AZN,30,30^FD المجموع :44.37 ^FS"
               " ^FO05,1040^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO10,1075^CI28^AZN,30,30^FD ملاحظات : ^FS"
               " ^FO5,1110^CI28^AZN,30,30^FD تسليم صباحا^FS"
               " ^FO220,1145^CI28^AZN,30,30^FD  ^FS"
               "^FO270,1180^CI28^AZN,30,40^FDالتاريخ:^FS"
               "^FO10,1180^CI28^AZN,30,40^FD26/12/2026^FS"
               " ^FO270,1215^CI28^AZN,30,40^FD الوقت:^FS"
               " ^FO10,1215^CI28^AZN,30,40^FD9:05:07^FS");
        // The added rows don't lengthen this label: the footer is at 1105 + 70 = 1175, and one
        // body row past it, 1210, is still within the 1290 that the two lines give.
        QTest::newRow("company row, logo as stored and footer")
            << withCompanyRow() << 1290
            << QString("~DGR:L.GRF,2,1,FF"
               "^FO0,0^XGR:L.GRF^FS"
               " ^FO120,175^CI28^AZN,60,30^FD  شركة النور ^FS"
               " ^FO180,250^CI28^AZN,30,30^FD  مشتغل مرخص رقم:5566 ^FS"
               " ^FO170,325^CI28^AZN,60,40^FD  أصل^FS"
               " ^FO300,400^CI28^AZN,20,30^FD عرض سعر  رقم:17 ^FS"
               " ^FO80,400^CI28^AZN,40,30^FD-- --^FS"
               " ^FO10,475^CI28^AZN,25,30^FD  الزبون:بقالة الأمل   ^FS"
               " ^FO05,510^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO05,545^CI28^AZN,30,30^FD  بونص ^FS"
               " ^FO90,545^CI28^AZN,30,30^FD  سعر ^FS"
               " ^FO175,545^CI28^AZN,30,30^FD الكمية ^FS"
               " ^FO350,545^CI28^AZN,30,30^FD البيان ^FS"
               " ^FO490,545^CI28^AZN,30,30^FD المجموع ^FS"
               " ^FO05,580^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO05,615^CI28^AZN,30,30^FD 1 ^FS"
               " ^FO75,615^CI28^AZN,30,30^FD 3.00 ^FS"
               " ^FO175,615^CI28^AZN,30,30^FD 4/0 ^FS"
               " ^FO480,615^CI28^AZN,30,30^FD 12 ^FS"
               " ^FO250,615^CI28^AZN,25,25^FD شاي ^FS"
               " ^FO05,650^CI28^AZN,30,30^FD 0 ^FS"
               " ^FO75,650^CI28^AZN,30,30^FD 2.99 ^FS"
               " ^FO175,650^CI28^AZN,30,30^FD 2/1 ^FS"
               " ^FO480,650^CI28^AZN,30,30^FD 41.986 ^FS"
               " ^FO250,650^CI28^AZN,25,25^FD سكر ^FS"
               " ^FO05,720^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO340,755^CI28^AZN,30,30^FD المجموع :44.37 ^FS"
               " ^FO200,790^CI28^AZN,30,30^FD المجموع يشمل الضريبة :44.37 ^FS"
               " ^FO05,895^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO10,930^CI28^AZN,30,30^FD ملاحظات : ^FS"
               " ^FO5,965^CI28^AZN,30,30^FD تسليم صباحا^FS"
               " ^FO10,1000^CI28^AZN,30,30^FD المندوب :سامي ^FS"
               " ^FO220,1035^CI28^AZN,30,30^FD  ^FS"
               "^FO270,1070^CI28^AZN,30,40^FDالتاريخ:^FS"
               "^FO10,1070^CI28^AZN,30,40^FD26/12/2026^FS"
               " ^FO270,1105^CI28^AZN,30,40^FD الوقت:^FS"
               " ^FO10,1105^CI28^AZN,30,40^FD9:05:07^FS"
               " ^FO100,1175^CI28^AZN,30,30^FD  شكرا لكم ^FS");
        // The continuation row counts like another item row: the length grows by 35 to 1325, and
        // everything after the first item moves down by 35, so the second item starts at 830
        // instead of 795.
        QTest::newRow("a 20-character name on two rows, a 15-character one on one")
            << longNames() << 1325
            << QString(" ^FO180,395^CI28^AZN,30,30^FD  مشتغل مرخص رقم:5566 ^FS"
               " ^FO170,470^CI28^AZN,60,40^FD  مرتجع مبيعات ^FS"
               " ^FO300,545^CI28^AZN,20,30^FD عرض سعر  رقم:17 ^FS"
               " ^FO80,545^CI28^AZN,40,30^FD--أصل--^FS"
               " ^FO10,620^CI28^AZN,25,30^FD  الزبون:بقالة الأمل   ^FS"
               " ^FO05,655^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO05,690^CI28^AZN,30,30^FD  بونص ^FS"
               " ^FO90,690^CI28^AZN,30,30^FD  سعر ^FS"
               " ^FO175,690^CI28^AZN,30,30^FD الكمية ^FS"
               " ^FO350,690^CI28^AZN,30,30^FD البيان ^FS"
               " ^FO490,690^CI28^AZN,30,30^FD المجموع ^FS"
               " ^FO05,725^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO05,760^CI28^AZN,30,30^FD 1 ^FS"
               " ^FO75,760^CI28^AZN,30,30^FD 3.00 ^FS"
               " ^FO175,760^CI28^AZN,30,30^FD 4/0 ^FS"
               " ^FO480,760^CI28^AZN,30,30^FD 12 ^FS"
               " ^FO250,760^CI28^AZN,25,25^FD ABCDEFGHIJKLMNO ^FS"
               " ^FO250,795^CI28^AZN,25,25^FD PQRST ^FS"
               " ^FO05,830^CI28^AZN,30,30^FD 0 ^FS"
               " ^FO75,830^CI28^AZN,30,30^FD 2.99 ^FS"
               " ^FO175,830^CI28^AZN,30,30^FD 2/1 ^FS"
               " ^FO480,830^CI28^AZN,30,30^FD 41.986 ^FS"
               " ^FO250,830^CI28^AZN,25,25^FD 123456789012345 ^FS"
               " ^FO05,900^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO340,935^CI28^AZN,30,30^FD المجموع :44.37 ^FS"
               " ^FO200,970^CI28^AZN,30,30^FD المجموع يشمل الضريبة :44.37 ^FS"
               " ^FO05,1075^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO10,1110^CI28^AZN,30,30^FD ملاحظات : ^FS"
               " ^FO5,1145^CI28^AZN,30,30^FD تسليم صباحا^FS"
               " ^FO10,1180^CI28^AZN,30,30^FD المندوب :سامي ^FS"
               " ^FO220,1215^CI28^AZN,30,30^FD  ^FS"
               "^FO270,1250^CI28^AZN,30,40^FDالتاريخ:^FS"
               "^FO10,1250^CI28^AZN,30,40^FD26/12/2026^FS"
               " ^FO270,1285^CI28^AZN,30,40^FD الوقت:^FS"
               " ^FO10,1285^CI28^AZN,30,40^FD9:05:07^FS");
        // The replacement is one character for one, and no name passes fifteen characters, so
        // positions and length equal those of the base case.
        QTest::newRow("command prefixes in remarks and names become blanks")
            << withPrefixes() << 1290
            << QString(" ^FO180,395^CI28^AZN,30,30^FD  مشتغل مرخص رقم:5566 ^FS"
               " ^FO170,470^CI28^AZN,60,40^FD  مرتجع مبيعات ^FS"
               " ^FO300,545^CI28^AZN,20,30^FD عرض سعر  رقم:17 ^FS"
               " ^FO80,545^CI28^AZN,40,30^FD--أصل--^FS"
               " ^FO10,620^CI28^AZN,25,30^FD  الزبون:بقالة 1    ^FS"
               " ^FO05,655^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO05,690^CI28^AZN,30,30^FD  بونص ^FS"
               " ^FO90,690^CI28^AZN,30,30^FD  سعر ^FS"
               " ^FO175,690^CI28^AZN,30,30^FD الكمية ^FS"
               " ^FO350,690^CI28^AZN,30,30^FD البيان ^FS"
               " ^FO490,690^CI28^AZN,30,30^FD المجموع ^FS"
               " ^FO05,725^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO05,760^CI28^AZN,30,30^FD 1 ^FS"
               " ^FO75,760^CI28^AZN,30,30^FD 3.00 ^FS"
               " ^FO175,760^CI28^AZN,30,30^FD 4/0 ^FS"
               " ^FO480,760^CI28^AZN,30,30^FD 12 ^FS"
               " ^FO250,760^CI28^AZN,25,25^FD شاي FS ^FS"
               " ^FO05,795^CI28^AZN,30,30^FD 0 ^FS"
               " ^FO75,795^CI28^AZN,30,30^FD 2.99 ^FS"
               " ^FO175,795^CI28^AZN,30,30^FD 2/1 ^FS"
               " ^FO480,795^CI28^AZN,30,30^FD 41.986 ^FS"
               " ^FO250,795^CI28^AZN,25,25^FD سكر ^FS"
               " ^FO05,865^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO340,900^CI28^AZN,30,30^FD المجموع :44.37 ^FS"
               " ^FO200,935^CI28^AZN,30,30^FD المجموع يشمل الضريبة :44.37 ^FS"
               " ^FO05,1040^CI28^AZN,30,30^FD ______________________________________ ^FS"
               " ^FO10,1075^CI28^AZN,30,30^FD ملاحظات : ^FS"
               " ^FO5,1110^CI28^AZN,30,30^FD  XA JR ok^FS"
               " ^FO10,1145^CI28^AZN,30,30^FD المندوب :سامي ^FS"
               " ^FO220,1180^CI28^AZN,30,30^FD  ^FS"
               "^FO270,1215^CI28^AZN,30,40^FDالتاريخ:^FS"
               "^FO10,1215^CI28^AZN,30,40^FD26/12/2026^FS"
               " ^FO270,1250^CI28^AZN,30,40^FD الوقت:^FS"
               " ^FO10,1250^CI28^AZN,30,40^FD9:05:07^FS");
    }
    void labels() {
        QFETCH(DocumentReceiptValues, values);
        QFETCH(int, length);
        QFETCH(QString, body);
        // Depends on the item lines alone. A failed QCOMPARE leaves the slot at once, so the label
        // text is compared only when this length is right.
        QCOMPARE(DocumentReceiptLabel::labelLength(values.lines), length);
        // The body's last field already ends in ^FS; the label writes one more before the closing
        // ^XZ, and the comparison expects both.
        QCOMPARE(DocumentReceiptLabel::build(values), Head.arg(length) + body + "^FS ^XZ");
    }
    // The company row and the footer sit below the end the line count gives: the label runs
    // on one body row past the last row placed, every field where it was.
    void addedRowsStayOnTheLabel_data() {
        QTest::addColumn<DocumentReceiptValues>("values");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("body");
        // The last row decides the length: 1325 + 35 = 1360. With the 1290 that two lines give,
        // the date would start right at the label's end and the time beyond it.
        QTest::newRow("company row: date at 1290, time at 1325")
            << sampleSetup(1, "") << 1360
            << CompanyRowReturn;
        // The footer sits 70 dots below the time row, 1250 + 70 = 1320, and the label ends at 1320
        // + 35 = 1355.
        QTest::newRow("footer alone at 1320")
            << sampleSetup(0, "شكرا لكم") << 1355
            << QString(TwoLineReturn + " ^FO100,1320^CI28^AZN,30,30^FD  شكرا لكم ^FS");
        // Both shifts add up: the time moves to 1325, the footer to 1325 + 70 = 1395, and the
        // length to 1395 + 35 = 1430.
        QTest::newRow("company row and footer")
            << sampleSetup(1, "شكرا لكم") << 1430
            << QString(CompanyRowReturn + " ^FO100,1395^CI28^AZN,30,30^FD  شكرا لكم ^FS");
    }
    // labelLength() isn't compared here, since it sees only the lines and gives 1290 for these
    // two, while the head must carry the longer length that build() puts in.
    void addedRowsStayOnTheLabel() {
        QFETCH(DocumentReceiptValues, values);
        QFETCH(int, length);
        QFETCH(QString, body);
        QCOMPARE(DocumentReceiptLabel::build(values), Head.arg(length) + body + "^FS ^XZ");
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include below must stay
// after the class, because Q_OBJECT is used in a source file and the generated code needs the full
// class definition.
QTEST_GUILESS_MAIN(TstDocumentReceiptLabel)
#include "tst_documentreceiptlabel.moc"
