/*
 * Checks the label text character for character: fixed opening steps with the label length, the
 * graphic, the fields and a fixed end. A frame starts at a given y, step() moves it down, and a
 * field is appended at the current y; text(length) then puts the whole label together.
 */
#include "core/print/ZplLabelFrame.h"

#include <QtTest>

namespace {
// %1 takes the label length, the one part of the opening that varies.
const QString Head = QStringLiteral(
    " ^XA^LRN^CI0^XZ ^XA^MNN^LL%1^XZ^XA^JUS^XZ  ^XA^CWZ,E:TT0003M_.FNT^FS^XZ ^XA"
    " ^PA1,1,1,1^FS ^FX Enables Advanced Text ^FS");
const QString Tail = QStringLiteral("^FS ^XZ");
}  // namespace

class TstZplLabelFrame : public QObject {
    Q_OBJECT
private slots:
    void labels_data() {
        QTest::addColumn<QString>("graphic");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");

        // An empty frame: nothing between the advanced-text step and the end.
        QTest::newRow("no graphic, no field") << QString() << 1200 << Head.arg(1200) + Tail;

        // The stored logo goes out unchanged, ^ and ~ included.
        const QString logo = QStringLiteral("~DGR:LOGO.GRF,4,1,FF00FF00^FO10,10^XGR:LOGO.GRF,1,1^FS");
        QTest::newRow("logo as stored") << logo << 1335 << Head.arg(1335) + logo + Tail;
    }
    void labels() {
        QFETCH(QString, graphic);
        QFETCH(int, length);
        QFETCH(QString, expected);
        QCOMPARE(ZplLabelFrame(graphic, 320).text(length), expected);
    }

    void fields_data() {
        QTest::addColumn<bool>("leadingBlank");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with its blank") << true << "05" << " 3 "
                                        << " ^FO05,355^CI28^AZN,30,30^FD 3 ^FS";
        // x is text and goes out as given: 5 is not padded to 05.
        QTest::newRow("x as given") << true << "5" << "x" << " ^FO5,355^CI28^AZN,30,30^FDx^FS";
        QTest::newRow("without its blank") << false << "270" << "التاريخ:"
                                           << "^FO270,355^CI28^AZN,30,30^FDالتاريخ:^FS";
        // In ZPL ^ and ~ start commands, so each one in the data becomes a blank; the other
        // characters, blanks included, stay.
        QTest::newRow("command prefixes in data")
            << true << "10" << " ^XA~JR^FDبقالة^ "
            << " ^FO10,355^CI28^AZN,30,30^FD  XA JR FDبقالة  ^FS";
        QTest::newRow("empty data") << true << "220" << "" << " ^FO220,355^CI28^AZN,30,30^FD^FS";
    }
    void fields() {
        QFETCH(bool, leadingBlank);
        QFETCH(QString, x);
        QFETCH(QString, data);
        QFETCH(QString, expected);
        ZplLabelFrame frame({}, 320);
        // 320 + 35 gives the y of 355 in the expected fields.
        frame.step(35);
        if (leadingBlank)
            frame.field(x, 30, 30, data);
        else
            frame.fieldNoBlank(x, 30, 30, data);
        QCOMPARE(frame.fields(), expected);
        // Reading fields() first must not alter or empty what text() returns.
        QCOMPARE(frame.text(1200), Head.arg(1200) + expected + Tail);
    }

    void rowsShareTheirY() {
        ZplLabelFrame frame(QStringLiteral("^GFA,1,1,1,F^FS"), 320);
        frame.step(75);
        // Both fields fall on 320 + 75 = 395; only the next step(35) moves on, to 430. Fields keep
        // their call order, with the graphic before them.
        frame.field(u"300", 20, 30, u" رقم:7 ");
        frame.field(u"80", 40, 30, u"--أصل--");
        frame.step(35);
        frame.field(u"05", 30, 30, u" 1 ");
        QCOMPARE(frame.y(), 430);
        QCOMPARE(frame.text(1245),
                 Head.arg(1245) + "^GFA,1,1,1,F^FS" +
                     " ^FO300,395^CI28^AZN,20,30^FD رقم:7 ^FS ^FO80,395^CI28^AZN,40,30^FD--أصل--^FS"
                     " ^FO05,430^CI28^AZN,30,30^FD 1 ^FS" + Tail);
    }
};

QTEST_GUILESS_MAIN(TstZplLabelFrame)
#include "tst_zpllabelframe.moc"
