#pragma once
// A 64-bit real that holds no value yet. Shared members and record fields start with it.

#include <limits>

inline constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();
