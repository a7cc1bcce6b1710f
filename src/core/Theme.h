#pragma once
// The application's look: large touch targets and type readable at arm's length, laid out
// for a landscape tablet at the design density of 160 dpi.

class QApplication;

namespace Theme {
// The least height of anything a finger taps: buttons' rows, list and table rows, tabs.
inline constexpr int TouchHeight = 52;

// Fonts, direction and the style sheet; every label that does not ask for rich text shows its
// text as plain text, as delivered.
void apply(QApplication &app);
}
