#pragma once
// The application's look: large touch targets and type readable at arm's length, laid out
// for a landscape tablet at the design density of 160 dpi.

class QApplication;

namespace Theme {
// The least height of a row or key that a finger taps.
inline constexpr int TouchHeight = 52;

void apply(QApplication &app);
}
