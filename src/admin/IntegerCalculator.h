#pragma once
// The state of the small integer calculator: a display of at most eight keyed digits, one
// pending operation (not chained) and two 32-bit operands; results as 64-bit reals written
// as number text.

#include <QString>

class IntegerCalculator {
public:
    static constexpr int MaxDigits = 8;

    QString display() const { return m_display; }
    QString pending() const { return m_operation; }  // "", "+", "-", "*", "/" or "="

    void appendNumber(QChar digit);
    void doOperation(const QString &sign);
    void displayResult();
    void deleteNumber();
    void clearNumber();
    // One key by its caption: a digit, a sign, "=", "Del" or "C".
    void press(const QString &key);

    // The display's leading decimal integer, modulo 2^32 as a signed 32-bit value.
    static qint32 integerValue(const QString &text);

private:
    QString m_display;
    QString m_operation;
    qint32 m_a = 0;
    qint32 m_b = 0;
};
