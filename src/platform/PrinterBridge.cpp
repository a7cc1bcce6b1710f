/*
 * Makes bridges through the set factory, or the Bluetooth one by default, and cuts the address out
 * of a print target.
 */
#include "platform/PrinterBridge.h"

#include "platform/PrinterBridgeBluetooth.h"

namespace {
PrinterBridges::Factory &factory() {
    static PrinterBridges::Factory f;
    return f;
}
}  // namespace

std::unique_ptr<PrinterBridge> PrinterBridges::create() {
    if (factory()) return factory()();
    return std::make_unique<BluetoothPrinterBridge>();
}

void PrinterBridges::setFactory(Factory f) { factory() = std::move(f); }

QString PrinterBridges::printerAddress(const QString &target) {
    // "A##B##C" gives "A"; a text without the mark is returned whole.
    const qsizetype end = target.indexOf(QStringLiteral("##"));
    return end < 0 ? target : target.left(end);
}
