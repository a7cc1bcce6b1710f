#pragma once
// How a benchmark states a figure: one warm-up round that is not counted, then the median of
// its rounds, beside the median of the thread's CPU time (which other work on the machine
// barely moves) and the load average at the start and the end of the measurement. A figure
// line reads `<benchmark>/<figure>: <value> <unit> (goal <goal> <unit>)`.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace BenchFigure {

inline constexpr int MinRounds = 9;

inline double median(QList<double> v) {
    if (v.isEmpty()) return 0;
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

inline double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The first three fields of /proc/loadavg: the machine's load over 1, 5 and 15 minutes.
inline QByteArray load() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return "unknown";
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() >= 3 ? parts.mid(0, 3).join(' ') : QByteArray("unknown");
}

// The rounds of one figure, wall and CPU milliseconds; the load around them.
struct Rounds {
    QList<double> wallMs, cpuMs;
    QByteArray loadBefore, loadAfter;
    double wall() const { return median(wallMs); }
    double cpu() const { return median(cpuMs); }
    void add(double wall, double cpu) {
        wallMs << wall;
        cpuMs << cpu;
    }
};

// A timer for one round: wall and thread CPU time from its start.
class Round {
public:
    Round() : m_cpu(threadCpuMs()) { m_wall.start(); }
    void addTo(Rounds &r) const { r.add(double(m_wall.nsecsElapsed()) / 1e6, threadCpuMs() - m_cpu); }

private:
    QElapsedTimer m_wall;
    double m_cpu;
};

// `work` once as a warm-up, then `rounds` (at least MinRounds) times, each timed whole.
inline Rounds measure(int rounds, const std::function<void()> &work) {
    Rounds r;
    r.loadBefore = load();
    work();
    for (int i = 0; i < std::max(rounds, MinRounds); ++i) {
        const Round round;
        work();
        round.addTo(r);
    }
    r.loadAfter = load();
    return r;
}

// The detail line of a figure: its rounds, the CPU median and the load it was measured under.
inline void printRounds(const char *figure, const Rounds &r) {
    std::printf("  %s: median of %d rounds after a warm-up; CPU %.1f ms; load %s -> %s\n", figure,
                int(r.wallMs.size()), r.cpu(), r.loadBefore.constData(), r.loadAfter.constData());
}

inline QString line(const char *figure, double value, const char *unit, double goal, int decimals = 1) {
    return QStringLiteral("%1: %2 %3 (goal %4 %3)")
        .arg(QLatin1String(figure))
        .arg(value, 0, 'f', decimals)
        .arg(QLatin1String(unit))
        .arg(goal);
}

}  // namespace BenchFigure
