/*
 * Checks how a print job gets its target, where the printer address comes from, and what
 * PrintOrder does with the job. PrintTarget joins address, code and type with '##', and PrintOrder
 * makes a bridge per job, on which it calls discover and then print. RecordingPrinters stands in
 * for real bridges and keeps the calls for inspection, except in the Bluetooth test. The
 * manufacturer override is global and decides whether anything is printed, so cleanup() lifts it
 * after each test.
 */
#include "TestDb.h"
#include "core/print/PrintOrder.h"
#include "core/print/PrintTarget.h"
#include "platform/Device.h"
#include "platform/PrinterBridgeBluetooth.h"
#include "platform/PrinterBridgeRecording.h"

#include <QtTest>

namespace {
const QString Printer = QStringLiteral("AC:3F:A4:52:19:0B");
// Arabic letters, '&', '<' and commas show whether the text reaches the bridge unchanged, without
// escaping or loss.
const QString Zpl = QStringLiteral("^XA^CI28^FO20,20^A@N,30,30^FDفاتورة 12 & <1>^FS^XZ");
}  // namespace

class TstPrintOrder : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Device::overrideManufacturer(std::nullopt); }

    void targets_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        QTest::newRow("document") << PrintTarget::document(Printer) << Printer + "##00##00";
        QTest::newRow("receipt 15") << PrintTarget::receipt(Printer, "15") << Printer + "##15##P";
        QTest::newRow("no printer set") << PrintTarget::document("") << "##00##00";
    }
    void targets() {
        QFETCH(QString, target);
        QFETCH(QString, expected);
        QCOMPARE(target, expected);
        // The address is what stands before the first '##'. For '##00##00' that position is 0, so
        // the expected address is empty.
        QCOMPARE(PrinterBridges::printerAddress(target), expected.left(expected.indexOf("##")));
    }

    void companyPrinterIsTheLastRows() {
        TestDb db;
        // A missing table and, below, an empty one both give an empty address instead of an error.
        QCOMPARE(PrintTarget::companyPrinter(), QString());
        QVERIFY(db.exec("CREATE TABLE Company (Name TEXT, Printer TEXT)"));
        QCOMPARE(PrintTarget::companyPrinter(), QString());
        QVERIFY(db.exec("INSERT INTO Company VALUES ('A', '00:11:22:33:44:55')"));
        QVERIFY(db.exec("INSERT INTO Company VALUES ('B', 'AC:3F:A4:52:19:0B')"));
        QCOMPARE(PrintTarget::companyPrinter(), Printer);
        // The last row decides even when its printer is NULL: the result is empty and does not
        // fall back to company B.
        QVERIFY(db.exec("INSERT INTO Company VALUES ('C', NULL)"));
        QCOMPARE(PrintTarget::companyPrinter(), QString());
    }

    void everyJobGetsANewBridge() {
        RecordingPrinters printers;
        Device::overrideManufacturer(QStringLiteral("samsung"));
        PrintOrder order;
        order.Print(Zpl, PrintTarget::document(Printer));
        // The same PrintOrder is used twice and still makes two bridges, numbered 1 and 2 in the
        // log. A bridge kept in the object would give two bridges in all, not three.
        order.Print(Zpl, PrintTarget::document(Printer));  // the copy
        PrintOrder().Print("^XA^XZ", PrintTarget::receipt(Printer, "15"));

        const auto &log = printers.log();
        QCOMPARE(log.bridgesMade, 3);
        QCOMPARE(log.calls, (QStringList{"discover", "print", "discover", "print", "discover", "print"}));
        QCOMPARE(log.jobs.size(), 3);
        QCOMPARE(log.jobs.at(0).bridge, 1);
        QCOMPARE(log.jobs.at(1).bridge, 2);
        QCOMPARE(log.jobs.at(0).target, Printer + "##00##00");
        QCOMPARE(log.jobs.at(0).zpl, Zpl);
        QCOMPARE(log.jobs.at(2).target, Printer + "##15##P");
    }

    void iosPrintsNothing() {
        RecordingPrinters printers;
        Device::overrideManufacturer(QStringLiteral("Apple iOS"));
        PrintOrder().Print(Zpl, PrintTarget::document(Printer));
        // The job stops before a bridge is even made, not just before printing.
        QCOMPARE(printers.log().bridgesMade, 0);
        QVERIFY(printers.log().jobs.isEmpty());
    }

    void bluetoothWithoutAdapterDropsTheJob_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("printer address") << PrintTarget::receipt(Printer, "15");
        QTest::newRow("no address") << PrintTarget::document("");
        QTest::newRow("not an address") << PrintTarget::document("printer-1");
    }
    void bluetoothWithoutAdapterDropsTheJob() {
        QFETCH(QString, target);
        // With an adapter present the job could really start, and the counts below would say
        // nothing about the case tested.
        if (BluetoothPrinterBridge::adapterAvailable()) QSKIP("this machine has a Bluetooth adapter");
        Device::overrideManufacturer(QStringLiteral("samsung"));
        PrintOrder().Print(Zpl, target);
        QCOMPARE(BluetoothPrinterBridge::jobsInFlight(), 0);
        // qWait() runs the event loop, so queued signals and short timers get their turn before
        // the second count.
        QTest::qWait(50);  // nothing pending fires later either
        QCOMPARE(BluetoothPrinterBridge::jobsInFlight(), 0);
    }
};

QTEST_MAIN(TstPrintOrder)
#include "tst_printorder.moc"
