/*
 * Starts the application object in several situations and checks what it leaves behind: database,
 * orientation, first view, cleaned directory. Much of that state is static or on disk and outlives
 * one test, so tests set or clear what they depend on. Two entries are used: completeStartup() has
 * done its work when it returns, while start() goes through the splash and its timer.
 */
#include "core/Connection.h"
#include "core/Fonts.h"
#include "core/Globals.h"
#include "core/Sql.h"
#include "core/Vendrolix.h"
#include "platform/Navigator.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "platform/Timers.h"
#include "platform/ViewRegistry.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QtTest>
#include <stdexcept>

class TstStartup : public QObject {
    Q_OBJECT
private slots:
    void newInstallationGetsAnEmptyDatabase() {
        // Without a file from an earlier run, the existence check below can only pass if startup
        // creates one.
        QFile::remove(Storage::databasePath());
        QVERIFY(!Connection::StaticLoged);
        Vendrolix app;
        // The request count is static, so the test compares against its value before startup.
        const int requests = Stage::orientationRequests();
        app.completeStartup();
        QVERIFY(Globals::mobileServices != nullptr);
        QCOMPARE(Connection::Connection, Storage::databasePath());
        QVERIFY(Connection::sqlConnection.isOpen());
        QVERIFY(QFile::exists(Storage::databasePath()));
        QVERIFY(Connection::sqlConnection.tables().isEmpty());  // the schema waits for the login
        QCOMPARE(Stage::orientationRequests(), requests + 1);
        QCOMPARE(Stage::orientation(), Stage::Orientation::Landscape);
    }

    void databaseOpensWithoutMobileServices() {
        // Clears the path and closes the connection an earlier test may have left, so the checks
        // below show what this startup did.
        Connection::Connection.clear();
        Sql::closeConnection(Connection::sqlConnection);
        Vendrolix::setMobileServicesFactory([](QObject *) -> MobileServices * {
            throw std::runtime_error("no extension");
        });
        Vendrolix app;
        app.completeStartup();
        // The factory is static. It is reset before the checks because a failing QVERIFY returns
        // at once and would leave the throwing factory to later tests.
        Vendrolix::setMobileServicesFactory({});
        QVERIFY(Globals::mobileServices == nullptr);
        QCOMPARE(Connection::Connection, Storage::databasePath());
        QVERIFY(Connection::sqlConnection.isOpen());
        QCOMPARE(Stage::orientation(), Stage::Orientation::Landscape);
    }

    void firstViewComesAfterTheSplash() {
        Timers::useManualClock(true);
        Vendrolix app;
        app.start();
        // One millisecond short of the minimum no view may be shown; the next millisecond brings
        // the first.
        Timers::advance(Vendrolix::SplashMinimumMs - 1);
        QCOMPARE(app.mainNavigator()->length(), 0);
        Timers::advance(1);
        QCOMPARE(app.mainNavigator()->nameAt(0), Vendrolix::firstViewName());
        QVERIFY(app.isFullScreen());
        QCOMPARE(Navigator::main(), app.mainNavigator());
        Timers::useManualClock(false);
    }

    void activationLocksLandscapeAgain() {
        Vendrolix app;
        // Portrait first, or the final check could pass on a landscape setting left from earlier.
        Stage::setOrientation(Stage::Orientation::Portrait);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(Stage::orientation(), Stage::Orientation::Landscape);
    }

    // A download killed after its package arrived, while it was unpacked, leaves the package
    // (the login password in the clear), the work directory with the dataset, and maybe a
    // dataset an earlier version unpacked beside it: the next start removes them, nothing else.
    void aKilledDownloadsLeftoversGoAtStart() {
        const QDir dir(Storage::privateDirectory());
        const QStringList leftovers = {"12.zip", "data12.xml", "7.zip", "package-Ab3dE9/data12.xml",
                                       "package-Ab3dE9/readme.txt", "package-Zz0000/data7.xml"};
        // Near misses of the leftover names: an ending after .zip, letters before data, a package-
        // name that is a file, and a zip one directory down.
        const QStringList kept = {"701.png", "12.zip.jpg", "mydata12.xml", "package-notes.txt",
                                  "Documents/Printers.db", "Documents/12.zip"};
        for (const QString &name : leftovers + kept) {
            QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(name)).path()));
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<DtPassword><Password>s3cret</Password></DtPassword>");
        }
        Vendrolix app;
        app.completeStartup();
        for (const QString &name : leftovers) QVERIFY2(!QFile::exists(dir.filePath(name)), qPrintable(name));
        // The emptied work directories must go too, not just their files.
        QCOMPARE(dir.entryList({"package-*"}, QDir::Dirs), QStringList());
        for (const QString &name : kept) QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
        QVERIFY(QFile::exists(Storage::databasePath()));
    }

    void embeddedFamiliesResolveWithoutSystemFonts() {
        const QStringList families = Fonts::registerApplicationFonts();
        QVERIFY2(families.contains("Roboto"), qPrintable(families.join(',')));
        QVERIFY2(families.contains("Noto Sans Arabic UI"), qPrintable(families.join(',')));
        // QFontInfo reports the family actually found, whereas QFont would just repeat the one
        // asked for.
        QCOMPARE(QFontInfo(Fonts::font(Fonts::Regular, 12)).family(), QString("Roboto"));
        QCOMPARE(QFontInfo(Fonts::font(Fonts::MyFontFamily, 12)).family(), QString("Noto Sans Arabic UI"));
        QVERIFY(QFontInfo(Fonts::font(Fonts::Bold, 12)).bold());
    }
};

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
