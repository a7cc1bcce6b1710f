#pragma once
// The frame every label shares: reverse print off and code page 0, continuous media with the
// label's length and the settings saved, font Z on the printer's TrueType font, advanced text
// on, the logo (or a label's own graphic), the label's text fields, the end of the label.
// A writer places its rows with step() and field(), then takes the whole text from text()
// with the label length it has worked out.
//
// Field data is text only: "^" and "~" in any value placed in a field become blanks, so a
// name or a remark can never start a printer command. The graphic goes out as it is given.

#include <QString>
#include <QStringView>

class ZplLabelFrame {
public:
    // `graphic`: the stored ZplImage of PrinterSetup, or the label's own graphic; empty
    // places nothing.
    explicit ZplLabelFrame(QString graphic = {}, int startLine = 0);

    int y() const { return m_y; }
    void setY(int y) { m_y = y; }
    // Moves y down before a row.
    void step(int dots) { m_y += dots; }

    // " ^FO" x "," y "^CI28^AZN," height "," width "^FD" data "^FS" at the current y.
    // `x` is written as given: layouts use "05" as well as "5".
    void field(QStringView x, int height, int width, QStringView data);
    // The same field without the blank before ^FO.
    void fieldNoBlank(QStringView x, int height, int width, QStringView data);

    // The fields written so far (step 7 alone).
    const QString &fields() const { return m_fields; }
    // Steps 1 to 8 with `labelLength` in dots.
    QString text(int labelLength) const;

    // `value` with the command prefixes ^ and ~ turned to blanks.
    static QString fieldData(QStringView value);

private:
    void place(bool leadingBlank, QStringView x, int height, int width, QStringView data);

    QString m_graphic;
    QString m_fields;
    int m_y = 0;
};
