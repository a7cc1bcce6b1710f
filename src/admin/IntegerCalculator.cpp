/*
 * Runs a keypad calculator with whole-number operands, fed one key at a time through press(). A
 * sign stores the display in m_a and clears it for the second number; "=" combines the two and
 * shows the result. m_operation holds the pending sign, and "=" in it marks a finished result.
 */
#include "admin/IntegerCalculator.h"

#include "core/Text.h"

// Reads the leading digits and stops at the first other character: "12.5" gives 12, "abc" gives 0,
// and "4294967295" wraps to -1.
qint32 IntegerCalculator::integerValue(const QString &text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    quint32 value = 0;  // wraps modulo 2^32 as it reads
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i)
        value = value * 10u + quint32(text.at(i).unicode() - u'0');
    if (negative) value = 0u - value;
    return qint32(value);
}

void IntegerCalculator::appendNumber(QChar digit) {
    // The first digit after a result starts a new number instead of extending it.
    if (m_operation == QLatin1String("=")) {
        m_display.clear();
        m_operation.clear();
    }
    if (m_display.size() == MaxDigits) return;
    if (m_display.isEmpty() && digit == QLatin1Char('0')) return;
    m_display += digit;
}

void IntegerCalculator::doOperation(const QString &sign) {
    if (m_display.isEmpty()) return;
    m_operation = sign;
    m_a = integerValue(m_display);
    m_display.clear();
}

void IntegerCalculator::displayResult() {
    if (m_display.isEmpty()) return;
    m_b = integerValue(m_display);
    // Doubles keep 7 / 2 as 3.5 and stop a product from wrapping at 32 bits; integerValue() reads
    // a displayed 3.5 as 3 if a sign is pressed next.
    const double a = m_a, b = m_b;
    if (m_operation == QLatin1String("+")) m_display = NumberText(a + b);
    else if (m_operation == QLatin1String("-")) m_display = NumberText(a - b);
    else if (m_operation == QLatin1String("*")) m_display = NumberText(a * b);
    else if (m_operation == QLatin1String("/")) m_display = NumberText(a / b);
    m_operation = QStringLiteral("=");
}

void IntegerCalculator::deleteNumber() {
    if (!m_display.isEmpty()) m_display.chop(1);
}

void IntegerCalculator::clearNumber() {
    m_display.clear();
    m_a = 0;
    m_b = 0;
    m_operation.clear();
}

void IntegerCalculator::press(const QString &key) {
    if (key.size() == 1 && key.at(0).isDigit()) appendNumber(key.at(0));
    else if (key == QLatin1String("=")) displayResult();
    else if (key == QLatin1String("Del")) deleteNumber();
    else if (key == QLatin1String("C")) clearNumber();
    else doOperation(key);
}
