// The package: its address beside the service, and its unpacking into storage, where an
// entry whose name would leave the directory is skipped.
#include "MasterDataPackageBuilder.h"
#include "sync/MasterDataPackage.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The address cases are pure text work; the unpacking cases write real archives into temporary
// directories and check both the returned result and the files on disk.
class TstMasterDataPackage : public QObject {
    Q_OBJECT
private slots:
    void address_data() {
        QTest::addColumn<QString>("wsdl");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Service") << "http://h:81/VendrolixWS/Service.asmx?WSDL" << "http://h:81/VendrolixWS/12.zip";
        QTest::newRow("service") << "http://h:81/VendrolixWS/service.asmx?WSDL" << "http://h:81/VendrolixWS/12.zip";
        // Only the two spellings above are recognised. Another case leaves the address as it was,
        // so it still points at the service and not at a package.
        QTest::newRow("other case, unchanged") << "http://h/VendrolixWS/SERVICE.ASMX?WSDL" << "http://h/VendrolixWS/SERVICE.ASMX?WSDL";
        QTest::newRow("lower-case query, unchanged") << "http://h/WS/Service.asmx?wsdl" << "http://h/WS/Service.asmx?wsdl";
        QTest::newRow("first occurrence only") << "http://h/Service.asmx?WSDL/Service.asmx?WSDL" << "http://h/12.zip/Service.asmx?WSDL";
        // The two spellings are replaced independently, each at its first occurrence, so this
        // address gets 12.zip twice.
        QTest::newRow("each spelling once") << "http://h/Service.asmx?WSDL#service.asmx?WSDL" << "http://h/12.zip#12.zip";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("NULL read as text") << "null" << "null";
    }
    void address() {
        QFETCH(QString, wsdl);
        QFETCH(QString, expected);
        QCOMPARE(MasterDataPackage::address(wsdl, "12"), expected);
        QCOMPARE(MasterDataPackage::packageName(12), QString("12.zip"));
        QCOMPARE(MasterDataPackage::datasetName(12), QString("data12.xml"));
    }

    void unpacksEntryByEntrySkippingNamesThatLeave() {
        QTemporaryDir root;
        // Storage lies one level below the temporary root, so an entry that climbs out of it lands
        // in root, where the test can look for it.
        const QString storage = root.filePath("storage");
        QDir().mkpath(storage);
        QFile old(storage + "/data12.xml");
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old file has 1000 bytes and the new content 4. Writing over it without truncating
        // would leave 996 old bytes behind.
        old.write(QByteArray(1000, 'o'));
        old.close();
        // Entries that stay inside and entries that leave are mixed, and readme.txt comes last to
        // show that a skipped name doesn't end the unpacking.
        const QByteArray zip = MasterDataPackageBuilder::zip({{"data12.xml", "<r/>"},
                                                              {"pics/", {}},
                                                              {"pics/1.png", "PNG"},
                                                              {"../outside.txt", "x"},
                                                              {"pics/../../outside2.txt", "x"},
                                                              {"/tmp/absolute-vx-test.txt", "x"},
                                                              {"readme.txt", "kept"}});
        const QString zipPath = storage + "/12.zip";
        QFile z(zipPath);
        QVERIFY(z.open(QIODevice::WriteOnly));
        z.write(zip);
        // Closing flushes the archive to disk before unpack() opens it by path.
        z.close();
        const auto result = MasterDataPackage::unpack(zipPath, storage);
        QVERIFY2(result.ok, qPrintable(result.error));
        // The directory entry pics/ is in neither list; only files are reported. The order is that
        // of the archive.
        QCOMPARE(result.extracted, QStringList({"data12.xml", "pics/1.png", "readme.txt"}));
        // Skipped names are reported as written in the archive, and skipping them still leaves ok
        // true. From storage, pics/../../outside2.txt resolves to root/outside2.txt.
        QCOMPARE(result.skipped, QStringList({"../outside.txt", "pics/../../outside2.txt", "/tmp/absolute-vx-test.txt"}));
        QVERIFY(!QFile::exists(root.filePath("outside.txt")));
        QVERIFY(!QFile::exists(root.filePath("outside2.txt")));
        QVERIFY(!QFile::exists("/tmp/absolute-vx-test.txt"));
        QFile data(storage + "/data12.xml");
        QVERIFY(data.open(QIODevice::ReadOnly));
        QCOMPARE(data.readAll(), QByteArray("<r/>"));  // replaced whole, not overwritten in part
        QFile pic(storage + "/pics/1.png");
        QVERIFY(pic.open(QIODevice::ReadOnly));
        QCOMPARE(pic.readAll(), QByteArray("PNG"));
    }

    void refusesWhatIsNoArchive_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("an HTML page") << QByteArray("<html><body>Not Found</body></html>");
        // A ZIP keeps its central directory at the end, so the first half of the bytes is an
        // archive without its index.
        QByteArray cut = MasterDataPackageBuilder::package(12, QByteArray(5000, 'x'));
        QTest::newRow("cut short") << cut.left(cut.size() / 2);
        QByteArray damaged = MasterDataPackageBuilder::package(12, QByteArray("<r>some text long enough to matter</r>"));
        // XOR with 0x55 flips four bits, so the byte is certain to differ whatever it was, while
        // the length stays the same.
        damaged[40] = damaged[40] ^ 0x55;
        QTest::newRow("damaged bytes") << damaged;
    }
    void refusesWhatIsNoArchive() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile z(dir.filePath("12.zip"));
        QVERIFY(z.open(QIODevice::WriteOnly));
        z.write(bytes);
        z.close();
        const auto result = MasterDataPackage::unpack(z.fileName(), dir.path());
        // A failure needs both a false ok and a text, so that the caller has something to show.
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstMasterDataPackage)
#include "tst_masterdatapackage.moc"
