#include "reports/Rounded.h"

#include <charconv>
#include <cmath>
#include <string>

double Rounded(double value, int places) {
    // Beyond 2^53 a double has no fraction to round; NaN and infinities stay as they are.
    if (!std::isfinite(value) || std::fabs(value) >= 9e15 || places < 0) return value;
    // Fifteen significant digits are all a double carries for sure; the rest is noise of
    // the binary form (3 x 1.005 is 3.0149999999999997, read as 3.015).
    const double magnitude = std::fabs(value);
    const int intDigits = magnitude < 1 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed,
                                   std::max(0, 15 - intDigits));
    std::string text(buf, res.ptr);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    const auto point = text.find('.');
    std::string back;
    if (point == std::string::npos || int(text.size() - point - 1) <= places) {
        back = text;
    } else {
        long long whole = std::stoll(text.substr(0, point) + text.substr(point + 1, std::size_t(places)));
        if (text[point + 1 + std::size_t(places)] >= '5') ++whole;
        back = std::to_string(whole) + "e-" + std::to_string(places);
    }
    if (std::signbit(value)) back.insert(0, 1, '-');
    double result = 0;
    std::from_chars(back.data(), back.data() + back.size(), result);
    return result == 0 ? 0 : result;
}

double WithoutNoise(double value) { return Rounded(value, 15); }
