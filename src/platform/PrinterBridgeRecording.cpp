/*
 * Swaps in bridges that append each request to one shared log, from the construction of
 * RecordingPrinters to its destruction.
 */
#include "platform/PrinterBridgeRecording.h"

namespace {
class RecordingBridge : public PrinterBridge {
public:
    explicit RecordingBridge(std::shared_ptr<RecordingPrinters::Log> log) : m_log(std::move(log)) {
        m_number = ++m_log->bridgesMade;
    }
    void discoverPrinters() override { m_log->calls << QStringLiteral("discover"); }
    void print(const QString &target, const QString &zpl) override {
        m_log->calls << QStringLiteral("print");
        m_log->jobs.append({m_number, target, zpl});
    }

private:
    std::shared_ptr<RecordingPrinters::Log> m_log;
    int m_number;
};
}  // namespace

RecordingPrinters::RecordingPrinters() : m_log(std::make_shared<Log>()) {
    // The factory and each bridge hold the log too, so a bridge that outlives this object can
    // still record.
    PrinterBridges::setFactory([log = m_log] { return std::make_unique<RecordingBridge>(log); });
}

RecordingPrinters::~RecordingPrinters() { PrinterBridges::setFactory({}); }
