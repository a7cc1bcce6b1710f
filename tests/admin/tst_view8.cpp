// The integer calculator: key sequences by their captions, each from the clear key.
#include "admin/IntegerCalculator.h"
#include "admin/View8.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The table tests drive the calculator directly by key captions; the last test clicks the view's
// own buttons.
class TstView8 : public QObject {
    Q_OBJECT
private slots:
    void keys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::newRow("sum") << "1 2 + 3 0 =" << "42";
        QTest::newRow("a ninth digit is ignored") << "1 2 3 4 5 6 7 8 9" << "12345678";
        QTest::newRow("no leading zero") << "0 0 7" << "7";
        QTest::newRow("a zero after a digit") << "7 0" << "70";
        // Pressing * drops the pending 5 + and takes 3 as the new first operand, so the result is
        // 3 * 2 = 6, not 16 or 11.
        QTest::newRow("operations are not chained") << "5 + 3 * 2 =" << "6";
        // With nothing typed after +, the * is ignored and the addition stays pending: 5 + 3 = 8.
        QTest::newRow("an operation on an empty display") << "5 + * 3 =" << "8";
        QTest::newRow("a quotient keeps its fraction") << "7 / 2 =" << "3.5";
        // The result 3.5 enters the next operation as 3, so the sum is 4, not 4.5.
        QTest::newRow("the integer value of a fraction") << "7 / 2 = + 1 =" << "4";
        QTest::newRow("negative results") << "3 - 5 =" << "-2";
        QTest::newRow("on from a negative result") << "3 - 5 = * 4 =" << "-8";
        QTest::newRow("equals without an operation") << "1 2 = 3" << "3";
        QTest::newRow("a third") << "1 / 3 =" << "0.3333333333333333";
        QTest::newRow("equals on an empty display") << "=" << "";
        QTest::newRow("clear then equals") << "5 C =" << "";
        QTest::newRow("delete on a result") << "1 2 + 3 0 = Del" << "4";
        // Del turns 42 into 4, but what is left still counts as a result: 9 replaces it instead of
        // making 49.
        QTest::newRow("the next digit replaces a result") << "1 2 + 3 0 = Del 9" << "9";
        QTest::newRow("delete while typing") << "1 2 3 Del" << "12";
        QTest::newRow("a divisor cannot start with 0") << "5 / 0" << "";
        // The exact product ends in 1, but it lies above 2^53, where a double cannot hold odd
        // integers.
        QTest::newRow("products beyond 32 bits") << "9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9 =" << "9999999800000000";  // the precision of a 64-bit real
        // 99999999 * 99 = 9899999901, which as an operand becomes 9899999901 - 2 * 2^32 =
        // 1310065309; adding 99999999 gives 1410065308.
        QTest::newRow("a long result wraps at 32 bits as an operand")
            << "9 9 9 9 9 9 9 9 * 9 9 = + 9 9 9 9 9 9 9 9 =" << "1410065308";
        // Here the operand 1310065309 less 99999999 is 1210065310, and twice that exceeds
        // 2147483647 yet is shown whole.
        QTest::newRow("sums are not cut to 32 bits") << "9 9 9 9 9 9 9 9 * 9 9 = - 9 9 9 9 9 9 9 9 = * 2 ="
                                                     << "2420130620";
        QTest::newRow("a tiny quotient in exponent form") << "1 / 9 9 9 9 9 9 9 9 =" << "1.00000001e-8";
    }
    void keys() {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        IntegerCalculator c;
        c.press("C");
        for (const QString &k : keys.split(' ')) c.press(k);
        QCOMPARE(c.display(), display);
    }

    void integerValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("3.5") << "3.5" << 3;
        QTest::newRow("blanks and minus") << "  -12x" << -12;
        QTest::newRow("no digits") << "abc" << 0;
        QTest::newRow("modulo 2^32") << "4294967297" << 1;
        // The expected value is -2147483648, written as a difference because the literal
        // 2147483648 does not fit an int.
        QTest::newRow("beyond 2^31") << "2147483648" << -2147483647 - 1;
        QTest::newRow("an exponent stops the read") << "1e-8" << 1;
    }
    void integerValue() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(IntegerCalculator::integerValue(text), qint32(value));
    }

    void theViewsKeysDriveIt() {
        View8 v;
        for (const char *k : {"btnClr", "btn1", "btn2", "btnAdd", "btn3", "btn0", "btnEql"})
            QTest::mouseClick(v.key(k), Qt::LeftButton);
        QCOMPARE(v.txtResult->text(), QString("42"));
        QCOMPARE(v.title(), QString("  "));
    }
};

QTEST_MAIN(TstView8)
#include "tst_view8.moc"
