/*
 * Collects a label's fields as ZPL in one growing string, each at the y current when it is placed,
 * and wraps them in setup and closing commands in text(). The length comes last because a writer
 * knows it only after placing its rows. text() changes no state, so it can be called again.
 */
#include "core/print/ZplLabelFrame.h"

ZplLabelFrame::ZplLabelFrame(QString graphic, int startLine)
    : m_graphic(std::move(graphic)), m_y(startLine) {}

void ZplLabelFrame::field(QStringView x, int height, int width, QStringView data) {
    place(true, x, height, width, data);
}

void ZplLabelFrame::fieldNoBlank(QStringView x, int height, int width, QStringView data) {
    place(false, x, height, width, data);
}

void ZplLabelFrame::place(bool leadingBlank, QStringView x, int height, int width,
                          QStringView data) {
    if (leadingBlank) m_fields += QLatin1Char(' ');
    m_fields += QLatin1String("^FO");
    m_fields += x;
    m_fields += QLatin1Char(',') + QString::number(m_y) + QLatin1String("^CI28^AZN,") +
                QString::number(height) + QLatin1Char(',') + QString::number(width) +
                QLatin1String("^FD") + fieldData(data) + QLatin1String("^FS");
}

QString ZplLabelFrame::text(int labelLength) const {
    QString zpl;
    zpl.reserve(m_fields.size() + m_graphic.size() + 200);
    zpl += QLatin1String(" ^XA^LRN^CI0^XZ");
    zpl += QLatin1String(" ^XA^MNN^LL") + QString::number(labelLength) +
           QLatin1String("^XZ^XA^JUS^XZ ");
    zpl += QLatin1String(" ^XA^CWZ,E:TT0003M_.FNT^FS^XZ");
    zpl += QLatin1String(" ^XA");
    zpl += QLatin1String(" ^PA1,1,1,1^FS ^FX Enables Advanced Text ^FS");
    // The graphic bypasses fieldData, since blanking its ^ would destroy its own commands.
    zpl += m_graphic;
    zpl += m_fields;
    zpl += QLatin1String("^FS ^XZ");
    return zpl;
}

QString ZplLabelFrame::fieldData(QStringView value) {
    QString clean = value.toString();
    // Replaced one for one, so the length stays the same: "A^B~C" becomes "A B C".
    for (QChar &c : clean)
        if (c == QLatin1Char('^') || c == QLatin1Char('~')) c = QLatin1Char(' ');
    return clean;
}
