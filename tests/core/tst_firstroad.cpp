// The first road a representative walks on a new installation: start-up, login, home menu,
// the customer list and a customer's dashboard, through the real screens.
#include "FakeCompanyServer.h"
#include "MasterDataPackageBuilder.h"
#include "core/Connection.h"
#include "core/LoginSettings.h"
#include "core/Sql.h"
#include "core/Vendrolix.h"
#include "customers/CustomerView.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/Storage.h"
#include "platform/Timers.h"
#include "platform/View.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class TstFirstRoad : public QObject {
    Q_OBJECT
private slots:
    void newInstallationToTheDashboard() {
        QFile::remove(Storage::databasePath());
        const QString settings = LoginSettings::filePath();
        QDir().mkpath(QFileInfo(settings).path());
        QFile f(settings);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[General]\nMissingDeviceUserName=setup\n");
        f.close();

        Timers::useManualClock(true);
        Vendrolix app;
        app.start();
        Timers::advance(Vendrolix::SplashMinimumMs);
        Navigator *nav = app.mainNavigator();
        QCOMPARE(nav->names(), QStringList({"NewHome", "LogIn"}));

        View *login = nav->activeView();
        login->findChild<QLineEdit *>("TxtUserName")->setText("setup");
        QTest::mouseClick(login->findChild<QPushButton *>("CmdLog"), Qt::LeftButton);
        QCOMPARE(nav->names(), QStringList({"NewHome", "LogIn", "NewHome"}));
        QVERIFY(Connection::StaticLoged);
        QVERIFY(Sql::tableExists(Connection::sqlConnection, "Customers"));
        QVERIFY(Sql::tableExists(Connection::sqlConnection, "OrderSerial"));

        // What a download would have stored: a warehouse, a customer and his route row.
        for (const char *sql : {"INSERT INTO WareHouses (Code, Name) VALUES (1, 'الرئيسي')",
                                "INSERT INTO Customers (Code, Name, WareHouse, Active) VALUES (7, 'بقالة الأمل', 1, 1)",
                                "INSERT INTO SalesManCustomers (Customer) VALUES (7)"})
            QVERIFY2(Sql::exec(Connection::sqlConnection, QString::fromUtf8(sql)), sql);
        auto *tile = nav->activeView()->findChild<QAbstractButton *>("TileCustomerView");
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        QCOMPARE(nav->names().last(), QString("CustomerView"));

        auto *list = qobject_cast<CustomerView *>(nav->activeView());
        QVERIFY(list);
        list->Fill("الأمل");
        QCOMPARE(list->rows().size(), 1);
        list->openRow(0);
        QCOMPARE(nav->names().last(), QString("CustomerDashBoardView"));
        QCOMPARE(nav->activeView()->data().value("Nam").toString(), QString("بقالة الأمل"));
        QCOMPARE(nav->activeView()->data().value("Cod").toInt(), 7);

        // Home from any screen pops to the first home menu, which asks no login again.
        nav->popToFirstView();
        QCOMPARE(nav->names(), QStringList({"NewHome"}));
        Timers::useManualClock(false);
    }

    // The day's master data from the home menu's download tile, then the route shows it.
    void downloadFromTheHomeMenu() {
        FakeCompanyServer server;
        server.setReply("GetFileDowanlod4", FakeCompanyServer::Reply::result("1"));
        server.setReply("UpdatePublish", FakeCompanyServer::Reply::result("1"));
        MasterDataPackageBuilder data;
        data.row("DtCustomer", {{"Insert", "INSERT INTO Customers (Code, Name, WareHouse, Active) VALUES (8, 'مخبز النور', 1, 1)"}});
        data.insert("DtCustomer", "INSERT INTO SalesManCustomers (Customer) VALUES (8)");
        data.row("DtPassword", {{"Name", "rep"}, {"Password", "day-pass"}});
        server.putFile("12.zip", MasterDataPackageBuilder::package(12, data.xml()));
        QFile f(LoginSettings::filePath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[General]\nMissingDeviceUserName=setup\n[Download]\nPassString=agreed-with-the-server\n");
        f.close();
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::clearShownDialogs();

        Connection::StaticLoged = false;  // a new run of the application
        Timers::useManualClock(true);
        Vendrolix app;
        app.start();
        Timers::advance(Vendrolix::SplashMinimumMs);
        Navigator *nav = app.mainNavigator();
        QCOMPARE(nav->names(), QStringList({"NewHome", "LogIn"}));
        View *login = nav->activeView();
        login->findChild<QLineEdit *>("TxtUserName")->setText("setup");
        QTest::mouseClick(login->findChild<QPushButton *>("CmdLog"), Qt::LeftButton);
        // What the device settings store: the device number and the service address.
        QVERIFY(Sql::exec(Connection::sqlConnection, "DELETE FROM DeviceInfo"));
        QVERIFY(Sql::exec(Connection::sqlConnection, "INSERT INTO DeviceInfo (ID, WSDl) VALUES (12, :T1)",
                          {{":T1", server.wsdlUrl().toString()}}));

        QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileDownload"), Qt::LeftButton);
        QCOMPARE(nav->names().last(), QString("SynViewDowanlodTab"));
        auto *sync = nav->activeView()->findChild<QPushButton *>("CmdSync");
        QVERIFY(sync);
        QTest::mouseClick(sync, Qt::LeftButton);
        for (int i = 0; i < 1000 && MobileServices::shownDialogs().isEmpty(); ++i) {
            QTest::qWait(5);
            Timers::advance(1000);
        }
        QCOMPARE(MobileServices::shownDialogs().value(0).message, QString("تمت العملية بنجاح"));
        QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT Name FROM Customers WHERE Code = 8").toString(),
                 QString("مخبز النور"));
        QTest::mouseClick(nav->activeView()->findChild<QPushButton *>("CmdHome"), Qt::LeftButton);
        QCOMPARE(nav->names(), QStringList({"NewHome"}));
        // The next login is the package's pair.
        QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT USERNAME FROM DeviceInfo").toString(), QString("12"));
        Timers::useManualClock(false);
    }
};

QTEST_MAIN(TstFirstRoad)
#include "tst_firstroad.moc"
