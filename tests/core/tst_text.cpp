/*
 * Pins down the text and money rules of the core helpers with tables of input and expected output:
 * a _data function fills the rows, and the function it is named after runs once per row. Amounts
 * build on one another: NumberText prints a double, KeepDecimals cuts it, and SumAmounts and
 * LineNetAmount must give results without binary noise. Many results are compared as text because
 * that shows noise in the last digits, which QCOMPARE on doubles tolerates. The last tables cover
 * document letters and statuses.
 */
#include "core/DocumentKinds.h"
#include "core/Text.h"

#include <QtTest>
#include <cmath>
#include <limits>

class TstText : public QObject {
    Q_OBJECT
private slots:
    void dates() {
        const QDate d(2024, 1, 5);
        QCOMPARE(DateText(d), QStringLiteral("2024-01-05"));
        QCOMPARE(DisplayDate(d), QStringLiteral("05/01/2024"));
        QCOMPARE(DueDateText(d), QStringLiteral("2024/01/05"));
    }

    // Both separators are read when the year comes first. Text that is no such date, such as month
    // 13, or no text at all is returned as it came.
    void storedDateShownDayFirst_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("stored date") << "2024-01-15" << "15/01/2024";
        QTest::newRow("due date") << "2031/12/01" << "01/12/2031";
        QTest::newRow("server no-date stays") << "01/01/1900" << "01/01/1900";
        QTest::newRow("not a date stays") << "2024-13-40" << "2024-13-40";
        QTest::newRow("empty") << "" << "";
    }
    void storedDateShownDayFirst() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(DisplayDateOf(stored), shown);
    }

    // Midnight's hour is written 24 in the two long forms, while the short form keeps 0. Only
    // PaddedTimeText pads the hour, and ShortTimeText pads nothing: 9:05:07 becomes 9:5.
    void times_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("padded");
        QTest::addColumn<QString>("shortText");
        QTest::newRow("hour after midnight is 24") << QTime(0, 5, 7) << "24:05:07" << "24:05:07" << "0:5";
        QTest::newRow("morning") << QTime(9, 5, 7) << "9:05:07" << "09:05:07" << "9:5";
        QTest::newRow("one o'clock") << QTime(1, 0, 0) << "1:00:00" << "01:00:00" << "1:0";
        QTest::newRow("afternoon") << QTime(13, 40, 59) << "13:40:59" << "13:40:59" << "13:40";
        QTest::newRow("last second") << QTime(23, 59, 59) << "23:59:59" << "23:59:59" << "23:59";
    }
    void times() {
        QFETCH(QTime, time);
        QFETCH(QString, plain);
        QFETCH(QString, padded);
        QFETCH(QString, shortText);
        QCOMPARE(TimeText(time), plain);
        QCOMPARE(PaddedTimeText(time), padded);
        QCOMPARE(ShortTimeText(time), shortText);
    }

    // Expects the shortest digits that read back as the same double, in full at 1e20 and at
    // 0.000001, with an exponent for 1e21 and 1.5e-7.
    void numberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integral") << 150.0 << "150";
        QTest::newRow("half") << 12.5 << "12.5";
        QTest::newRow("tenth") << 0.1 << "0.1";
        // NumberText does not tidy a noisy value; removing the noise is left to KeepDecimals and
        // SumAmounts.
        QTest::newRow("sum not a tenth") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("negative") << -3.0 << "-3";
        QTest::newRow("negative fraction") << -1.239 << "-1.239";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("large integral") << 123456789012.0 << "123456789012";
        QTest::newRow("1e20 in full") << 1e20 << "100000000000000000000";
        QTest::newRow("1e21 with exponent") << 1e21 << "1e+21";
        QTest::newRow("small in full") << 0.000001 << "0.000001";
        QTest::newRow("smaller with exponent") << 1.5e-7 << "1.5e-7";
        QTest::newRow("not a number") << std::nan("") << "NaN";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "Infinity";
    }
    void numberText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText(value), text);
        // NaN and infinity are left out of the way back to a number. QCOMPARE allows doubles a
        // relative difference of about 1e-12, so the exact digits are held by the text check
        // above.
        if (std::isfinite(value)) QCOMPARE(text.toDouble(), value);
    }

    void payloadText_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("no value") << QVariant() << "null";
        QTest::newRow("NULL column") << QVariant(QMetaType::fromType<QString>()) << "null";
        // A null QString and an empty one compare equal, so telling this row from the next takes
        // isNull().
        QTest::newRow("text without value") << QVariant(QString()) << "null";
        QTest::newRow("empty text") << QVariant(QStringLiteral("")) << "";
        QTest::newRow("text") << QVariant(QStringLiteral("abc")) << "abc";
        QTest::newRow("integer") << QVariant(5) << "5";
        QTest::newRow("whole double") << QVariant(3.0) << "3";
        QTest::newRow("fraction") << QVariant(2.5) << "2.5";
        QTest::newRow("NaN") << QVariant(std::nan("")) << "NaN";
    }
    void payloadText() {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(PayloadText(value), text);
    }

    // Places beyond the limit are cut toward zero, not rounded, and the result is compared as text
    // so that a stray digit shows.
    void keepDecimals_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("kept");
        QTest::newRow("0.87 stays") << 0.87 << 2 << "0.87";
        // 4.35 * 100 is 434.99999999999994 in doubles, so scaling and truncating alone would give
        // 4.34.
        QTest::newRow("4.35 stays") << 4.35 << 2 << "4.35";
        QTest::newRow("cut, not rounded") << 1.239 << 2 << "1.23";
        QTest::newRow("12.349") << 12.349 << 2 << "12.34";
        QTest::newRow("negative cut toward zero") << -1.239 << 2 << "-1.23";
        QTest::newRow("2.675 short text is cut") << 2.675 << 2 << "2.67";
        QTest::newRow("trailing zeros vanish") << 1.10009 << 2 << "1.1";
        QTest::newRow("four places") << 1.99999 << 4 << "1.9999";
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << 4 << "0.3";
        QTest::newRow("integral untouched") << 100.0 << 2 << "100";
        QTest::newRow("below the last place") << 0.00005 << 4 << "0";
        QTest::newRow("negative below the last place") << -0.00005 << 4 << "0";
        QTest::newRow("exactly on the last place") << 0.0001 << 4 << "0.0001";
        QTest::newRow("zero places") << 7.9 << 0 << "7";
        QTest::newRow("large") << 1e21 << 2 << "1e+21";
        QTest::newRow("NaN stays") << std::nan("") << 2 << "NaN";
        // Binary noise never moves a cut.
        QTest::newRow("7 % of 64") << 64 * 7 / 100.0 << 4 << "4.48";
        // 64 * 7 / 100 is 4.48 and 64 less that is 59.52; a result a hair below would be cut to
        // 59.51 at two places.
        QTest::newRow("64 less 7 %") << 64 - 64 * 7 / 100.0 << 4 << "59.52";
        QTest::newRow("64 less 7 %, two places") << 64 - 64 * 7 / 100.0 << 2 << "59.52";
        QTest::newRow("10.1 + 20.2") << 10.1 + 20.2 << 2 << "30.3";
        QTest::newRow("three times 0.95 added") << 0.95 + 0.95 + 0.95 << 2 << "2.85";
        QTest::newRow("a real fifth decimal is still cut") << 8.02499 << 4 << "8.0249";
        // Only 0.0000001 short of 8.025, yet these digits are real: whatever absorbs noise must be
        // finer than that gap.
        QTest::newRow("8.0249999") << 8.0249999 << 4 << "8.0249";
    }
    void keepDecimals() {
        QFETCH(double, value);
        QFETCH(int, places);
        QFETCH(QString, kept);
        QCOMPARE(NumberText(KeepDecimals(value, places)), kept);
    }

    // The amount is (qty + qty1 * equivalance) * price less the discount in percent. First row: (2
    // + 1 * 12) * 10 is 140, less 10 % is 126.
    void lineNetAmount_data() {
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("qty1");
        QTest::addColumn<double>("equivalance");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("amount");
        QTest::newRow("units, boxes and discount") << 2.0 << 10.0 << 1.0 << 12.0 << 10.0 << 126.0;
        QTest::newRow("units only") << 3.0 << 1.5 << 0.0 << 0.0 << 0.0 << 4.5;
        QTest::newRow("boxes only") << 0.0 << 2.0 << 3.0 << 6.0 << 0.0 << 36.0;
        QTest::newRow("full discount") << 2.0 << 10.0 << 0.0 << 0.0 << 100.0 << 0.0;
        QTest::newRow("64 at 7 % is clean") << 64.0 << 1.0 << 0.0 << 0.0 << 7.0 << 59.52;
        QTest::newRow("boxes and discount") << 3.0 << 2.5 << 1.0 << 12.0 << 10.0 << 33.75;
        // Unheld, 150 % would turn 20 into -10, and the -5 % below would raise it to 21.
        QTest::newRow("discount above 100 held at 100") << 2.0 << 10.0 << 0.0 << 0.0 << 150.0 << 0.0;
        QTest::newRow("negative discount held at 0") << 2.0 << 10.0 << 0.0 << 0.0 << -5.0 << 20.0;
    }
    void lineNetAmount() {
        QFETCH(double, qty);
        QFETCH(double, price);
        QFETCH(double, qty1);
        QFETCH(double, equivalance);
        QFETCH(double, discount);
        QFETCH(double, amount);
        QCOMPARE(LineNetAmount(qty, price, qty1, equivalance, discount), amount);
    }
    // The sum is checked before and after cutting to two places; noise would show in the first and
    // could lower the last digit in the second. An empty list gives 0.
    void sumsAreClean_data() {
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("sumKeptTo2");
        QTest::newRow("10.1 + 20.2") << QList<double>{10.1, 20.2} << "30.3" << "30.3";
        QTest::newRow("three lines of 0.95") << QList<double>{0.95, 0.95, 0.95} << "2.85" << "2.85";
        QTest::newRow("tenths") << QList<double>{0.1, 0.2, 0.3, 0.4} << "1" << "1";
        QTest::newRow("nothing") << QList<double>{} << "0" << "0";
        QTest::newRow("with a negative") << QList<double>{59.52, -4.48} << "55.04" << "55.04";
    }
    void sumsAreClean() {
        QFETCH(QList<double>, amounts);
        QFETCH(QString, sum);
        QFETCH(QString, sumKeptTo2);
        QCOMPARE(NumberText(SumAmounts(amounts)), sum);
        QCOMPARE(NumberText(KeepDecimals(SumAmounts(amounts), 2)), sumKeptTo2);
    }
    void manyLinesSumWithoutNoise() {
        // 200 lines of 0.95 and 0.07: a running double sum drifts, the money sum does not.
        double sum = 0;
        // Each pass adds 0.95 + 0.07 = 1.02, and 200 passes make 204. The result goes back in as
        // the next start, so an error left in one step would pile up.
        for (int i = 0; i < 200; ++i) sum = AddAmounts(AddAmounts(sum, 0.95), 0.07);
        QCOMPARE(NumberText(sum), QStringLiteral("204"));
    }
    void discountClamp_data() {
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("held");
        QTest::newRow("inside") << 12.5 << 12.5;
        QTest::newRow("100") << 100.0 << 100.0;
        QTest::newRow("above") << 150.0 << 100.0;
        QTest::newRow("below") << -1.0 << 0.0;
        // NaN is neither below 0 nor above 100, so the two bounds alone do not settle it; it
        // counts as no discount.
        QTest::newRow("no value") << std::nan("") << 0.0;
    }
    void discountClamp() {
        QFETCH(double, percent);
        QFETCH(double, held);
        QCOMPARE(ClampDiscount(percent), held);
    }
    // The whole text must be a plain decimal number, with an optional sign and outer blanks;
    // otherwise the value is 0, even if digits come first. A fraction is dropped toward zero, and
    // the integer part then wraps to 32 bits.
    void integerValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("12 with blanks") << " 12 " << 12;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("blanks only") << "   " << 0;
        QTest::newRow("2.5 truncated") << "2.5" << 2;
        QTest::newRow("-2.5 toward 0") << "-2.5" << -2;
        QTest::newRow("-3") << "-3" << -3;
        QTest::newRow("+4") << "+4" << 4;
        QTest::newRow(".5") << ".5" << 0;
        QTest::newRow("3.") << "3." << 3;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("digits then letters") << "12abc" << 0;
        QTest::newRow("sign alone") << "-" << 0;
        QTest::newRow("point alone") << "." << 0;
        QTest::newRow("two points") << "1.2.3" << 0;
        QTest::newRow("exponent") << "1e3" << 0;
        QTest::newRow("inner blank") << "1 2" << 0;
        QTest::newRow("int max") << "2147483647" << 2147483647;
        // 2147483648 less 2^32 is -2147483648. It is spelled as a difference because the bare
        // literal 2147483648 does not fit a 32-bit int.
        QTest::newRow("past int max wraps") << "2147483648" << int(-2147483647 - 1);
        QTest::newRow("2^32 + 7 wraps") << "4294967303" << 7;
        QTest::newRow("negative past 32 bits") << "-4294967303" << -7;
        QTest::newRow("long fraction past 32 bits") << "4294967296.99" << 0;
    }
    void integerValue() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(IntegerValue(text)), value);
    }

    void lineWithoutQuantityHasNoAmount() {
        // A missing quantity stays NaN instead of becoming an amount of 0, unlike a missing
        // discount, which ClampDiscount turns into 0.
        QVERIFY(std::isnan(LineNetAmount(std::nan(""), 10, 0, 0, 0)));
    }

    // Only S and X move stock: a sale takes out, -1, and a return brings back, +1. Letters are
    // case-sensitive, and an unknown one gives an empty name and sign 0.
    void documentTypes_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sign");
        QTest::newRow("O") << "O" << "طلبية" << 0;
        QTest::newRow("S") << "S" << "فاتورة مبيعات" << -1;
        QTest::newRow("X") << "X" << "مرتجع" << 1;
        QTest::newRow("B") << "B" << "طلبية مقترحة" << 0;
        QTest::newRow("L") << "L" << "طلبية مصدقة" << 0;
        QTest::newRow("C") << "C" << "تعداد" << 0;
        QTest::newRow("A") << "A" << "تعداد وجوه" << 0;
        QTest::newRow("V") << "V" << "زيارة" << 0;
        QTest::newRow("P") << "P" << "سند قبض" << 0;
        QTest::newRow("unknown") << "Z" << "" << 0;
        QTest::newRow("lower case is no type") << "o" << "" << 0;
        QTest::newRow("empty") << "" << "" << 0;
    }
    void documentTypes() {
        QFETCH(QString, letter);
        QFETCH(QString, name);
        QFETCH(int, sign);
        QCOMPARE(documentTypeName(letter), name);
        QCOMPARE(stockSign(letter), sign);
        // A known letter must survive the way to the type and back; one without a type must have
        // no name either.
        if (const auto type = documentTypeOf(letter)) QCOMPARE(typeLetter(*type), letter);
        else QVERIFY(name.isEmpty());
    }

    // The blank after the name of status 1 is part of the expected text, so trimming it would
    // fail. Numbers without a name give an empty string.
    void documentStatuses_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("name");
        QTest::newRow("not sent") << 0 << "غير مرحل";
        QTest::newRow("sent, trailing blank") << 1 << "مرحل ";
        QTest::newRow("received") << 2 << "مستقبل في الشركة";
        QTest::newRow("issued") << 3 << "صدر";
        QTest::newRow("approved order sent") << 5 << "";
        QTest::newRow("in memory") << 500 << "";
        QTest::newRow("other") << 4 << "";
    }
    void documentStatuses() {
        QFETCH(int, status);
        QFETCH(QString, name);
        QCOMPARE(documentStatusName(status), name);
    }
};

QTEST_GUILESS_MAIN(TstText)
#include "tst_text.moc"
