#include "core/print/PrintOrder.h"

#include "core/print/PrintLog.h"
#include "platform/Device.h"
#include "platform/PrinterBridge.h"

void PrintIOS::Print(const QString &, const QString &) {}

PrintAndriod::PrintAndriod() : m_bridge(PrinterBridges::create()) {
    // A receipt written whole is logged, so that its reprint prints as a copy.
    m_bridge->setWrittenHandler([](const QString &target) { PrintLog::recordPrinted(target); });
}
PrintAndriod::~PrintAndriod() = default;

void PrintAndriod::Print(const QString &zpl, const QString &target) {
    m_bridge->discoverPrinters();  // not waited for
    m_bridge->print(target, zpl);
}

void PrintOrder::Print(const QString &zpl, const QString &target) {
    if (Device::isIOS())
        m_path = std::make_unique<PrintIOS>();
    else
        m_path = std::make_unique<PrintAndriod>();
    m_path->Print(zpl, target);
}
