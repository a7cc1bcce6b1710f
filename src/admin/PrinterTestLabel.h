#pragma once
// The printer test label: our own logo as a graphic field at 50,50 and the maker's name under
// it, on the frame every label shares. It reads nothing stored; it goes to the address typed
// on the access-code screen, saved or not.

#include <QImage>
#include <QString>

class PrinterTestLabel {
public:
    static constexpr int LogoWidth = 288;   // dots, 36 bytes a row
    static constexpr int LogoHeight = 93;   // rows
    static constexpr int LabelLength = 1000 + 5 * 75;
    static inline const QString MakerName = QStringLiteral("Ostrevanic");

    // The whole ZPL text.
    static QString text();
    // "^FO50,50^GFA,3348,3348,36," the logo's data "^FS".
    static QString logoField();
    // The logo as one bit a dot (black is a printed dot), drawn once.
    static QImage logo();
    // One-bit rows in ZPL's compressed ASCII hexadecimal form.
    static QString compressedHex(const QImage &mono);
    // Prints to `typedAddress` followed by "##00##00"; an empty address sends nothing.
    static bool print(const QString &typedAddress);
};
