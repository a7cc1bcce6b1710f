/*
 * Draws on a SignatureCapture with synthetic mouse events and checks single pixels of the picture
 * it saves. Strokes go in through stroke() and send(), the picture comes back through decoded(),
 * and the tests probe points on and beside the expected lines. Positions depend on the size, so
 * each test resizes the pad before drawing.
 */
#include "core/SignaturePad.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

namespace {
void send(QWidget &w, QEvent::Type type, QPointF pos, Qt::MouseButtons held = Qt::LeftButton) {
    // Qt reports no changed button for a move; the pressed ones are in held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, pos, w.mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}
// The first point presses, the last releases and those between move, so the list must not be
// empty. The release is sent with no button held.
void stroke(QWidget &w, const QList<QPointF> &points) {
    send(w, QEvent::MouseButtonPress, points.first());
    for (qsizetype i = 1; i + 1 < points.size(); ++i) send(w, QEvent::MouseMove, points.at(i));
    send(w, QEvent::MouseButtonRelease, points.last(), Qt::NoButton);
}
bool inked(const QImage &img, int x, int y) { return qGray(img.pixel(x, y)) < 100; }
bool background(const QImage &img, int x, int y) {
    return img.pixelColor(x, y) == SignatureCapture::Background;
}
QImage decoded(const SignatureCapture &pad) {
    QImage img;
    img.loadFromData(QByteArray::fromBase64(pad.toBase64Png().toLatin1()), "PNG");
    // One fixed format keeps the alpha that the corner checks read.
    return img.convertToFormat(QImage::Format_ARGB32);
}
}  // namespace

class TstSignaturePad : public QObject {
    Q_OBJECT
private slots:
    void savedPictureShowsTheStrokes() {
        SignatureCapture pad;
        pad.resize(200, 100);
        stroke(pad, {{20, 50}, {100, 50}, {100, 80}});
        const QImage img = decoded(pad);
        QCOMPARE(img.size(), QSize(200, 100));
        QVERIFY(inked(img, 60, 50));
        // Lies between the last move at y 50 and the release at y 80, so the release must draw its
        // segment too.
        QVERIFY(inked(img, 100, 65));
        QVERIFY(background(img, 60, 20));
        QVERIFY(background(img, 150, 80));
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);  // outside the rounded corner
        QCOMPARE(qAlpha(img.pixel(199, 99)), 0);
    }

    void strokeLeavingThePadIsClippedAndStillEnds() {
        SignatureCapture pad;
        pad.resize(200, 100);
        // Starts on the pad, runs off its right edge and is released far outside.
        stroke(pad, {{150, 50}, {260, 50}, {400, 50}});
        send(pad, QEvent::MouseMove, {150, 90}, Qt::NoButton);  // after the release: no ink
        const QImage img = decoded(pad);
        QVERIFY(inked(img, 170, 50));
        QVERIFY(inked(img, 198, 50));
        QVERIFY(background(img, 150, 75));
        QCOMPARE(img.size(), QSize(200, 100));

        // Through a rounded corner: the ink stops at the outline.
        stroke(pad, {{30, 30}, {-50, -50}, {-60, -60}});
        const QImage corner = decoded(pad);
        // Both points lie on the drawn diagonal, but (1,1) is beyond the rounded corner and stays
        // transparent.
        QVERIFY(inked(corner, 15, 15));
        QCOMPARE(qAlpha(corner.pixel(1, 1)), 0);
    }

    void pressOutsideTheOutlineDrawsNothing() {
        SignatureCapture pad;
        pad.resize(200, 100);
        // Only the press is outside. The later points are on the pad, yet must not start a stroke.
        stroke(pad, {{1, 1}, {60, 30}, {80, 30}});
        QVERIFY(background(decoded(pad), 40, 20));
        QVERIFY(background(decoded(pad), 70, 30));
    }

    void clearLeavesTheBackground() {
        SignatureCapture pad;
        pad.resize(200, 100);
        stroke(pad, {{20, 20}, {180, 80}, {20, 80}});
        pad.clear();
        const QImage img = decoded(pad);
        // A margin of 13 pixels keeps the scan clear of the rounded corners: 200 - 13 = 187 and
        // 100 - 13 = 87.
        for (int y = 13; y < 87; ++y)
            for (int x = 13; x < 187; ++x) QVERIFY2(background(img, x, y), qPrintable(QString("%1,%2").arg(x).arg(y)));
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
        QCOMPARE(img.pixelColor(100, 0), SignatureCapture::Background);
    }

    void resizingKeepsTheStrokes() {
        SignatureCapture pad;
        pad.resize(200, 100);
        stroke(pad, {{20, 50}, {100, 50}, {180, 50}});
        pad.resize(300, 150);
        const QImage img = decoded(pad);
        QCOMPARE(img.size(), QSize(300, 150));
        // Strokes keep their coordinates and are not scaled; stretched by 1.5, this line would lie
        // at y 75.
        QVERIFY(inked(img, 60, 50));
        QVERIFY(background(img, 250, 120));
        QVERIFY(background(img, 240, 50));
        QCOMPARE(qAlpha(img.pixel(299, 149)), 0);
    }

    void drawsOnScreenAsItSaves() {
        SignatureCapture pad;
        pad.resize(200, 100);
        stroke(pad, {{20, 50}, {100, 50}, {100, 80}});
        // Goes through the widget's painting, not through the saved PNG.
        const QImage shown = pad.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(inked(shown, 60, 50));
        QVERIFY(!inked(shown, 60, 20));
    }
};

QTEST_MAIN(TstSignaturePad)
#include "tst_signaturepad.moc"
