// The first road a representative walks on a new installation: start-up, login, home menu,
// the customer list and a customer's dashboard, through the real screens.
#include "core/Connection.h"
#include "core/LoginSettings.h"
#include "core/Sql.h"
#include "core/Vendrolix.h"
#include "customers/CustomerDashBoardView.h"
#include "platform/Callout.h"
#include "customers/CustomerView.h"
#include "customers/DashTiles.h"
#include "platform/Navigator.h"
#include "platform/Storage.h"
#include "platform/Timers.h"
#include "platform/View.h"
#include "receipts/AllAging.h"
#include "receipts/PartiesGrid.h"
#include "receipts/StatementOfAccount.h"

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

        // The customer's statement from the dashboard's statement tile, and back.
        for (const char *sql : {"UPDATE DeviceInfo SET OpStatement = 1",
                                "INSERT INTO DeviceInfo (ID, OpStatement) SELECT 1, 1 WHERE NOT EXISTS (SELECT 1 FROM DeviceInfo)",
                                "INSERT INTO UserOption (Code) VALUES (5), (6), (17)",
                                "INSERT INTO CTransactions VALUES ('1001', 'فاتورة', '7', '', 100, '2026-01-01', 1)",
                                "INSERT INTO Aging VALUES (7, '2026-01-02', '2026-01-03', 1, 100, 100, 0, 0, 0)"})
            QVERIFY2(Sql::exec(Connection::sqlConnection, QString::fromUtf8(sql)), sql);
        auto *dash = qobject_cast<CustomerDashBoardView *>(nav->activeView());
        QVERIFY(dash);
        dash->Execute(DashAction::Statement);
        auto *statement = qobject_cast<StatementOfAccount *>(nav->activeView());
        QVERIFY(statement);
        QCOMPARE(statement->partiesGrid->rows()->rowCount(), 2);  // the invoice and the total
        QTest::mouseClick(statement->findChild<QPushButton *>("CmdBack"), Qt::LeftButton);
        QCOMPARE(nav->names().last(), QString("CustomerDashBoardView"));

        // Home from any screen pops to the first home menu, which asks no login again.
        nav->popToFirstView();
        QCOMPARE(nav->names(), QStringList({"NewHome"}));

        // Every customer's aging from the home menu's aging tile, and home again.
        auto *aging = nav->activeView()->findChild<QAbstractButton *>("TileAging");
        QVERIFY(aging);
        QTest::mouseClick(aging, Qt::LeftButton);
        auto *all = qobject_cast<AllAging *>(nav->activeView());
        QVERIFY(all);
        QCOMPARE(all->partiesGrid->rows()->text(0, 1), QString("بقالة الأمل"));
        QTest::mouseClick(all->findChild<QPushButton *>("CmdHome"), Qt::LeftButton);
        QCOMPARE(nav->names(), QStringList({"NewHome"}));
        Timers::useManualClock(false);
    }
};

QTEST_MAIN(TstFirstRoad)
#include "tst_firstroad.moc"
