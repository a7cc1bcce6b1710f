#include "receipts/ReceiptKeypad.h"

#include "entry/Calculator.h"

void ReceiptKeypad::open(Field field, const QString &fieldText) {
    m_field = field;
    m_original = fieldText;
    m_display = fieldText;
    m_typed = false;
}

void ReceiptKeypad::digit(int d) {
    if (d < 0 || d > 9) return;
    const int full = m_field == Field::Year ? 4 : (m_field == Field::Day || m_field == Field::Month) ? 2 : -1;
    if (full > 0 && m_display.size() >= full) return;
    // The "0" that an empty number field shows is a placeholder, not a typed digit.
    if (m_display == QLatin1String("0") && !(m_field == Field::Digits && m_typed)) m_display.clear();
    m_display += QChar(QLatin1Char('0' + d));
    m_typed = true;
}

void ReceiptKeypad::clear() {
    m_display.clear();
    m_typed = false;
}

QString ReceiptKeypad::ok() const {
    switch (m_field) {
    case Field::Day:
    case Field::Month:
        return m_display.size() < 2 ? QStringLiteral("0") + m_display : m_display;
    case Field::Year:
        return m_display.size() < 4 ? QStringLiteral("20") + m_display : m_display;
    case Field::Digits:
        return m_display.isEmpty() ? QStringLiteral("0") : m_display;
    case Field::Number:
        break;
    }
    // Whole numbers, by the rule of every keypad; a field whose text was none keeps it.
    return Calculator::keyed(m_display, 0).value_or(m_original);
}

void ReceiptKeypad::cancel() {
    m_display = QStringLiteral("0");
    m_typed = false;
}
