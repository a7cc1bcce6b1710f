/*
 * Runs the home screen against a real database file and a real navigator, and checks what it
 * shows, what it writes and which screens its tiles open. Each case first puts rows into the
 * database, then pushes NewHome, because creating and activating that view is what reads the rows
 * and seeds OrderSerial. The results are read back from labels found by object name, from SQL and
 * from the navigator's stack. The login flag, the registered screens and the default locale are
 * process-wide, so the fixture resets the first two around each case.
 */
#include "DbStorageFile.h"
#include "core/Connection.h"
#include "core/HomeMenu.h"
#include "core/HomeTile.h"
#include "core/NewHome.h"
#include "core/Sql.h"
#include "core/database/BuildDB.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"
#include "platform/WebRequests.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSqlRecord>
#include <QToolButton>
#include <QtTest>

using Tile = HomeMenu::Tile;
// QtTest carries table values in QVariant, so the Tile column of tilesOpenTheirScreens needs this
// type known to the meta-type system.
Q_DECLARE_METATYPE(HomeMenu::Tile)

namespace {
// An empty view registered under the names of real screens, so a case can see which name was
// opened and with what data without building that screen.
class Probe : public View {};

// Returns every row and not just the first, so a second seeding would show up as an extra element
// in the comparison.
QList<QVariant> orderSerialRows() {
    QList<QVariant> out;
    for (const QSqlRecord &r : Sql::select(Connection::sqlConnection,
                                           QStringLiteral("SELECT Code FROM OrderSerial")))
        out << r.value(0);
    return out;
}

// A label that is not found yields a marker holding its name instead of a null dereference. The
// comparison then fails with a readable message, and an empty label stays distinct from an absent
// one.
QString text(const View *v, const char *name) {
    auto *l = v->findChild<QLabel *>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}
}  // namespace

class TstHome : public QObject {
    Q_OBJECT

    std::unique_ptr<DbStorageFile> m_file;
    std::unique_ptr<Navigator> m_nav;

    // Returns whether the statement succeeded; callers wrap it in QVERIFY so that a broken setup
    // row stops the case at once.
    bool sql(const QString &statement) { return m_file->exec(statement); }
    // Call this after the setup rows are in, since the first activation already reads them. The
    // assertion vanishes in builds without Q_ASSERT, where a failed push would hand back null.
    NewHome *pushHome() {
        auto *home = qobject_cast<NewHome *>(m_nav->pushView(QStringLiteral("NewHome")));
        Q_ASSERT(home);
        return home;
    }

private slots:
    // QtTest calls this before every test function and again for every data row, so each row
    // starts with its own database. The storage file must exist before BuildDB fills it, and both
    // come before any view is pushed.
    void init() {
        Connection::StaticLoged = true;  // these cases look at the menu, not at the login
        m_file = std::make_unique<DbStorageFile>();
        BuildDB::run();
        m_nav = std::make_unique<Navigator>();
        Navigator::setMain(m_nav.get());
    }
    // The navigator goes before the storage file, so the database outlives the views. A case that
    // registers a screen under a new name must add it to this list, or the name stays registered
    // for later cases; tilesOpenTheirScreens relies on its screen being absent at the first click.
    void cleanup() {
        m_nav.reset();
        m_file.reset();
        for (const char *n : {"Password", "AllOrders", "DashBoard", "SynViewDowanlodTab",
                                 "CustomerView", "SendAll", "SendDailyReportTab", "Cataloge",
                                 "MonthlyPlan", "NewALLAging", "AllAging"})
            ViewRegistry::remove(QLatin1String(n));
        Connection::StaticLoged = false;
    }

    void creationAndActivationSetTheProcessWideValues() {
        // Both values are first set to something other than what is expected, so the checks below
        // cannot pass on a leftover from an earlier case.
        WebRequests::setIdleTimeoutMs(5);
        QLocale::setDefault(QLocale::c());
        NewHome *home = pushHome();
        QCOMPARE(WebRequests::idleTimeoutMs(), 2000000);
        QCOMPARE(QLocale().name(), QString("ar_JO"));
        QCOMPARE(m_nav->names(), QStringList({"NewHome"}));  // logged in: no login asked
        QCOMPARE(text(home, "lblserver0"), QString("0"));
    }

    // The label and the seed come from the same device number but treat bad input differently:
    // NULL reads "null" and 'x7' reads "x7", while both seed 0. A valid number is multiplied by
    // 100000, so device 12 gives 1200000.
    void orderSerialSeed_data() {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QList<QVariant>>("rows");
        QTest::addColumn<QString>("label");
        QTest::newRow("new installation") << QStringList() << QList<QVariant>{0} << "0";
        QTest::newRow("device 12")
            << QStringList{"INSERT INTO DeviceInfo (ID) VALUES (12)"} << QList<QVariant>{1200000}
            << "12";
        QTest::newRow("NULL device number")
            << QStringList{"INSERT INTO DeviceInfo (ID) VALUES (NULL)"} << QList<QVariant>{0}
            << "null";
        QTest::newRow("device number not a number")
            << QStringList{"INSERT INTO DeviceInfo (ID) VALUES ('x7')"} << QList<QVariant>{0}
            << "x7";
        // Device 12 would seed 1200000, but the table already holds 300000 and must keep it. The
        // CREATE TABLE also relies on BuildDB not having made OrderSerial.
        QTest::newRow("existing table is not seeded again")
            << QStringList{"INSERT INTO DeviceInfo (ID) VALUES (12)",
                           "CREATE TABLE OrderSerial (Code INTEGER)",
                           "INSERT INTO OrderSerial VALUES (300000)"}
            << QList<QVariant>{300000} << "12";
    }
    void orderSerialSeed() {
        QFETCH(QStringList, setup);
        QFETCH(QList<QVariant>, rows);
        QFETCH(QString, label);
        for (const QString &s : setup) QVERIFY(sql(s));
        NewHome *home = pushHome();
        QCOMPARE(text(home, "lblserver0"), label);
        // Covering the home view and popping back to it activates it a second time.
        m_nav->pushView(new Probe);
        m_nav->popToFirstView();  // a later activation adds nothing
        QCOMPARE(orderSerialRows(), rows);
        // The column holds an integer, whatever the label reads.
        QCOMPARE(Sql::scalar(Connection::sqlConnection,
                             "SELECT typeof(Code) FROM OrderSerial").toString(),
                 QString("integer"));
    }

    // Checks the calculation alone, without a view. Numeric text counts as a number, and whatever
    // gives no usable number falls back to 0.
    void seedOfDeviceNumbers_data() {
        QTest::addColumn<QVariant>("device");
        QTest::addColumn<qint64>("seed");
        QTest::newRow("7") << QVariant(7) << qint64(700000);
        QTest::newRow("text 12") << QVariant("12") << qint64(1200000);
        QTest::newRow("empty") << QVariant("") << qint64(0);
        QTest::newRow("NULL") << QVariant() << qint64(0);
        // 2^60 itself fits in a qint64, but 2^60 times 100000 exceeds the limit of about 9.2e18,
        // so the result is 0 and not a wrapped number.
        QTest::newRow("too large") << QVariant(qint64(1) << 60) << qint64(0);
    }
    void seedOfDeviceNumbers() {
        QFETCH(QVariant, device);
        QFETCH(qint64, seed);
        QCOMPARE(HomeMenu::orderSerialSeed(device), seed);
    }

    // The tile opens only with both a device row and option 17. Aging2 then picks the screen:
    // exactly 1 gives NewALLAging, anything else here gives AllAging, including 1.5, which must
    // not be cut down to 1. An empty "opens" means the tile stays shut.
    void agingTile_data() {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("opens");
        // The other rows open the tile without inserting this option, so they depend on BuildDB
        // supplying it.
        const QString noOption = "DELETE FROM UserOption WHERE Code = 17";
        QTest::newRow("no option 17")
            << QStringList{"INSERT INTO DeviceInfo (ID) VALUES (1)", noOption,
                           "INSERT INTO Settings (Aging2) VALUES (1)"}
            << QString();
        QTest::newRow("Aging2 1") << QStringList{"INSERT INTO DeviceInfo (ID) VALUES (1)",
                                                 "INSERT INTO Settings (Aging2) VALUES (1)"}
                                  << "NewALLAging";
        QTest::newRow("Aging2 0") << QStringList{"INSERT INTO DeviceInfo (ID) VALUES (1)",
                                                 "INSERT INTO Settings (Aging2) VALUES (0)"}
                                  << "AllAging";
        QTest::newRow("Aging2 1.5") << QStringList{"INSERT INTO DeviceInfo (ID) VALUES (1)",
                                                   "INSERT INTO Settings (Aging2) VALUES (1.5)"}
                                    << "AllAging";
        QTest::newRow("no Settings row")
            << QStringList{"INSERT INTO DeviceInfo (ID) VALUES (1)"} << "AllAging";
        // Without a device record the option is never read: the tile stays shut.
        QTest::newRow("no DeviceInfo row") << QStringList() << QString();
    }
    void agingTile() {
        QFETCH(QStringList, setup);
        QFETCH(QString, opens);
        for (const QString &s : setup) QVERIFY(sql(s));
        // Both screens are registered in every row, so a tile that does not open is shut by
        // permission and not for lack of a screen.
        ViewRegistry::add("NewALLAging", [] { return new Probe; });
        ViewRegistry::add("AllAging", [] { return new Probe; });
        NewHome *home = pushHome();
        // Called directly because click() does nothing on a disabled button; this way openTile
        // itself has to refuse.
        home->openTile(Tile::Aging);
        QCOMPARE(m_nav->length(), opens.isEmpty() ? 1 : 2);
        if (!opens.isEmpty()) QCOMPARE(m_nav->nameAt(1), opens);
        QCOMPARE(home->tile(Tile::Aging)->isEnabled(), !opens.isEmpty());
    }

    void tilesOpenTheirScreens_data() {
        QTest::addColumn<Tile>("tile");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("data");
        QTest::newRow("archive") << Tile::AllOrders << "AllOrders" << QVariantMap();
        QTest::newRow("reports") << Tile::DashBoard << "DashBoard" << QVariantMap();
        QTest::newRow("download") << Tile::Download << "SynViewDowanlodTab"
                                  << QVariantMap{{"URL", QString("")}};
        QTest::newRow("customers") << Tile::CustomerView << "CustomerView" << QVariantMap();
        QTest::newRow("upload") << Tile::Upload << "SendAll"
                                << QVariantMap{{"URL", QString("http://b/Service.asmx?WSDL")}};
        QTest::newRow("daily report") << Tile::DailyReportUpload << "SendDailyReportTab"
                                      << QVariantMap();
        QTest::newRow("catalog") << Tile::Catalog << "Cataloge" << QVariantMap();
        QTest::newRow("plan") << Tile::MonthlyPlan << "MonthlyPlan" << QVariantMap();
    }
    void tilesOpenTheirScreens() {
        QFETCH(Tile, tile);
        QFETCH(QString, screen);
        QFETCH(QVariantMap, data);
        // Two rows share the same ID and differ only in address, so the upload row can tell that
        // the later one is used.
        QVERIFY(sql("INSERT INTO DeviceInfo (ID, WSDl) VALUES (1, 'http://a/Service.asmx?WSDL')"));
        QVERIFY(sql("INSERT INTO DeviceInfo (ID, WSDl) VALUES (1, 'http://b/Service.asmx?WSDL')"));
        NewHome *home = pushHome();
        QToolButton *button = home->tile(tile);
        QVERIFY(button);
        QVERIFY(!button->text().isEmpty());
        // Clicking before and after registration shows that the screen is looked up at each click,
        // and that a failed lookup leaves the stack and the button usable.
        button->click();  // not built yet: nothing opens
        QCOMPARE(m_nav->length(), 1);
        ViewRegistry::add(screen, [] { return new Probe; });
        button->click();
        QCOMPARE(m_nav->names(), QStringList({"NewHome", screen}));
        QCOMPARE(m_nav->activeView()->data(), data);
    }

    void uploadWithoutDeviceRowHasNoAddress() {
        ViewRegistry::add("SendAll", [] { return new Probe; });
        pushHome()->openTile(Tile::Upload);
        // value() also returns an invalid QVariant for an absent key, so the key's presence is
        // checked separately.
        QVERIFY(m_nav->activeView()->data().contains("URL"));
        QVERIFY(!m_nav->activeView()->data().value("URL").isValid());
    }

    // This button is found by object name and is not one of the tiles; its screen receives no
    // data.
    void navigationBarButtonOpensTheAccessCodeScreen() {
        ViewRegistry::add("Password", [] { return new Probe; });
        NewHome *home = pushHome();
        auto *button = home->findChild<QPushButton *>("CmdPassword");
        QVERIFY(button);
        button->click();
        QCOMPARE(m_nav->names(), QStringList({"NewHome", "Password"}));
        QVERIFY(m_nav->activeView()->data().isEmpty());
    }

    // Each table gets two rows and the later one must win, so device 9 is shown and not 5.
    void labelsFollowTheLastRows() {
        QVERIFY(sql("INSERT INTO DeviceInfo (ID) VALUES (5)"));
        QVERIFY(sql("INSERT INTO DeviceInfo (ID) VALUES (9)"));
        QVERIFY(sql("INSERT INTO Company (Name, SalesManName) VALUES ('Old Co', 'Old Rep')"));
        QVERIFY(sql("INSERT INTO Company (Name, SalesManName) VALUES ('شركة النور', 'سامي')"));
        NewHome *home = pushHome();
        QCOMPARE(text(home, "lblserver0"), QString("9"));
        QCOMPARE(text(home, "TxtCompanyName"), QString("شركة النور"));
        QCOMPARE(text(home, "lblSalesmanName"), QString("سامي"));
        QVERIFY(home->menu().allowAging);

        // Back home after the rows went: the device label and the aging permission stay,
        // the company label empties, the salesman keeps his name.
        QVERIFY(sql("DELETE FROM DeviceInfo"));
        QVERIFY(sql("DELETE FROM Company"));
        QVERIFY(sql("DELETE FROM UserOption"));
        // The deletions alone change nothing on screen; the return to the home view is what reads
        // the tables again.
        m_nav->pushView(new Probe);
        m_nav->popToFirstView();
        QCOMPARE(text(home, "lblserver0"), QString("9"));
        QVERIFY(home->menu().allowAging);
        QCOMPARE(text(home, "TxtCompanyName"), QString());
        QCOMPARE(text(home, "lblSalesmanName"), QString("سامي"));
    }

    // Differs from the deletion case above in that no company name was ever shown.
    void noCompanyRowLeavesTheCompanyLabelEmpty() {
        NewHome *home = pushHome();
        QCOMPARE(text(home, "TxtCompanyName"), QString());
    }

    // Tile captions wider than their tile go onto two lines at a blank; nothing is cut.
    void tileCaptionsWrap_data() {
        QTest::addColumn<QSize>("window");
        QTest::newRow("1280 x 800") << QSize(1280, 800);
        QTest::newRow("1024 x 768") << QSize(1024, 768);
    }
    // The window gets its size before the home view is pushed, and the wait lets the layout
    // settle, since captions wrap to the tile's real width.
    void tileCaptionsWrap() {
        QFETCH(QSize, window);
        m_nav->resize(window);
        m_nav->show();
        NewHome *home = pushHome();
        QVERIFY(QTest::qWaitForWindowExposed(m_nav.get()));
        for (auto *tile : home->findChildren<HomeTile *>()) {
            const QStringList lines = tile->text().split('\n');
            QVERIFY2(lines.size() <= 2, qPrintable(tile->caption()));
            // Joining the lines with a blank must restore the caption, which proves that one blank
            // was replaced and no text lost.
            QCOMPARE(lines.join(' '), tile->caption());
            // A single line is not measured, because a caption without a blank may be wider than
            // its tile.
            if (lines.size() == 2)
                for (const QString &line : lines)
                    QVERIFY2(tile->fontMetrics().horizontalAdvance(line) <= tile->captionWidth(),
                             qPrintable(line));
        }
        // The longest caption, on a narrow tile.
        const QFontMetrics metrics(QFont(QString(), 17));
        const QString caption = QStringLiteral("إرسال التقرير اليومي");
        // Derived from the font in use, so the case holds on any machine. If the caption measures
        // 300, narrow is 200 and forces a break after the second of three words, while twice that,
        // 400, leaves room for one line.
        const int narrow = metrics.horizontalAdvance(caption) * 2 / 3;
        QCOMPARE(HomeTile::wrapped(caption, metrics, narrow), QStringLiteral("إرسال التقرير\nاليومي"));
        QCOMPARE(HomeTile::wrapped(caption, metrics, narrow * 2), caption);
        // One word has no blank to break at, so even a width of 1 returns it whole.
        QCOMPARE(HomeTile::wrapped(QStringLiteral("الكتالوج"), metrics, 1), QStringLiteral("الكتالوج"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstHome)
#include "tst_home.moc"
