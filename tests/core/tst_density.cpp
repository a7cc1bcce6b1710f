/*
 * Checks which screen density is chosen at start and how the stored one is read. decide() works on
 * an Inputs value alone, so its rule is tested as a table without a device or a file. A usable
 * stored density comes first, then the manufacturer, then certain screen sizes, and last the
 * density the toolkit reports. storedDensity() supplies the first of these from the database file
 * and returns 0 if there is none.
 */
#include "core/CustomRuntimeDPIProvider.h"
#include "core/Sql.h"

#include <QTemporaryDir>
#include <QtTest>

using Inputs = CustomRuntimeDPIProvider::Inputs;
// Qt Test keeps table values in QVariant, which needs Inputs registered as a metatype. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Inputs)

class TstDensity : public QObject {
    Q_OBJECT
private slots:
    void rule_data() {
        QTest::addColumn<Inputs>("in");
        QTest::addColumn<double>("dpi");
        const QString android = "Android Linux";
        // The arguments follow the order stored density, manufacturer, screen size, toolkit
        // density. A stored value of 0 means none.
        auto row = [](double stored, const QString &m, QSize r, double own) {
            Inputs in;
            in.storedDensity = stored;
            in.manufacturer = m;
            in.resolution = r;
            in.toolkitDensity = own;
            return in;
        };
        QTest::newRow("stored wins") << row(240, android, {1920, 1200}, 160) << 240.0;
        QTest::newRow("any stored value") << row(200, android, {1920, 1200}, 160) << 200.0;
        // iOS gives 160 here although the toolkit reports 320, so the manufacturer is considered
        // before the toolkit value.
        QTest::newRow("iOS, no stored") << row(0, "Apple iOS", {960, 540}, 320) << 160.0;
        QTest::newRow("iOS, stored 320") << row(320, "Apple iOS", {2560, 1600}, 160) << 320.0;
        QTest::newRow("540x960") << row(0, android, {540, 960}, 160) << 240.0;
        QTest::newRow("960x540") << row(0, android, {960, 540}, 160) << 240.0;
        QTest::newRow("480x800") << row(0, android, {480, 800}, 160) << 240.0;
        // Width and height are not interchangeable: 480x800 is matched above, but 800x480 is not
        // and falls through to the toolkit's 120.
        QTest::newRow("800x480 is not listed") << row(0, android, {800, 480}, 120) << 120.0;
        QTest::newRow("other screen: own class") << row(0, android, {1280, 800}, 320) << 320.0;
        // A typo stored by an older save must not put the login out of the window.
        QTest::newRow("1600 stored for 160: automatic") << row(1600, android, {1280, 800}, 160) << 160.0;
        // A rejected value counts as none, and the usual rule goes on: 960x540 leads to 240, not
        // to the 160 the toolkit reports.
        QTest::newRow("16 stored for 160: automatic") << row(16, android, {960, 540}, 160) << 240.0;
        // After the negative value is dropped, the iOS rule decides and gives 160, not 320.
        QTest::newRow("negative stored: automatic") << row(-160, "Apple iOS", {1280, 800}, 320) << 160.0;
        // 80 is still accepted, while the 16 above is not.
        QTest::newRow("lowest in range") << row(80, android, {1280, 800}, 160) << 80.0;
        // The login and the access-code screen must stay within the device's own screen.
        QTest::newRow("240 stored on a 1280x800 screen: automatic") << row(240, android, {1280, 800}, 160) << 160.0;
        QTest::newRow("167 stored on a 1280x800 screen") << row(167, android, {1280, 800}, 160) << 167.0;
        // The size limit does not lower this one, since 240 is also what 960x540 gets without a
        // stored value.
        QTest::newRow("240 stored on a small screen: its class") << row(240, android, {960, 540}, 160) << 240.0;
        // An empty QSize is invalid, so there is no screen to measure the stored value against.
        QTest::newRow("screen size unknown: up to 320") << row(320, android, {}, 160) << 320.0;
    }
    void rule() {
        QFETCH(Inputs, in);
        QFETCH(double, dpi);
        QCOMPARE(CustomRuntimeDPIProvider::decide(in), dpi);
    }

    void storedDensity_data() {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<double>("dpi");
        QTest::newRow("no table") << QStringList() << 0.0;
        QTest::newRow("no row") << QStringList({"CREATE TABLE DeviceInfo (DPI INTEGER)"}) << 0.0;
        QTest::newRow("last row counts")
            << QStringList({"CREATE TABLE DeviceInfo (DPI INTEGER)", "INSERT INTO DeviceInfo VALUES (120)",
                            "INSERT INTO DeviceInfo VALUES (240)"})
            << 240.0;
        // The last row decides even when it holds NULL; the 240 before it is not used instead.
        QTest::newRow("NULL reads as 0")
            << QStringList({"CREATE TABLE DeviceInfo (DPI INTEGER)", "INSERT INTO DeviceInfo VALUES (240)",
                            "INSERT INTO DeviceInfo VALUES (NULL)"})
            << 0.0;
        // A query on a missing column fails, which must read as 0 as well.
        QTest::newRow("no DPI column") << QStringList({"CREATE TABLE DeviceInfo (ID INTEGER)",
                                                       "INSERT INTO DeviceInfo VALUES (1)"})
                                       << 0.0;
    }
    void storedDensity() {
        QFETCH(QStringList, setup);
        QFETCH(double, dpi);
        QTemporaryDir dir;
        const QString path = dir.filePath("Vendrolix.db");
        {
            // The connection lives only in this block, so it is closed before storedDensity()
            // opens the same file.
            Sql::OwnConnection db(path);
            for (const auto &s : setup) QVERIFY(Sql::exec(db, s));
        }
        QCOMPARE(CustomRuntimeDPIProvider::storedDensity(path), dpi);
    }

    // SQLite's default way of opening creates a missing file. Merely asking for the density must
    // not leave an empty database behind.
    void missingFileIsNotCreated() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Vendrolix.db");
        QCOMPARE(CustomRuntimeDPIProvider::storedDensity(path), 0.0);
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TstDensity)
#include "tst_density.moc"
