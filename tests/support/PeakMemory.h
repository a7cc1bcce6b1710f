#pragma once
// The process's peak resident size (Linux), to show that an input did not blow up in memory.

#include <QFile>

namespace PeakMemory {

inline qint64 statusKb(const char *field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Lets the peak be measured from here on (Linux 4.0 and later).
inline void reset() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The peak's growth over the resident size at `reset()`, in kB.
class Growth {
public:
    Growth() : m_before(statusKb("VmRSS:")) { reset(); }
    qint64 kb() const { return statusKb("VmHWM:") - m_before; }

private:
    qint64 m_before;
};

}  // namespace PeakMemory
