/*
 * Draws a logo in memory, packs it as a ZPL graphic field, adds a text line and sends the label to
 * the typed address. print() asks text() for the label, which calls logoField(), which encodes the
 * bitmap from logo(). The image is drawn on the first call and kept for later labels. Drawing text
 * needs a running QGuiApplication, so no label can be built before one exists.
 */
#include "admin/PrinterTestLabel.h"

#include "core/print/PrintOrder.h"
#include "core/print/PrintTarget.h"
#include "core/print/ZplLabelFrame.h"

#include <QFont>
#include <QPainter>

namespace {
constexpr int BytesPerRow = PrinterTestLabel::LogoWidth / 8;

// A run of `count` copies of `c`: the repeat letters g..z (20 to 400) and G..Y (1 to 19).
QString run(QChar c, int count) {
    QString out;
    for (; count >= 400; count -= 400) out += QLatin1Char('z');
    // For 45 copies of F this gives h for 40, K for 5, then the digit: hKF. The loop leaves at
    // most 399, so count / 20 is at most 19 and the letter stops at y.
    if (count >= 20) out += QChar(u'g' + count / 20 - 1);
    if (count % 20 > 0) out += QChar(u'G' + count % 20 - 1);
    return out + c;
}
}  // namespace

QImage PrinterTestLabel::logo() {
    static const QImage mono = [] {
        QImage img(LogoWidth, LogoHeight, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 4));
        p.drawRoundedRect(QRect(3, 3, LogoWidth - 7, LogoHeight - 7), 18, 18);
        p.setBrush(Qt::black);
        p.drawEllipse(QRect(16, 20, 52, 52));
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(30, 34, 24, 24));
        QFont f;
        f.setPixelSize(40);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(76, 0, LogoWidth - 84, LogoHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   MakerName);
        p.end();
        return img.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    }();
    return mono;
}

QString PrinterTestLabel::compressedHex(const QImage &mono) {
    QString out;
    QString previous;
    for (int y = 0; y < mono.height(); ++y) {
        QString hex;
        for (int byte = 0; byte < BytesPerRow; ++byte) {
            int value = 0;
            // The leftmost dot of each eight goes to the high bit, 0x80. Dots beyond the image's
            // width stay 0, so a narrower image is padded with white.
            for (int bit = 0; bit < 8; ++bit) {
                const int x = byte * 8 + bit;
                // Black prints: in ZPL a set bit is a printed dot.
                if (x < mono.width() && qGray(mono.pixel(x, y)) < 128) value |= 0x80 >> bit;
            }
            hex += QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
        }
        if (y > 0 && hex == previous) {
            out += QLatin1Char(':');  // the row above again
            continue;
        }
        previous = hex;
        // Digits are packed run by run. A row of 0FF and then zeros becomes 0HF, with the comma
        // included: one 0, two F as HF, and the comma for the rest.
        QString row;
        for (qsizetype i = 0; i < hex.size();) {
            qsizetype j = i;
            while (j < hex.size() && hex.at(j) == hex.at(i)) ++j;
            if (j == hex.size() && hex.at(i) == QLatin1Char('0')) {
                row += QLatin1Char(',');  // zeros to the end of the row
            } else if (j == hex.size() && hex.at(i) == QLatin1Char('F')) {
                row += QLatin1Char('!');  // ones to the end of the row
            } else {
                row += j - i == 1 ? QString(hex.at(i)) : run(hex.at(i), int(j - i));
            }
            i = j;
        }
        out += row;
    }
    return out;
}

QString PrinterTestLabel::logoField() {
    // 36 bytes by 93 rows is 3348. Both counts give the unpacked size, not the length of the
    // compressed text.
    const int bytes = BytesPerRow * LogoHeight;
    return QStringLiteral("^FO50,50^GFA,%1,%1,%2,").arg(bytes).arg(BytesPerRow) +
           compressedHex(logo()) + QStringLiteral("^FS");
}

QString PrinterTestLabel::text() {
    ZplLabelFrame frame(logoField(), 300);
    frame.field(u"120", 60, 30, QString(QStringLiteral("  ") + MakerName + QLatin1Char(' ')));
    return frame.text(LabelLength);
}

bool PrinterTestLabel::print(const QString &typedAddress) {
    if (typedAddress.isEmpty()) return false;
    // The true below tells that the label was handed over, not that it was printed.
    PrintOrder().Print(text(), PrintTarget::document(typedAddress));
    return true;
}
