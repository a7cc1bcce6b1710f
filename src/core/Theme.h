#pragma once
// The application's look: large touch targets and type readable at arm's length, laid out
// for a landscape tablet at the design density of 160 dpi.

class QApplication;

namespace Theme {
void apply(QApplication &app);
}
