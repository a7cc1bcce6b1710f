#pragma once
// Label printers over Bluetooth: the ZPL text goes over the serial port profile (RFCOMM) to
// the printer's address. A job lives on its own until the text is written or the printer
// cannot be reached, so the bridge object may go at once. Without a Bluetooth adapter
// nothing is sent and nothing breaks: the job is dropped with a warning in the log.

#include "platform/PrinterBridge.h"

class BluetoothPrinterBridge : public PrinterBridge {
public:
    void discoverPrinters() override;
    void print(const QString &target, const QString &zpl) override;

    static bool adapterAvailable();
    static int jobsInFlight();  // jobs still connecting or writing
};
