#pragma once
// The receipt screen's numeric keypad: digits, clear, OK and cancel, no decimal key, so typed
// amounts are whole numbers. The field it was opened for decides what a digit and OK do.

#include <QString>

class ReceiptKeypad {
public:
    enum class Field {
        Number,  // amount, cheque number: written as a number ("012" gives "12", "" gives "0")
        Digits,  // bank, branch, account: the digits as typed, leading zeros kept
        Day,
        Month,
        Year,
    };

    void open(Field field, const QString &fieldText);
    Field field() const { return m_field; }
    const QString &display() const { return m_display; }

    // A digit on a full day or month (2) or year (4) display is ignored. A display reading
    // "0" is emptied first, except a zero typed into a digits field.
    void digit(int d);
    void clear();  // the field is emptied too; the keypad stays open
    // The text that goes into the field: a day or month is prefixed "0", a year "20", when
    // short; a number loses its leading zeros (a display that is no whole number gives the
    // field's text from the opening).
    QString ok() const;
    void cancel();  // the display becomes "0"; the field keeps its text

private:
    Field m_field = Field::Number;
    QString m_original;
    QString m_display;
    bool m_typed = false;
};
