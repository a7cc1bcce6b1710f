#pragma once
// One-shot timers behind one seam. Tests switch to a manual clock and advance it, so staged
// work runs without sleeping.

#include <QObject>
#include <functional>

namespace Timers {
// Runs `fn` once after `ms`, unless `context` is destroyed first.
void singleShot(int ms, QObject *context, std::function<void()> fn);

void useManualClock(bool manual);
bool isManual();
// Moves the manual clock forward, running every timer that falls due in order
// (including timers that those timers start within the interval).
void advance(int ms);
int pendingCount();
}  // namespace Timers
