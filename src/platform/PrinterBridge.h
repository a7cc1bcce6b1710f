#pragma once
// The label-printer bridge: the platform side of printing. Every job makes a new bridge
// through create(); tests put a recording bridge in its place with setFactory(). What is
// made of a job written whole (the print log) is the caller's: it hears of it through
// setWrittenHandler().

#include <QString>
#include <functional>
#include <memory>

class PrinterBridge {
public:
    virtual ~PrinterBridge() = default;
    // Starts looking for printers; what it finds is the bridge's own business.
    virtual void discoverPrinters() = 0;
    // Sends `zpl` to the printer whose address heads `target` (the whole print target text
    // goes in the address place). Returns at once and reports nothing.
    virtual void print(const QString &target, const QString &zpl) = 0;

    // Told the target of each job of this bridge whose text reached the printer whole; the
    // handler is kept by the job, so it may still run after the bridge has gone.
    using WrittenHandler = std::function<void(const QString &target)>;
    void setWrittenHandler(WrittenHandler handler) { m_written = std::move(handler); }

protected:
    WrittenHandler m_written;
};

namespace PrinterBridges {
using Factory = std::function<std::unique_ptr<PrinterBridge>()>;
std::unique_ptr<PrinterBridge> create();  // the Bluetooth bridge unless a factory is set
void setFactory(Factory factory);         // an empty factory restores the Bluetooth bridge

// The printer address at the head of a print target text: everything before the first "##".
QString printerAddress(const QString &target);
}  // namespace PrinterBridges
