// The print side's log of receipts printed in full, which marks reprints as copies.
#include "core/Sql.h"
#include "core/print/PrintLog.h"
#include "core/print/PrintOrder.h"
#include "core/print/PrintTarget.h"
#include "platform/Device.h"
#include "platform/PrinterBridge.h"

#include <QFile>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

// The first two tests work on a Printers.db in their own temporary directory, while the last uses
// the program's own log path, because PrintOrder takes no path.
class TstPrintLog : public QObject {
    Q_OBJECT
private slots:
    // A target reads address##code##type. Only a receipt with a code is logged: '00' in both
    // places marks a document, and two separators in a row leave the code empty.
    void record_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("receipt") << "AA:BB:CC:DD:EE:FF##15##P" << true;
        QTest::newRow("document") << "AA:BB:CC:DD:EE:FF##00##00" << false;
        QTest::newRow("no code") << "AA:BB####P" << false;
        QTest::newRow("address only") << "AA:BB" << false;
    }
    void record() {
        QFETCH(QString, target);
        QFETCH(bool, recorded);
        QTemporaryDir dir;
        const QString path = dir.filePath("Printers.db");
        QCOMPARE(PrintLog::recordPrinted(target, path), recorded);
        if (!recorded) return;
        // The table is made where it is missing; a second print adds a second row.
        QVERIFY(PrintLog::recordPrinted(target, path));
        QSqlDatabase db = Sql::openConnection(path);
        const auto rows = Sql::select(db, "SELECT Code, Type FROM PrintLog ORDER BY rowid");
        // Printing the same receipt twice gives two rows, so the log counts prints and does not
        // fold duplicates.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].value(0).toString() + rows[0].value(1).toString(), QString("15P"));
        Sql::closeConnection(db);
    }

    void existingLogWithMoreColumns() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Printers.db");
        QSqlDatabase db = Sql::openConnection(path);
        // With a third column in the table, an insert of two values works only if it names its
        // columns. This connection also stays open meanwhile, so the count shows that the new row
        // is committed and visible to others.
        QVERIFY(Sql::exec(db, "CREATE TABLE PrintLog (Code TEXT, Type TEXT, Dat TEXT)"));
        QVERIFY(PrintLog::recordPrinted("AA##7##P", path));
        QCOMPARE(Sql::scalar(db, "SELECT count(*) FROM PrintLog WHERE Code = '7' AND Type = 'P'").toInt(), 1);
        Sql::closeConnection(db);
    }

    // The print path logs what its bridge reports written whole, and only that.
    void printPathLogsWrittenJobs() {
        struct Bridge : PrinterBridge {
            bool writes;
            explicit Bridge(bool w) : writes(w) {}
            void discoverPrinters() override {}
            void print(const QString &target, const QString &) override {
                // The callback may be unset, and a job that is not written must end without
                // calling it. It runs inside print(), so the log is complete when Print() returns.
                if (writes && m_written) m_written(target);
            }
        };
        bool writes = true;
        // The lambda holds writes by reference, and each bridge copies it when made. Since every
        // job asks for a new bridge, setting it to false later affects just the next job.
        PrinterBridges::setFactory([&writes] { return std::make_unique<Bridge>(writes); });
        Device::overrideManufacturer(QStringLiteral("samsung"));
        // Rows from earlier runs would upset the count below.
        QFile::remove(PrintLog::databasePath());
        PrintOrder().Print("^XA^XZ", PrintTarget::receipt("AA:BB", "15"));
        PrintOrder().Print("^XA^XZ", PrintTarget::document("AA:BB"));
        writes = false;  // a job the printer never took whole
        PrintOrder().Print("^XA^XZ", PrintTarget::receipt("AA:BB", "16"));
        // The factory refers to a local variable, so it must be taken out before the test ends.
        PrinterBridges::setFactory({});
        Device::overrideManufacturer(std::nullopt);

        QSqlDatabase db = Sql::openConnection(PrintLog::databasePath());
        const auto rows = Sql::select(db, "SELECT Code || Type FROM PrintLog ORDER BY rowid");
        // Of three jobs one is logged: receipt 15. The document was written but has no receipt
        // code, and receipt 16 was never reported as written.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].value(0).toString(), QString("15P"));
        Sql::closeConnection(db);
    }
};

QTEST_MAIN(TstPrintLog)
#include "tst_printlog.moc"
