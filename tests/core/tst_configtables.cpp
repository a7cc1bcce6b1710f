/*
 * Checks how the single-row configuration tables are read, from a file without tables up to one
 * with several rows. Each reader returns a status together with optional fields: Failed if the
 * table is missing, Empty if it has no row, Found otherwise. Accessors such as dpi() turn a
 * missing value into a default, while the optional fields keep the difference between no value and
 * zero. BuildDB makes the tables, so it runs before any row is inserted.
 */
#include "DbStorageFile.h"
#include "core/Connection.h"
#include "core/database/BuildDB.h"
#include "core/database/ConfigTables.h"

#include <QtTest>

using namespace ConfigTables;

class TstConfigTables : public QObject {
    Q_OBJECT
private slots:
    // Readers must be usable before BuildDB has run: the status reports the failure, and the
    // accessors still give their defaults.
    void missingTablesReadAsFailedWithDefaults() {
        DbStorageFile file;  // a new installation: no table yet
        const auto device = readDeviceInfo();
        QCOMPARE(device.status, ReadStatus::Failed);
        QVERIFY(!device.hasRow());
        QCOMPARE(device.dpi(), 0);
        QCOMPARE(readPrinterSetup().startLine(), 320);
        QCOMPARE(readCompany().printer(), QString());
        QCOMPARE(readSettings().status, ReadStatus::Failed);
    }

    void freshFileReadsEmptyWithDefaults() {
        DbStorageFile file;
        // Makes the tables but puts no rows into the ones read here, which turns Failed into
        // Empty.
        BuildDB::run();
        QCOMPARE(readDeviceInfo().status, ReadStatus::Empty);
        QCOMPARE(readSettings().status, ReadStatus::Empty);
        QCOMPARE(readSalesManGeneralSettings().status, ReadStatus::Empty);
        // The optional field has to be tested before it is dereferenced, since an empty table
        // leaves it without a value.
        QVERIFY(!readSalesManGeneralSettings().ModifyPrice.has_value());
        const auto printer = readPrinterSetup();
        QCOMPARE(printer.status, ReadStatus::Empty);
        QCOMPARE(printer.startLine(), 320);
        QVERIFY(!printer.companyInfo());
        const auto company = readCompany();
        QCOMPARE(company.status, ReadStatus::Empty);
        QCOMPARE(company.name(), QString());
        // name() returns an empty string when there is no value, so only the optional field shows
        // that nothing was stored.
        QVERIFY(!company.Name.has_value());
    }

    // The two rows of each table differ in every column checked, so a value taken from the first
    // row is noticed at once.
    void lastRowWins() {
        DbStorageFile file;
        BuildDB::run();
        QVERIFY(file.exec("INSERT INTO DeviceInfo (ID, USERNAME, WSDl, DPI, OPCounting) "
                          "VALUES (3, 'first', 'http://a', 120, 0)"));
        QVERIFY(file.exec("INSERT INTO DeviceInfo (ID, USERNAME, WSDl, DPI, OPCounting) "
                          "VALUES (7, 'second', 'http://b', 240, 1)"));
        QVERIFY(file.exec("INSERT INTO Company VALUES ('A', '1', 'AA:BB', 'Rep A')"));
        QVERIFY(file.exec("INSERT INTO Company VALUES ('B', '2', 'CC:DD', 'Rep B')"));
        // The flags are opposite in the two rows. HidePrices must come back as a stored 0, not as
        // a missing value.
        QVERIFY(file.exec("INSERT INTO Settings (VAT, OrderSerial, HidePrices) VALUES (16, 0, 1)"));
        QVERIFY(file.exec("INSERT INTO Settings (VAT, OrderSerial, HidePrices) VALUES (8, 1, 0)"));

        const auto device = readDeviceInfo();
        QCOMPARE(device.status, ReadStatus::Found);
        // The field holds a 64-bit integer, and QCOMPARE wants the same type on both sides.
        QCOMPARE(*device.ID, qint64(7));
        QCOMPARE(*device.USERNAME, QStringLiteral("second"));
        QCOMPARE(*device.WSDl, QStringLiteral("http://b"));
        QCOMPARE(device.dpi(), 240);
        QCOMPARE(device.opCounting(), 1);
        // The complete row also stays available by column name.
        QCOMPARE(device.record.value("ID").toInt(), 7);
        QCOMPARE(readCompany().printer(), QStringLiteral("CC:DD"));
        QCOMPARE(readCompany().salesManName(), QStringLiteral("Rep B"));
        const auto settings = readSettings();
        QCOMPARE(*settings.VAT, 8.0);
        QCOMPARE(*settings.OrderSerial, qint64(1));
        QCOMPARE(*settings.HidePrices, qint64(0));
    }

    void nullAndNonNumbersReadAsNoValue_data() {
        QTest::addColumn<QString>("stored");  // SQL literal bound into ModifyPrice and StartLine
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<qint64>("number");
        QTest::newRow("NULL") << "NULL" << false << qint64(0);
        // SQLite keeps text that is not a number as text even in a numeric column, so the reader
        // has to reject it itself.
        QTest::newRow("empty text") << "''" << false << qint64(0);
        QTest::newRow("word") << "'abc'" << false << qint64(0);
        QTest::newRow("zero") << "0" << true << qint64(0);
        QTest::newRow("number") << "5" << true << qint64(5);
        // A real is accepted and read as an integer, here 2.
        QTest::newRow("real") << "2.0" << true << qint64(2);
        QTest::newRow("beyond 64 bits") << "1e300" << false << qint64(0);
        // The lowest 64-bit integer is about -9.22e18, so this value lies just below the range.
        QTest::newRow("beyond 64 bits, negative") << "-9.3e18" << false << qint64(0);
    }
    void nullAndNonNumbersReadAsNoValue() {
        QFETCH(QString, stored);
        QFETCH(bool, hasValue);
        QFETCH(qint64, number);
        DbStorageFile file;
        BuildDB::run();
        // The literal is joined into the statement so that SQLite parses it; NULL or 1e300 then
        // arrives with its own type and not as a string.
        QVERIFY(file.exec("INSERT INTO SalesManGeneralSettings (ModifyPrice) VALUES (" + stored + ")"));
        QVERIFY(file.exec("INSERT INTO PrinterSetup (StartLine, ZplImage) VALUES (" + stored + ", NULL)"));
        const auto rights = readSalesManGeneralSettings();
        QCOMPARE(rights.ModifyPrice.has_value(), hasValue);
        // Dereferencing an optional without a value is undefined, hence the condition.
        if (hasValue) QCOMPARE(*rights.ModifyPrice, number);
        const auto printer = readPrinterSetup();
        // With a row, a column without a number counts as 0 (the 320 is for no row only).
        QCOMPARE(printer.startLine(), int(number));
        QCOMPARE(printer.zplImage(), QString());
        QVERIFY(!printer.ZplImage.has_value());
    }

    void olderLayoutLeavesLaterColumnsWithoutValue() {
        DbStorageFile file;
        // Step 1 creates DeviceInfo without OPCounting. A missing column must not make the read
        // fail: the row is Found, and only that field has no value.
        BuildDB::runSteps(file.db(), 1, 1);
        QVERIFY(file.exec("INSERT INTO DeviceInfo (ID, DPI) VALUES (4, 160)"));
        // Passes the fixture's connection itself, because run() is not called here.
        const auto device = readDeviceInfo(file.db());
        QCOMPARE(device.status, ReadStatus::Found);
        QCOMPARE(device.dpi(), 160);
        QVERIFY(!device.OPCounting.has_value());
        QCOMPARE(device.opCounting(), 0);
    }
};

QTEST_GUILESS_MAIN(TstConfigTables)
#include "tst_configtables.moc"
