// The download screen through the fake company server: the calls and their arguments, the
// fetched package, the log and progress texts in order, the acknowledgement sent only after
// a whole success, and every other end with a message, the button enabled and nothing left
// of the package in storage.
#include "FakeCompanyServer.h"
#include "RefillFixture.h"
#include "SampleMasterData.h"

#include "core/Globals.h"
#include "core/DocumentKinds.h"
#include "core/LoginCheck.h"
#include "core/service/LastingClient.h"
#include "core/service/OnTheWire.h"
#include "platform/KeepAwake.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/Storage.h"
#include "platform/Timers.h"
#include "platform/View.h"
#include "platform/ViewRegistry.h"
#include "platform/WebRequests.h"
#include "sync/DownloadSettings.h"
#include "sync/MasterDataDownload.h"
#include "sync/SynViewDowanlodTab.h"
#include "sync/SyncDowanlod.h"
#include "sync/UploadAcceptance.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using Reply = FakeCompanyServer::Reply;

namespace {
// Expected as the second argument of GetFileDowanlod4, and never in the log.
const QString Pass = QStringLiteral("Agreed-Pass-String-0123");

// A null string leaves the settings file empty, with no PassString key at all. An empty but
// non-null one would still write the key. The directory is made first because opening a file does
// not create it.
void setPassString(const QString &pass) {
    const QString path = Storage::settingsFile();
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!pass.isNull()) f.write("[Download]\nPassString=" + pass.toUtf8() + "\n");
}

// Lists hidden files too, but no directories, so the tests look for leftover "package-*" work
// directories separately.
QStringList storageFiles() {
    return QDir(Storage::privateDirectory()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString stars(int n) { return QString(n, u'*'); }

// The name is made of the device number 12, and the fake server offers the package under the same
// name.
QString packagePath() { return QDir(Storage::privateDirectory()).filePath("12.zip"); }

// A send of document O 77 whose answer marks it sent, as the send list records it.
struct OrderSend {
    // Stands for the screen that owns the send. It is declared before the client because the
    // client's initialiser takes its address.
    QObject screen;
    LastingClient *client = new LastingClient(&screen);
    // Stays unset until one of the two closing callbacks runs. An empty list then means the answer
    // was recorded, and a filled one holds the reasons why not.
    std::optional<QStringList> failures;  // once the screen was told
    // Returns false when the client does not take the send, as happens while the same document is
    // still on the wire.
    bool send() {
        return client->send(
            {OnTheWire::document("O", "77")},
            [](Service &s, auto done, auto fault) { s.SaveOrdersNew("<Order/>", done, fault); },
            [](const QString &reply) {
                QString error;
                // Recording uses a connection of its own, so it competes for the file's write lock
                // like any other writer. anAnswerWaitsForALockedFile depends on that.
                const Sql::OwnConnection db;
                // The reply is judged before anything is written. An empty list is the result for
                // success.
                if (!UploadAcceptance::isAccepted(reply)) return QStringList{"refused"};
                return UploadAcceptance::apply(db, "O", 77, &error) ? QStringList() : QStringList{error};
            },
            [this](const QString &, const QStringList &f) { failures = f; },
            [this](const QString &m) { failures = QStringList{m}; });
    }
};

// Emptied before the database is made, which may lie in it.
struct ClearedStorage {
    // The directory is made again after the removal, so that a database placed in it can be
    // created.
    ClearedStorage() {
        QDir dir(Storage::privateDirectory());
        dir.removeRecursively();
        QDir().mkpath(dir.path());
    }
};

// The screen pushed as the home menu pushes it, on a main navigator of the test's own. The
// database lies in a temporary directory, or at `dbPath`.
struct Harness {
    // Must stay the first member: members are built in the order of declaration, and the fixture
    // after it may put its database in the cleared directory. They are destroyed in reverse, so
    // the navigator and its views go while the server and the database still exist.
    ClearedStorage cleared;
    RefillFixture fx;
    FakeCompanyServer server;
    Navigator nav;
    // Null when the screen could not be opened.
    SyncDowanlod *screen = nullptr;
    QStringList progress;
    bool ended = false;
    bool success = false;

    explicit Harness(const QString &dbPath = {}) : fx(dbPath) {
        // The download takes its server address from the device row, so this is what leads it to
        // the fake server.
        fx.exec(QStringLiteral("UPDATE DeviceInfo SET WSDl = '%1'").arg(server.wsdlUrl().toString()));
        setPassString(Pass);
        // The log shows this figure as the size of the update.
        server.setReply("GetFileDowanlod4", Reply::result("1024"));
        server.setReply("UpdatePublish", Reply::result("1"));
        // Made once and kept for the tests that follow.
        if (!Globals::mobileServices) Globals::mobileServices = new MobileServices;
        // Confirms each dialog at once, so that none waits for a user. The shown ones are still
        // kept for dialogs().
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::clearShownDialogs();
        MobileServices::overrideNetworkType(MobileServices::NetworkType::Mobile);
        // From here the pauses pass when a test calls Timers::advance, so a test can stop the
        // refill at a chosen percent.
        Timers::useManualClock(true);
        Navigator::setMain(&nav);
        nav.resize(1280, 800);
        // The view at the bottom of the stack, to which the Home button returns.
        nav.pushView("NewHomeStandIn");
        auto *host = qobject_cast<SynViewDowanlodTab *>(nav.pushView("SynViewDowanlodTab", {{"URL", ""}}));
        screen = host ? qobject_cast<SyncDowanlod *>(host->inner()->activeView()) : nullptr;
        if (!screen) return;
        // Connected to the download and not to the screen, because the download can outlive the
        // screen and its later percents must still be counted.
        QObject::connect(screen->download(), &MasterDataDownload::progressChanged,
                         [this](const QString &p) { progress << p; });
        QObject::connect(screen->download(), &MasterDataDownload::ended, [this](bool ok) { ended = true, success = ok; });
    }
    // Resets what the tests share. The body runs before the members are destroyed, so the main
    // navigator is unset while `nav` still exists.
    ~Harness() {
        Navigator::setMain(nullptr);
        Timers::useManualClock(false);
        MobileServices::overrideNetworkType(std::nullopt);
    }
    // `others` are further entries, put in the zip next to the dataset.
    void putPackage(const QByteArray &dataset, const QList<QPair<QString, QByteArray>> &others = {}) {
        server.putFile("12.zip", MasterDataPackageBuilder::package(12, dataset, others));
    }
    QPushButton *sync() const { return screen->findChild<QPushButton *>("CmdSync"); }
    QProgressBar *busy() const { return screen->findChild<QProgressBar *>("bsy"); }
    QString log() const { return screen->download()->log(); }
    // Presses the button and lets the download run, the stages' pauses passing on the
    // manual clock, until it ends.
    bool run() {
        // Each round gives real events 5 ms and moves the manual clock by a second. The limit of
        // 1000 rounds is about 5 real seconds and 1000 seconds of pauses, after which false is
        // returned if the download has not ended.
        QTest::mouseClick(sync(), Qt::LeftButton);
        for (int i = 0; i < 1000 && !ended; ++i) {
            QTest::qWait(5);
            Timers::advance(1000);
        }
        return ended;
    }
    QStringList dialogs() const {
        QStringList out;
        for (const auto &d : MobileServices::shownDialogs()) out << d.title + u'|' + d.message;
        return out;
    }
};

}  // namespace

class Standin : public View {};
// Registers the view under the name by which the harness pushes it.
VX_REGISTER_VIEW(Standin, "NewHomeStandIn")

class TstSyncDownload : public QObject {
    Q_OBJECT
private slots:
    // Follows one good download from the opened screen to the acknowledgement, and checks the
    // whole log, the requests, the refilled data and the storage.
    void wholeSuccessIsAcknowledged() {
        Harness h;
        QVERIFY(h.screen);
        QVERIFY(KeepAwake::isOn());
        // Nine million milliseconds are two and a half hours.
        QCOMPARE(WebRequests::idleTimeoutMs(), 9000000);
        QCOMPARE(h.screen->findChild<QLabel *>("lblInterNetStatus")->text(), QString("متصل بالانترنت"));
        QCOMPARE(h.screen->findChild<QLabel *>("LblInternetType")->text(), QString("متصل عن طريق الشريحة"));
        QVERIFY(h.sync()->isEnabled());
        // The first extra entry is harmless and is unpacked without a word. The second climbs out
        // of its directory, so it must be skipped with a line in the log.
        h.putPackage(RefillFixture::dataset(), {{"readme.txt", "kept"}, {"../escape.txt", "x"}});

        // Pressed here and not through run(), so that the state between the press and the first
        // answer can be seen: button off, busy bar showing, and a caption whose line is not yet
        // ended.
        QTest::mouseClick(h.sync(), Qt::LeftButton);
        QVERIFY(!h.sync()->isEnabled());
        QVERIFY(h.busy()->isVisibleTo(h.screen));
        QCOMPARE(h.log(), QString("جاري الاتصال مع الخادم... "));
        for (int i = 0; i < 1000 && !h.ended; ++i) {
            QTest::qWait(5);
            Timers::advance(1000);
        }
        QVERIFY(h.ended);
        QVERIFY2(h.success, qPrintable(h.log()));

        // A percent that is repeated, missing or out of order fails here.
        QCOMPARE(h.progress, QStringList({"0%", "40%", "70%", "80%", "90%", "100%"}));
        // The newline after the first caption comes with the next entry. The line about customer
        // 901 comes from the refill, where the company's customer takes the place of the one added
        // on the device.
        const QString expected = "جاري الاتصال مع الخادم... \n" + stars(48) + "\n" +
            "الرجاء الانتظار و عدم الخروج من الشاشة او اطفاء الجهاز  حتى إنتهاء التحديث\n" + stars(48) + "\n" +
            " حجم التحديث : 1024\n" + "جاري تحميل التحديثات \n" +
            "تم تجاهل الملف ../escape.txt لأنه يقع خارج مجلد التحديث\n" +
            "\nالزبون 901 المضاف على الجهاز حل محله زبون الشركة بنفس الرقم\n" + stars(24) + "\n" + stars(24) + "\n" +
            "تمت العملية بنجاح\n" + stars(24) + "\n" + stars(24) + "\n";
        QCOMPARE(h.log(), expected);
        QCOMPARE(h.screen->findChild<QPlainTextEdit *>("C")->toPlainText(), expected);
        QCOMPARE(h.screen->findChild<QLabel *>("LblNewsync")->text(), QString("100%"));
        QVERIFY(h.sync()->isEnabled());
        QVERIFY(!h.busy()->isVisibleTo(h.screen));
        QCOMPARE(h.dialogs(), QStringList({"|تمت العملية بنجاح"}));

        // One request of each kind: the package is asked for with the device number and the pass
        // string, and acknowledged with the number alone.
        QCOMPARE(h.server.requests("GetFileDowanlod4").size(), 1);
        QCOMPARE(h.server.requests("GetFileDowanlod4").first().values(), QStringList({"12", Pass}));
        QCOMPARE(h.server.requests("UpdatePublish").size(), 1);
        QCOMPARE(h.server.requests("UpdatePublish").first().values(), QStringList({"12"}));
        QCOMPARE(h.server.fileRequests(), QStringList({"12.zip"}));
        QVERIFY(!h.log().contains(Pass));

        QCOMPARE(h.fx.scalar("SELECT ItemName FROM Item WHERE ItemCode = 3").toString(), QString("new three"));
        // The refill also brings the login, so the number and password from the dataset now match
        // the stored pair.
        QCOMPARE(LoginCheck(LoginSettings{}).compare(Connection::sqlConnection, "12", "s3cret"), LoginCheck::Rule::StoredPair);
        // The package is gone, and with its work directory everything it carried.
        QCOMPARE(storageFiles(), QStringList());
        QCOMPARE(QDir(Storage::privateDirectory()).entryList({"package-*"}, QDir::Dirs), QStringList());
        // A climb from the work directory would end in the private directory, which the empty
        // listing above rules out. This looks one level higher, where the entry would land if it
        // were resolved against the private directory itself.
        QVERIFY(!QFile::exists(QDir(Storage::privateDirectory()).filePath("../escape.txt")));
    }

    // An empty `package` puts no file on the server, and an empty `fault` keeps the harness's good
    // reply. `unchanged` tells the ends that leave the database untouched from the one that keeps
    // part of the refill.
    void otherEndsSendNoAcknowledgement_data() {
        QTest::addColumn<QByteArray>("package");  // empty: none on the server
        QTest::addColumn<QString>("fault");       // of GetFileDowanlod4
        QTest::addColumn<bool>("unchanged");      // every table as before
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("message");
        const QString stopped = MasterDataDownload::StoppedText;
        QTest::newRow("fault of the request") << QByteArray() << "Server was unable to process request." << true
                                              << "Server was unable to process request.\n" << stopped;
        // The request succeeds with the size, but no file was put on the server, so the fetch
        // fails.
        QTest::newRow("404 fetch") << QByteArray() << "" << true << "Not Found" << stopped;
        QTest::newRow("bad zip") << QByteArray("<html>not a zip</html>") << "" << true << "zip" << stopped;
        // A valid zip whose single entry is not the dataset; the log must name the file that was
        // looked for.
        QTest::newRow("no dataset") << MasterDataPackageBuilder::zip({{"readme.txt", "<r/>"}}) << "" << true
                                    << "data12.xml" << stopped;
        // The root element and DTItems are never closed.
        QTest::newRow("malformed XML") << MasterDataPackageBuilder::package(12, "<r><DTItems><Insert>x</Insert>") << ""
                                       << true << "well-formed" << stopped;
        // 25,000 uses of an entity of 4,000 letters: a name of 100,000,000 characters.
        const QByteArray entities = "<!DOCTYPE r [<!ENTITY a \"" + QByteArray(4000, 'A') + "\">]><r><DtWareHouse><Code>1</Code><Name>" +
                                    QByteArray("&a;").repeated(25000) + "</Name></DtWareHouse></r>";
        // The log must name the DOCTYPE, which shows that the declaration itself ended the
        // download.
        QTest::newRow("document type") << MasterDataPackageBuilder::package(12, entities) << "" << true
                                       << "DOCTYPE" << stopped;
        // The callback writes one section itself and returns true for it, and false for the
        // others. The statement has a single value and fails in PriceListTransaction, a step whose
        // failure ends the refill with every table as it was.
        const QByteArray stopping = RefillFixture::dataset([](MasterDataPackageBuilder &b, const QString &s) {
            if (s != "DtPriceList") return false;
            b.insert(s, "INSERT INTO PriceListTransaction VALUES (1)");
            return true;
        });
        QTest::newRow("stopping step") << MasterDataPackageBuilder::package(12, stopping) << "" << true
                                       << " In PriceListTransaction" << stopped;
        // A statement that does not belong in the section: it tries to drop a table from within
        // DtCategories.
        const QByteArray refused = RefillFixture::dataset([](MasterDataPackageBuilder &b, const QString &s) {
            if (s != "DtCategories") return false;
            b.insert(s, "DROP TABLE Item");
            return true;
        });
        // Unlike the stopping step, this one costs its own section while the others are still
        // refilled, hence `unchanged` false and the message for an incomplete update.
        QTest::newRow("refused statement") << MasterDataPackageBuilder::package(12, refused) << "" << false
                                           << "\n In Categories" << MasterDataDownload::IncompleteText;
    }
    void otherEndsSendNoAcknowledgement() {
        QFETCH(QByteArray, package);
        QFETCH(QString, fault);
        QFETCH(bool, unchanged);
        QFETCH(QString, logged);
        QFETCH(QString, message);
        Harness h;
        if (!package.isEmpty()) h.server.putFile("12.zip", package);
        if (!fault.isEmpty()) h.server.setReply("GetFileDowanlod4", Reply::fault(fault));
        // Taken after the harness has set the server address, so that this change does not count
        // as a difference.
        const auto before = h.fx.dumpAll();
        QVERIFY(h.run());
        QVERIFY(!h.success);
        // The cause may stand anywhere in the log, but the closing message must be its last line.
        QVERIFY2(h.log().contains(logged), qPrintable(h.log()));
        QVERIFY2(h.log().endsWith(message + "\n"), qPrintable(h.log()));
        QCOMPARE(h.dialogs(), QStringList({"|" + message}));
        // An acknowledgement would tell the server that the device has the data, so none may go
        // out after any of these ends.
        QCOMPARE(h.server.requests("UpdatePublish").size(), 0);
        QVERIFY(h.sync()->isEnabled());
        QVERIFY(!h.busy()->isVisibleTo(h.screen));
        QVERIFY(!storageFiles().contains("12.zip"));
        QVERIFY(!storageFiles().contains("data12.xml"));
        if (unchanged) {
            QCOMPARE(h.fx.dumpAll(), before);
        } else {
            // Categories kept its old rows, while Item, from another section, was refilled.
            QCOMPARE(h.fx.dump("Categories"), before.value("Categories"));
            QCOMPARE(h.fx.scalar("SELECT ItemName FROM Item WHERE ItemCode = 3").toString(), QString("new three"));
        }
    }

    // A fault is an entry of its own, never the end of the caption or refill line before it.
    void faultsStandOnTheirOwnLines_data() {
        // Chooses which of the two server calls fails.
        QTest::addColumn<bool>("requestFault");  // else the acknowledgement's
        QTest::addColumn<QString>("tail");       // the end of the log
        QTest::newRow("request") << true
                                 << "جاري الاتصال مع الخادم... \nServer was unable to process request.\n" +
                                        MasterDataDownload::StoppedText + "\n";
        // The refill's last line is already ended when the fault arrives. The closing text says
        // that the data was updated but the server could not be told.
        QTest::newRow("acknowledgement")
            << false << "\nالزبون 901 المضاف على الجهاز حل محله زبون الشركة بنفس الرقم\npublish failed\n"
                        "تم تحديث البيانات، لكن تعذر إبلاغ الخادم بذلك\n";
    }
    void faultsStandOnTheirOwnLines() {
        QFETCH(bool, requestFault);
        QFETCH(QString, tail);
        Harness h;
        h.putPackage(RefillFixture::dataset());
        if (requestFault)
            h.server.setReply("GetFileDowanlod4", Reply::fault("Server was unable to process request."));
        else
            h.server.setReply("UpdatePublish", Reply::fault("publish failed"));
        QVERIFY(h.run());
        QVERIFY(!h.success);
        QVERIFY2(h.log().endsWith(tail), qPrintable(h.log()));
        // After a failed request nothing comes before the tail, so it is the whole log.
        if (requestFault) QCOMPARE(h.log(), tail);
    }

    // Entries named like the device's own files land in the package's work directory: the
    // database keeps its rows, the printer log its bytes, and the refill runs from the dataset.
    void packageCannotReplaceTheDevicesFiles() {
        // Holds the bytes of a real SQLite database. It is filled in a scope of its own, so that
        // the temporary directory is gone before the harness starts.
        QByteArray planted;
        {
            QTemporaryDir dir;
            const QString path = dir.filePath("Vendrolix.db");
            {
                // Lives in an inner block because the handle must be destroyed before
                // removeDatabase is called; otherwise Qt warns that the connection is still in
                // use.
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "planted");
                db.setDatabaseName(path);
                QVERIFY(db.open());
                // The tables bear the names the device uses, so a swapped database would still
                // open, but with another server address, no documents and the tell-tale Planted
                // table.
                for (const char *sql : {"CREATE TABLE Planted (x)", "CREATE TABLE DeviceInfo (ID, WSDl)",
                                        "INSERT INTO DeviceInfo VALUES (12, 'http://elsewhere/Service.asmx?WSDL')",
                                        "CREATE TABLE Header (Code, Type, Status)"})
                    QVERIFY(db.exec(QString::fromLatin1(sql)).lastError().type() == QSqlError::NoError);
                // Closed before the file is read, so that its bytes are complete.
                db.close();
            }
            QSqlDatabase::removeDatabase("planted");
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            planted = f.readAll();
        }
        // The database lies at its real place in the private directory, where an entry of the same
        // name could hit it.
        Harness h(Storage::databasePath());
        QVERIFY(h.screen);
        QCOMPARE(Connection::Connection, Storage::databasePath());
        // An unsent order with one line, which must still be there after the download.
        QVERIFY(h.fx.exec("INSERT INTO Header (Code, Type, Customer, Status) VALUES (77, 'O', '50', 0)"));
        QVERIFY(h.fx.exec("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Price) VALUES (77, 'O', 2, 3, 1.5)"));
        const QByteArray printerLog = "the printer log of this device";
        QFile printers(QDir(Storage::documentsDirectory()).filePath("Printers.db"));
        QVERIFY(printers.open(QIODevice::WriteOnly));
        printers.write(printerLog);
        printers.close();
        // Aims at the database, its two side files and the printer log, each by the path it has
        // under the private directory.
        h.putPackage(RefillFixture::dataset(), {{"Vendrolix.db", planted},
                                                {"Vendrolix.db-wal", "not a journal"},
                                                {"Vendrolix.db-shm", "not shared memory"},
                                                {"Documents/Printers.db", "the server's file"}});
        QVERIFY(h.run());
        QVERIFY2(h.success, qPrintable(h.log()));
        QCOMPARE(h.fx.scalar("SELECT ItemName FROM Item WHERE ItemCode = 3").toString(), QString("new three"));

        // What a restart would open: the file at its place, read afresh.
        const Sql::OwnConnection fresh(Storage::databasePath());
        // Planted exists in the package's database alone, so a count of 1 would mean that the file
        // was replaced.
        QCOMPARE(Sql::scalar(fresh, "SELECT count(*) FROM sqlite_master WHERE name = 'Planted'").toInt(), 0);
        QCOMPARE(Sql::scalar(fresh, "SELECT Status FROM Header WHERE Code = 77 AND Type = 'O'").toString(), QString("0"));
        QCOMPARE(Sql::scalar(fresh, "SELECT count(*) FROM StockTransactions WHERE Code = 77").toInt(), 1);
        QCOMPARE(Sql::scalar(fresh, "SELECT ItemName FROM Item WHERE ItemCode = 3").toString(), QString("new three"));
        // The planted device row holds a different address.
        QCOMPARE(Sql::scalar(fresh, "SELECT WSDl FROM DeviceInfo").toString(), h.server.wsdlUrl().toString());
        QVERIFY(printers.open(QIODevice::ReadOnly));
        QCOMPARE(printers.readAll(), printerLog);
        // SQLite may make these side files itself, so their presence proves nothing. Both planted
        // texts begin with "not ", which is what is looked for.
        for (const char *name : {"Vendrolix.db-wal", "Vendrolix.db-shm"}) {
            QFile side(QDir(Storage::privateDirectory()).filePath(QLatin1String(name)));
            if (side.open(QIODevice::ReadOnly)) QVERIFY(!side.readAll().startsWith("not "));
        }
        QCOMPARE(QDir(Storage::privateDirectory()).entryList({"package-*"}, QDir::Dirs), QStringList());
    }

    // A second download screen's press while the first fetches leaves the first one's package.
    void aRefusedSecondDownloadTouchesNoFile() {
        Harness h;
        h.putPackage(RefillFixture::dataset());
        // Keeps the first download waiting in its fetch while the second screen is opened and
        // pressed.
        h.server.setFilesHeld(true);
        QTest::mouseClick(h.sync(), Qt::LeftButton);
        QTRY_COMPARE(h.server.heldCount("GET 12.zip"), 1);
        // The file is already there before the answer comes, so a second download that cleared or
        // reopened it would do harm.
        QVERIFY(QFile::exists(packagePath()));

        // Pushed on top of the first screen, whose download goes on below it.
        auto *host = qobject_cast<SynViewDowanlodTab *>(h.nav.pushView("SynViewDowanlodTab", {{"URL", ""}}));
        auto *second = host ? qobject_cast<SyncDowanlod *>(host->inner()->activeView()) : nullptr;
        QVERIFY(second);
        QTest::mouseClick(second->findChild<QPushButton *>("CmdSync"), Qt::LeftButton);
        // Compared without waiting: the refusal comes within the click, before any request.
        QCOMPARE(second->download()->log(), QString("تحميل سابق ما زال يعمل، انتظر انتهاءه\n"));
        QCOMPARE(h.dialogs(), QStringList({"|تحميل سابق ما زال يعمل، انتظر انتهاءه"}));
        QVERIFY(second->findChild<QPushButton *>("CmdSync")->isEnabled());
        QVERIFY(QFile::exists(packagePath()));

        // The hold is lifted for later fetches first, and then the waiting one is answered.
        h.server.setFilesHeld(false);
        h.server.releaseHeld("GET 12.zip");
        for (int i = 0; i < 1000 && !h.ended; ++i) {
            QTest::qWait(5);
            Timers::advance(1000);
        }
        QVERIFY2(h.success, qPrintable(h.log()));
        QCOMPARE(h.fx.scalar("SELECT ItemName FROM Item WHERE ItemCode = 3").toString(), QString("new three"));
        // The refused press sent no request of its own.
        QCOMPARE(h.server.requests("GetFileDowanlod4").size(), 1);
    }

    // The package holds the login password in the clear: by the time the refill starts it is
    // gone, and with it the work directory, so a kill from then on leaves none of it.
    void thePackageGoesOnceUnpacked() {
        Harness h;
        h.putPackage(RefillFixture::dataset());
        // Stays unset if "0%" is never reported, so the final comparison fails then and does not
        // pass on an empty list.
        std::optional<QStringList> atTheRefill;
        QObject::connect(h.screen->download(), &MasterDataDownload::progressChanged, [&](const QString &p) {
            // The first percent marks the start of the refill. Files and work directories are
            // listed at that very moment.
            if (p == "0%")
                atTheRefill = storageFiles() + QDir(Storage::privateDirectory()).entryList({"package-*"}, QDir::Dirs);
        });
        QVERIFY(h.run());
        QVERIFY2(h.success, qPrintable(h.log()));
        QCOMPARE(atTheRefill, std::optional<QStringList>(QStringList()));
    }

    // While the refill's percents are paced, a send's answer is recorded and a checkout's save
    // is stored at once: the refill holds no write lock across its pauses.
    void otherScreensWriteWhileTheRefillIsShown() {
        Harness h;
        QVERIFY(h.fx.exec("INSERT INTO Header (Code, Type, Customer, Status) VALUES (77, 'O', '50', 0)"));
        h.putPackage(RefillFixture::dataset());
        // The order's answer is held, so that it can be let go in the middle of the refill.
        h.server.setReply("SaveOrdersNew", Reply::result("1").held());
        OrderSend order;
        QVERIFY(order.send());
        QTRY_COMPARE(h.server.heldCount("SaveOrdersNew"), 1);
        QTest::mouseClick(h.sync(), Qt::LeftButton);
        // value(1) gives an empty string while the list is shorter, so it can be polled. The
        // manual clock is not moved after this, so the refill stays in its pause at 40%.
        QTRY_COMPARE(h.progress.value(1), QString("40%"));

        QElapsedTimer clock;
        // Measures real time: a writer waiting for a lock held by the refill would show in it.
        clock.start();
        h.server.releaseHeld("SaveOrdersNew");
        QTRY_VERIFY(order.failures);
        QCOMPARE(*order.failures, QStringList());
        {
            // Saves as a checkout does, on the application's own connection, in a block that ends
            // the transaction before the refill goes on.
            Sql::Transaction save(Connection::sqlConnection);
            QVERIFY(save.ok());
            QVERIFY(Sql::exec(Connection::sqlConnection,
                              "INSERT INTO Header (Code, Type, Customer, Status) VALUES (78, 'O', '50', 0)"));
            QVERIFY(save.commit());
        }
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));

        // Only now is the clock moved, and the refill runs through its remaining pauses.
        for (int i = 0; i < 1000 && !h.ended; ++i) {
            QTest::qWait(5);
            Timers::advance(1000);
        }
        QVERIFY2(h.success, qPrintable(h.log()));
        QCOMPARE(h.progress, QStringList({"0%", "40%", "70%", "80%", "90%", "100%"}));
        QCOMPARE(h.fx.scalar("SELECT ItemName FROM Item WHERE ItemCode = 3").toString(), QString("new three"));
        // Both writes made during the pause must survive the rest of the refill: 77 is still
        // posted and 78 is still there.
        QCOMPARE(h.fx.scalar("SELECT Status FROM Header WHERE Code = 77").toInt(), int(DocumentStatus::Posted));
        QCOMPARE(h.fx.scalar("SELECT count(*) FROM Header WHERE Code = 78").toInt(), 1);
        QCOMPARE(h.server.requests("SaveOrdersNew").size(), 1);
    }

    // An answer that arrives while another connection holds the file's write lock is not
    // dropped (so the order is not sent again): it waits, on the wire, and is recorded after.
    void anAnswerWaitsForALockedFile() {
        Harness h;
        QVERIFY(h.fx.exec("INSERT INTO Header (Code, Type, Customer, Status) VALUES (77, 'O', '50', 0)"));
        h.server.setReply("SaveOrdersNew", Reply::result("1").held());
        OrderSend order;
        QVERIFY(order.send());
        QTRY_COMPARE(h.server.heldCount("SaveOrdersNew"), 1);
        const Sql::OwnConnection other;
        // Takes SQLite's write lock at once and not at the first write, so the record meets a
        // locked file from the start.
        QVERIFY(Sql::exec(other, "BEGIN IMMEDIATE"));

        QElapsedTimer clock;
        clock.start();
        h.server.releaseHeld("SaveOrdersNew");
        // A pending timer shows that the record was put off. The time check below shows that it
        // did not block the event loop while finding the lock.
        QTRY_VERIFY(Timers::pendingCount() > 0);  // the record waits its turn
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        // One retry passes with the lock still held. It must lead to another wait and not to a
        // reported failure.
        Timers::advance(LastingClient::RecordRetryMs);
        QTest::qWait(20);
        QVERIFY(!order.failures);
        QVERIFY(order.client->isPending());
        QVERIFY(OnTheWire::instance().contains(OnTheWire::document("O", "77")));
        // The document is still on the wire, so sending it again is turned down.
        QVERIFY(!order.send());  // no second copy while it waits
        QVERIFY(MobileServices::shownDialogs().isEmpty());

        QVERIFY(Sql::exec(other, "COMMIT"));
        // The lock is free now, and the next retry records the answer.
        Timers::advance(LastingClient::RecordRetryMs);
        QTRY_VERIFY(order.failures);
        QCOMPARE(*order.failures, QStringList());
        QCOMPARE(h.fx.scalar("SELECT Status FROM Header WHERE Code = 77").toInt(), int(DocumentStatus::Posted));
        QVERIFY(!OnTheWire::instance().contains(OnTheWire::document("O", "77")));
        // The waiting was for the record alone; the order itself went out once.
        QCOMPARE(h.server.requests("SaveOrdersNew").size(), 1);
    }

    // A failed acknowledgement does not count as success, but it comes after the refill, so the
    // new data stays and the package is still removed.
    void faultOfTheAcknowledgementKeepsTheRefill() {
        Harness h;
        h.putPackage(RefillFixture::dataset());
        h.server.setReply("UpdatePublish", Reply::fault("publish failed"));
        QVERIFY(h.run());
        QVERIFY(!h.success);
        QVERIFY(h.log().contains("publish failed\n"));
        QVERIFY(!h.log().contains(MasterDataDownload::SuccessText));
        QVERIFY(h.sync()->isEnabled());
        QCOMPARE(h.fx.scalar("SELECT ItemName FROM Item WHERE ItemCode = 3").toString(), QString("new three"));
        QCOMPARE(storageFiles(), QStringList());
    }

    void aFetchSilentPastTheIdleTimeOutFails() {
        Harness h;
        h.putPackage(RefillFixture::dataset());
        h.server.setFilesHeld(true);
        const auto before = h.fx.dumpAll();
        // Set once the screen is open, where the first test finds the long limit of 9000000 ms, so
        // that the short one holds for this fetch.
        WebRequests::setIdleTimeoutMs(300);
        QTest::mouseClick(h.sync(), Qt::LeftButton);
        QTRY_COMPARE(h.server.heldCount("GET 12.zip"), 1);
        // The manual clock is never moved here, so it is real time that ends the fetch: 300 ms of
        // silence, with up to 5 seconds allowed.
        QTRY_VERIFY_WITH_TIMEOUT(h.ended, 5000);
        QVERIFY(!h.success);
        QVERIFY2(h.log().endsWith(MasterDataDownload::StoppedText + "\n"), qPrintable(h.log()));
        QVERIFY(h.sync()->isEnabled());
        // The download ended before the refill, so no table may differ.
        QCOMPARE(h.fx.dumpAll(), before);
        QCOMPARE(storageFiles(), QStringList());
    }

    void withoutPassStringNothingIsSent() {
        Harness h;
        // Replaces the settings the harness wrote. The screen is already open, so the pass string
        // has to be read when the button is pressed.
        setPassString(QString());
        h.putPackage(RefillFixture::dataset());
        QVERIFY(h.run());
        QCOMPARE(h.log(), MasterDataDownload::NoPassText + "\n");
        // Not even the first request may go out, although a package is ready on the server.
        QVERIFY(h.server.requests().isEmpty());
        QVERIFY(h.sync()->isEnabled());
    }

    void homeDuringTheRefillDoesNotStopIt() {
        Harness h;
        h.putPackage(RefillFixture::dataset());
        // Watches the download by itself, since it must outlive the screen and then be deleted.
        QPointer<MasterDataDownload> download = h.screen->download();
        QTest::mouseClick(h.sync(), Qt::LeftButton);
        // The screen is left in the middle of the refill, with the clock standing still.
        QTRY_COMPARE(h.progress.value(1), QString("40%"));
        QTest::mouseClick(h.nav.activeView()->findChild<QPushButton *>("CmdHome"), Qt::LeftButton);
        QCOMPARE(h.nav.names(), QStringList({"NewHomeStandIn"}));
        // Checked right after the screen was popped: the download is still alive and goes on
        // without it.
        QVERIFY(download);
        for (int i = 0; i < 1000 && !h.ended; ++i) {
            QTest::qWait(5);
            Timers::advance(1000);
        }
        QVERIFY(h.success);
        // The closing message is shown although the screen is gone.
        QCOMPARE(h.dialogs(), QStringList({"|تمت العملية بنجاح"}));
        QCOMPARE(h.server.requests("UpdatePublish").size(), 1);
        QTRY_VERIFY(!download);  // gone once it ended
    }

    // The generated package that the demo server and the benchmark use is one the refill takes whole.
    void samplePackageRefillsWhole() {
        Harness h;
        QBuffer dataset;
        dataset.open(QIODevice::WriteOnly);
        // Small numbers keep the test quick. The counts checked below must follow them: 40 items,
        // 120 price rows and 14 customers.
        SampleMasterData::Sizes sizes;
        sizes.items = 40;
        sizes.customers = 14;
        sizes.priceRows = 120;
        SampleMasterData::write(&dataset, sizes, "demo-login");
        h.putPackage(dataset.data());
        QVERIFY(h.run());
        QVERIFY2(h.success, qPrintable(h.log()));
        // Counts the items that came with a picture and a category from 100 up, which must be all
        // 40.
        QCOMPARE(h.fx.scalar("SELECT count(*) FROM Item WHERE Picture IS NOT NULL AND Category >= 100").toInt(), 40);
        QCOMPARE(h.fx.scalar("SELECT count(*) FROM PriceListTransaction").toInt(), 120);
        // No weekday may be left without a customer to visit. A failure names the day.
        for (const char *day : {"Sat", "Sun", "Mon", "Tues", "Wed", "Thur", "Fri"})
            QVERIFY2(h.fx.scalar(QStringLiteral("SELECT count(*) FROM SalesManCustomers WHERE %1 = 1").arg(day)).toInt() > 0, day);
        QCOMPARE(h.fx.scalar("SELECT count(*) FROM Customers WHERE Balance > 0").toInt(), 14);
        // The password handed to the generator must work as the login after the refill.
        QCOMPARE(LoginCheck(LoginSettings{}).compare(Connection::sqlConnection, "12", "demo-login"), LoginCheck::Rule::StoredPair);
    }

    void deviceRowGivesNumberAndAddress() {
        // Reads the device row straight from the fixture's database, with no screen or server.
        RefillFixture fx;
        MasterDataDownload d;
        // The fraction is cut off and not rounded, so 12.8 gives 12 and not 13. A NULL address
        // becomes the text "null".
        fx.exec("UPDATE DeviceInfo SET ID = 12.8, WSDl = NULL");
        QVERIFY(d.readDevice(Connection::sqlConnection));
        QCOMPARE(d.deviceNumber(), 12);
        QCOMPARE(d.packageAddress(), QString("null"));
        fx.exec("DELETE FROM DeviceInfo");
        // A new object, because the first one already holds 12. Without a row the reading returns
        // false, and number and address keep their empty values.
        MasterDataDownload none;
        QVERIFY(!none.readDevice(Connection::sqlConnection));
        QCOMPARE(none.deviceNumber(), 0);
        QCOMPARE(none.packageAddress(), QString());
    }
};

QTEST_MAIN(TstSyncDownload)
#include "tst_syncdownload.moc"
