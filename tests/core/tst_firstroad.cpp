// The first road a representative walks on a new installation: start-up, login, home menu,
// the customer list and a customer's dashboard, then the upload hub, through the real screens.
#include "core/Connection.h"
#include "core/LoginSettings.h"
#include "core/Sql.h"
#include "core/Vendrolix.h"
#include "FakeCompanyServer.h"
#include "customers/CustomerView.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/SplitNavigator.h"
#include "reports/DailyReport.h"
#include "reports/DashBoard.h"
#include "reports/MonthlyPlan.h"
#include "platform/Storage.h"
#include "platform/Timers.h"
#include "platform/TabbedNavigator.h"
#include "platform/View.h"
#include "sync/DocumentListModel.h"
#include "sync/SendAll.h"
#include "sync/SendAllOrdersView.h"
#include "sync/SendDocRnd.h"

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

        // The day's visit goes to the company from the upload tile, and back leads home.
        FakeCompanyServer server;
        server.setReply("GetAllWarehouse", FakeCompanyServer::Reply::result(""));
        server.setReply("SaveOrdersNew", FakeCompanyServer::Reply::result("1"));
        QVERIFY(Sql::exec(Connection::sqlConnection, "INSERT INTO DeviceInfo (ID, WSDl) VALUES (3, :W)",
                          {{":W", server.wsdlUrl().toString()}}));
        QVERIFY(Sql::exec(Connection::sqlConnection,
                          "INSERT INTO Header (Code, Type, Customer, CustName, Dat, Status) "
                          "VALUES (1, 'V', '7', 'بقالة الأمل', '2026-12-26', 0)"));
        QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileUpload"), Qt::LeftButton);
        auto *hub = qobject_cast<SendAll *>(nav->activeView());
        QVERIFY(hub);
        auto *sendList = qobject_cast<SendAllOrdersView *>(hub->Tab->navigatorAt(0)->activeView());
        QVERIFY(sendList);
        QCOMPARE(sendList->rows()->rowCount(), 1);
        sendList->cell(0)->press();
        QTRY_COMPARE(Sql::scalar(Connection::sqlConnection, "SELECT Status FROM Header").toInt(), 1);
        QTRY_COMPARE(sendList->rows()->rowCount(), 0);
        QTest::mouseClick(hub->CmdBack, Qt::LeftButton);
        QCOMPARE(nav->names(), QStringList({"NewHome"}));

        // The reports tile: the menu opens today's documents beside it, and the dashboard's home
        // button puts a new home menu above it. The plan tile opens the month's plan.
        QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileDashBoard"), Qt::LeftButton);
        auto *dash = qobject_cast<DashBoard *>(nav->activeView());
        QVERIFY(dash);
        auto *menu = qobject_cast<Charts::DailyReport *>(dash->Src->leftNav()->activeView());
        QVERIFY(menu);
        menu->open(0);
        QCOMPARE(dash->Src->rightNav()->activeView()->viewName(), QString("Chartmain"));
        QTest::mouseClick(dash->CmdHome, Qt::LeftButton);
        QCOMPARE(nav->names(), QStringList({"NewHome", "DashBoard", "NewHome"}));
        MobileServices::overrideNetworkType(MobileServices::NetworkType::WiFi);
        QVERIFY(Sql::exec(Connection::sqlConnection,
                          "INSERT INTO MonthlySalesHeader (Code, MonthlyTarget, Closed) VALUES (1, 500, 0)"));
        QVERIFY(Sql::exec(Connection::sqlConnection,
                          "INSERT INTO MonthlySalesTrans (Code, CustomerCode, FinalTarget) VALUES (1, 7, 500)"));
        QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileMonthlyPlan"), Qt::LeftButton);
        auto *plan = qobject_cast<MonthlyPlan *>(nav->activeView());
        QVERIFY(plan);
        QCOMPARE(plan->listed().size(), 1);
        QVERIFY(plan->allowedit);
        QTest::mouseClick(plan->CmdHome, Qt::LeftButton);
        QCOMPARE(nav->names(), QStringList({"NewHome"}));
        MobileServices::overrideNetworkType(std::nullopt);
    }
};

QTEST_MAIN(TstFirstRoad)
#include "tst_firstroad.moc"
