/*
 * Hands one-shot callbacks to QTimer, or in manual mode queues them against a clock that moves
 * only through advance(). Switching the mode, either way, drops the queued callbacks and sets the
 * clock back to 0.
 */
#include "platform/Timers.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace {
struct Pending {
    qint64 due;
    quint64 serial;
    QPointer<QObject> context;
    // Tells a timer started without a context, which must still run, from one whose context has
    // since been destroyed; the pointer is null in both cases.
    bool hadContext;
    std::function<void()> fn;
};
bool g_manual = false;
qint64 g_now = 0;
quint64 g_serial = 0;
QList<Pending> g_pending;
}  // namespace

void Timers::singleShot(int ms, QObject *context, std::function<void()> fn) {
    if (!g_manual) {
        if (context)
            QTimer::singleShot(ms, context, std::move(fn));
        else
            QTimer::singleShot(ms, std::move(fn));
        return;
    }
    g_pending.append({g_now + qMax(0, ms), ++g_serial, context, context != nullptr, std::move(fn)});
}

void Timers::useManualClock(bool manual) {
    g_manual = manual;
    g_pending.clear();
    g_now = 0;
}

bool Timers::isManual() { return g_manual; }

void Timers::advance(int ms) {
    const qint64 target = g_now + ms;
    for (;;) {
        // The earliest due time wins, and equal times run in the order they were started.
        auto next = std::min_element(g_pending.begin(), g_pending.end(),
                                     [](const Pending &a, const Pending &b) {
                                         return a.due != b.due ? a.due < b.due : a.serial < b.serial;
                                     });
        if (next == g_pending.end() || next->due > target) break;
        // Taken out of the list before it runs, because the callback may start timers and so
        // invalidate the iterator. With the clock at 0, advance(100) runs a timer due at 50; one
        // of 30 ms started by it falls due at 80 and runs in the same call.
        Pending p = std::move(*next);
        g_pending.erase(next);
        g_now = p.due;
        if (p.hadContext && !p.context) continue;
        p.fn();
    }
    g_now = target;
}

int Timers::pendingCount() { return int(g_pending.size()); }
