#include "core/Text.h"

#include <QPainter>
#include <QTextLayout>
#include <QtTest>

// The ink of `text` laid out in one line of the given direction, cropped to what is drawn.
static QImage ink(const QString &text, Qt::LayoutDirection direction) {
    QTextLayout layout(text);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(400);
    layout.endLayout();
    QImage image(420, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setPen(Qt::black);
        layout.draw(&p, QPointF(10, 10));
    }
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    return image.copy(box);
}

class TstDisplayText : public QObject {
    Q_OBJECT
private slots:
    // A signed number shown in right-to-left text looks as it does in left-to-right text:
    // the sign in front of the digits.
    void signedNumbersReadLeftToRight_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("-40") << -40.0;
        QTest::newRow("-1003.5") << -1003.5;
        QTest::newRow("12.25") << 12.25;
    }
    void signedNumbersReadLeftToRight() {
        QFETCH(double, value);
        const QImage expected = ink(NumberText(value), Qt::LeftToRight);
        QVERIFY(!expected.isNull());
        QCOMPARE(ink(DisplayNumber(value), Qt::RightToLeft), expected);
        if (value < 0)  // without the run the sign goes behind the digits
            QVERIFY(ink(NumberText(value), Qt::RightToLeft) != expected);
    }

    void plainNumbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 100000.0 << "100000";
        QTest::newRow("large whole") << 1e21 << "1000000000000000000000";
        QTest::newRow("small") << 1e-7 << "0.0000001";
        QTest::newRow("negative fraction") << -0.125 << "-0.125";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("NaN") << qQNaN() << "NaN";
    }
    void plainNumbers() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(PlainNumberText(value), text);
    }
};

QTEST_MAIN(TstDisplayText)
#include "tst_displaytext.moc"
