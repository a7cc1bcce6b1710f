/*
 * Turns dates, times and doubles into text and does decimal arithmetic on doubles. The number
 * functions share one path: shortestDecimal() splits a finite, non-zero value into digits and the
 * place of the point, and its callers then place the point, cut digits or round on that text.
 * CleanDecimal() runs before cutting and rounding and after sums and products, so that binary
 * noise does not decide a digit.
 */
#include "core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

int clockHour(const QTime &time) { return time.hour() == 0 ? 24 : time.hour(); }

// The shortest digits of |value| and the place of the decimal point: value = 0.DIGITS x 10^point.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

// Splits the scientific form that std::to_chars writes with the fewest digits: 12.5 is "1.25e+01",
// giving digits "125" and point 2. Callers deal with zero, NaN and infinity first; the last two
// have no 'e' to split at.
Decimal shortestDecimal(double value) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const std::string text(buf, res.ptr);  // "d.ddde+XX"
    const auto e = text.find('e');
    Decimal d;
    d.negative = std::signbit(value) && value != 0;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits += text[i];
    // The exponent counts from behind the first digit and point from before it, hence the one
    // added.
    d.point = std::stoi(text.substr(e + 1)) + 1;
    return d;
}

}  // namespace

QString DateText(const QDate &date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QString DisplayDate(const QDate &date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

QString DueDateText(const QDate &date) { return date.toString(QStringLiteral("yyyy/MM/dd")); }

QString DisplayDateOf(const QString &storedDate) {
    for (const auto &format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy/MM/dd")}) {
        const QDate d = QDate::fromString(storedDate, format);
        if (d.isValid()) return DisplayDate(d);
    }
    return storedDate;
}

QString TimeText(const QTime &time) {
    return QStringLiteral("%1:%2:%3")
        .arg(clockHour(time))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

QString PaddedTimeText(const QTime &time) {
    return QStringLiteral("%1:%2:%3")
        .arg(clockHour(time), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

// Takes the hour as it is, so midnight is 0 here and not the 24 of TimeText().
QString ShortTimeText(const QTime &time) {
    return QStringLiteral("%1:%2").arg(time.hour()).arg(time.minute());
}

QString NumberText(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0) return QStringLiteral("0");
    const Decimal d = shortestDecimal(value);
    const int k = int(d.digits.size());
    const int n = d.point;
    std::string out = d.negative ? "-" : "";
    // A whole number: 1500 has digits "15" and n = 4, so two zeros are appended.
    if (k <= n && n <= 21) {
        out += d.digits + std::string(std::size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += d.digits.substr(0, std::size_t(n)) + "." + d.digits.substr(std::size_t(n));
    } else if (-6 < n && n <= 0) {
        // 0.00125 has digits "125" and n = -2, so two zeros go between the point and the digits.
        out += "0." + std::string(std::size_t(-n), '0') + d.digits;
    } else {
        out += d.digits.substr(0, 1);
        if (k > 1) {
            out += '.';
            out += d.digits.substr(1);
        }
        // One digit stands before the point, so the exponent is n - 1: 1e21 has n = 22 and ends in
        // "e+21".
        out += n - 1 >= 0 ? "e+" : "e-";
        out += std::to_string(std::abs(n - 1));
    }
    return QString::fromStdString(out);
}

QString PlainNumberText(double value) {
    if (!std::isfinite(value) || value == 0) return NumberText(value);
    const Decimal d = shortestDecimal(value);
    const int k = int(d.digits.size());
    const int n = d.point;
    std::string out = d.negative ? "-" : "";
    if (k <= n)
        out += d.digits + std::string(std::size_t(n - k), '0');
    else if (0 < n)
        out += d.digits.substr(0, std::size_t(n)) + "." + d.digits.substr(std::size_t(n));
    else
        out += "0." + std::string(std::size_t(-n), '0') + d.digits;
    return QString::fromStdString(out);
}

QString LeftToRightRun(const QString &text) {
    // Left-to-right isolate ... pop directional isolate.
    return QChar(0x2066) + text + QChar(0x2069);
}

QString DisplayNumber(double value) { return LeftToRightRun(NumberText(value)); }

QString PayloadText(const QVariant &value) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("null");
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isNull() ? QStringLiteral("null") : value.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        return NumberText(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return value.toString();
    }
}

double CleanDecimal(double value) {
    if (!std::isfinite(value) || value == 0) return value;
    char buf[64];
    // 15 significant digits: every decimal of that length survives a double, and the noise
    // of a sum or product lies below it.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    double result = 0;
    std::from_chars(buf, res.ptr, result);
    return result == 0 ? 0 : result;
}

// 1.239 at 2 places has digits "1239" and point 1, so keep is 3 and "123e-2" is read back as 1.23.
double KeepDecimals(double value, int places) {
    value = CleanDecimal(value);
    if (!std::isfinite(value) || value == 0) return value;
    const Decimal d = shortestDecimal(value);
    const int keep = std::min(int(d.digits.size()), d.point + places);
    // The first digit already lies behind the last place kept, as with 0.004 at 2 places.
    if (keep <= 0) return 0;
    // Read the kept digits back as one decimal text, so the result is the double nearest to it.
    // Appended piece by piece: GCC 12 warns falsely on a C string added to a temporary string.
    std::string text = d.negative ? "-" : "";
    text += d.digits.substr(0, std::size_t(keep));
    text += 'e';
    text += std::to_string(d.point - keep);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result == 0 ? 0 : result;
}

double RoundDecimals(double value, int places) {
    value = CleanDecimal(value);
    if (!std::isfinite(value) || value == 0 || places < 0) return value;
    const Decimal d = shortestDecimal(value);
    const int keep = d.point + places;
    if (keep >= int(d.digits.size())) return value;  // nothing beyond the place to round
    // The value is below a tenth of the last place, so it rounds to 0. At keep = 0 the first digit
    // itself decides: 0.5 at 0 places gives 1.
    if (keep < 0) return 0;
    // A clean value has at most 15 digits, so whole fits a long long. For 1.005 at 2 places it is
    // 100; the next digit, 5, makes it 101, read back from "101e-2".
    long long whole = keep == 0 ? 0 : std::stoll(d.digits.substr(0, std::size_t(keep)));
    if (d.digits[std::size_t(keep)] >= '5') ++whole;
    std::string text = d.negative ? "-" : "";
    text += std::to_string(whole);
    text += 'e';
    text += std::to_string(-places);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result == 0 ? 0 : result;
}

double ClampDiscount(double percent) {
    // std::clamp would hand NaN back, since comparisons with it are false.
    if (std::isnan(percent)) return 0;
    return std::clamp(percent, 0.0, 100.0);
}

// With qty 2, price 10, qty1 1, equivalance 12 and discount 5 the gross is 20 + 120 = 140 and the
// result 140 - 7 = 133.
double LineNetAmount(double qty, double price, double qty1, double equivalance, double discount) {
    const double gross = CleanDecimal(qty * price + CleanDecimal(qty1 * equivalance) * price);
    return CleanDecimal(gross - CleanDecimal(gross * ClampDiscount(discount) / 100));
}

qint32 IntegerValue(const QString &text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
        negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    quint32 value = 0;  // wraps modulo 2^32 as it reads
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char('.') && !point) {
            point = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            // Digits behind the point are checked and counted but not added, so "2.9" gives 2 and
            // ".5" is a valid 0.
            if (!point) value = value * 10u + quint32(c.unicode() - u'0');
            ++digits;
        } else {
            return 0;
        }
    }
    if (digits == 0) return 0;
    // Unsigned negation keeps the wrap: 2 becomes 4294967294, which is -2 as a qint32.
    if (negative) value = 0u - value;
    return qint32(value);
}

double AddAmounts(double sum, double amount) { return CleanDecimal(sum + amount); }
