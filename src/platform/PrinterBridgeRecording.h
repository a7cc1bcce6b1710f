#pragma once
// A bridge that prints nothing and records what it is asked. While a RecordingPrinters
// object lives, every new bridge is a recording one.

#include "platform/PrinterBridge.h"

#include <QList>
#include <QString>
#include <memory>

class RecordingPrinters {
public:
    struct Job {
        int bridge;  // which bridge took it, counted from 1
        QString target;
        QString zpl;
    };
    struct Log {
        int bridgesMade = 0;
        QStringList calls;  // "discover" and "print" in the order asked, of every bridge
        QList<Job> jobs;
    };

    RecordingPrinters();
    ~RecordingPrinters();
    RecordingPrinters(const RecordingPrinters &) = delete;
    RecordingPrinters &operator=(const RecordingPrinters &) = delete;

    const Log &log() const { return *m_log; }

private:
    std::shared_ptr<Log> m_log;
};
