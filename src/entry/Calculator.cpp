/*
 * Holds a keypad entry as text and decides what a key, typing or OK makes of it. press and
 * setEntry cut with limited, while keyed judges and normalises; ok goes through taken, which lets
 * the field's own text keep its decimals. open comes first, since ok compares with m_original and
 * cancel returns it.
 */
#include "entry/Calculator.h"

#include <cmath>

void Calculator::open(const QString &fieldText) {
    m_original = fieldText;
    m_entry = fieldText;
}

QString Calculator::press(QChar key) {
    if (!key.isDigit() && key != QLatin1Char('.')) return m_entry;
    // Also the field's own text past the limit ("0.125"): no key cuts it.
    if (!keyed(m_entry, m_decimals)) return m_entry;
    if (m_entry == QLatin1String("0")) m_entry.clear();
    // A key too many is cut off again: with 2 decimals, "1.25" and 3 give "1.253", then "1.25".
    m_entry = limited(m_entry + key, m_decimals);
    return m_entry;
}

void Calculator::setEntry(const QString &text) { m_entry = limited(text, m_decimals); }

std::optional<QString> Calculator::ok() {
    const std::optional<QString> text = taken(m_entry, m_original, m_decimals);
    m_entry = QStringLiteral("0");
    return text;
}

QString Calculator::cancel() {
    m_entry = QStringLiteral("0");
    return m_original;
}

QString Calculator::limited(const QString &text, int decimals) {
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) return text;
    QString out = text;
    const qsizetype second = out.indexOf(QLatin1Char('.'), point + 1);
    if (second >= 0) out.truncate(second);
    // "1.234" with 2 decimals: point is 1, 3 digits follow it, and truncate(4) leaves "1.23".
    if (out.size() - point - 1 > decimals) out.truncate(point + 1 + decimals);
    return out;
}

std::optional<QString> Calculator::keyed(const QString &text, int decimals) {
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    QString fraction = point < 0 ? QString() : text.mid(point + 1);
    if (fraction.size() > decimals) return std::nullopt;
    for (const QString &part : {whole, fraction})
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;  // a second point too
    // Stops before the last digit, so "000" gives "0" and "007" gives "7".
    qsizetype lead = 0;
    while (lead < whole.size() - 1 && whole.at(lead) == QLatin1Char('0')) ++lead;
    QString out = whole.isEmpty() ? QStringLiteral("0") : whole.mid(lead);
    while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    if (!fraction.isEmpty()) out += QLatin1Char('.') + fraction;
    return out;
}

std::optional<QString> Calculator::taken(const QString &entry, const QString &original, int decimals) {
    if (entry == original) {
        // The text's own length is a limit its decimals cannot exceed: "0.125" passes with 5.
        if (auto whole = keyed(entry, int(entry.size()))) return whole;
    }
    return keyed(entry, decimals);
}

double Calculator::value(const QString &text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}
