#include "entry/Calculator.h"

#include "core/Text.h"

#include <cmath>

void Calculator::open(const QString &fieldText) {
    m_original = fieldText;
    m_entry = limited(fieldText, m_decimals);
}

QString Calculator::press(QChar key) {
    if (!key.isDigit() && key != QLatin1Char('.')) return m_entry;
    if (m_entry == QLatin1String("0")) m_entry.clear();
    m_entry = limited(m_entry + key, m_decimals);
    return m_entry;
}

void Calculator::setEntry(const QString &text) { m_entry = limited(text, m_decimals); }

QString Calculator::ok() {
    const QString text = NumberText(value(m_entry));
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
    if (out.size() - point - 1 > decimals) out.truncate(point + 1 + decimals);
    return out;
}

double Calculator::value(const QString &text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}
