#include "reports/Rounded.h"

#include <charconv>
#include <cmath>
#include <string>

double Rounded(double value, int places) {
    // Beyond 2^53 a double has no fraction to round; NaN and infinities stay as they are.
    if (!std::isfinite(value) || std::fabs(value) >= 9e15 || places < 0 || places > 15) return value;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    const std::string text(buf, res.ptr);
    const auto point = text.find('.');
    if (point == std::string::npos || int(text.size() - point - 1) <= places) return value;
    std::string digits = text.substr(0, point) + text.substr(point + 1, std::size_t(places));
    long long whole = std::stoll(digits);
    if (text[point + 1 + std::size_t(places)] >= '5') ++whole;
    const std::string back = (std::signbit(value) ? "-" : "") + std::to_string(whole) + "e-" +
                             std::to_string(places);
    double result = 0;
    std::from_chars(back.data(), back.data() + back.size(), result);
    return result == 0 ? 0 : result;
}
