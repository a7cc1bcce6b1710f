// The first road a representative walks on a new installation: start-up, login, home menu,
// the customer list, a customer's dashboard and an invoice's first line, through the real
// screens.
#include "core/Connection.h"
#include "core/LoginSettings.h"
#include "core/Sql.h"
#include "core/Vendrolix.h"
#include "core/Order.h"
#include "customers/CustomerDashBoardView.h"
#include "customers/CustomerView.h"
#include "customers/DashTiles.h"
#include "entry/EntryFrame.h"
#include "entry/TestListView.h"
#include "platform/Callout.h"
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

        // The invoice tile opens the list entry: a category, an item, plus, and the line is there.
        for (const char *sql : {"INSERT INTO Categories (Code, Name, Parent, Serial) VALUES (1, 'مشروبات', -1, 1)",
                                "INSERT INTO Item (ItemCode, ItemName, Price, Active, Serial, OutofStock, Opp, Box,"
                                " Parent1) VALUES (101, 'عصير', 2.5, 1, 1, 0, 0, 0, 1)",
                                "INSERT INTO SalesManItemTarget (SalesMan, ItemCode) VALUES (1, 101)"})
            QVERIFY2(Sql::exec(Connection::sqlConnection, QString::fromUtf8(sql)), sql);
        qobject_cast<CustomerDashBoardView *>(nav->activeView())->Execute(int(DashAction::Invoice));
        QCOMPARE(nav->names().last(), QString("ListViewTab"));
        auto *entry = qobject_cast<EntryFrame *>(nav->activeView())->inner()->activeView();
        auto *screen = qobject_cast<TestListView *>(entry);
        QVERIFY(screen);
        screen->browser().tapCategory(0);
        screen->tapItem(0);
        QTest::mouseClick(screen->findChild<QPushButton *>("cmdPlus"), Qt::LeftButton);
        QCOMPARE(Order::Ord.Hdr.Type, QString("S"));
        QCOMPARE(Order::Ord.Stock.size(), 1);
        QCOMPARE(Order::Ord.Stock.at(0).Total, 2.5);
        QTest::mouseClick(nav->activeView()->findChild<QPushButton *>("CmdBack"), Qt::LeftButton);
        QTest::mouseClick(Callout::openCallouts().last()->findChild<QPushButton *>("CmdYes"), Qt::LeftButton);
        QCOMPARE(nav->names().last(), QString("CustomerDashBoardView"));
        QCOMPARE(Order::Ord.Stock.size(), 1);  // still in memory

        // Home from any screen pops to the first home menu, which asks no login again.
        nav->popToFirstView();
        QCOMPARE(nav->names(), QStringList({"NewHome"}));
        Timers::useManualClock(false);
    }
};

QTEST_MAIN(TstFirstRoad)
#include "tst_firstroad.moc"
