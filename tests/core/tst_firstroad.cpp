// The first road a representative walks on a new installation: start-up, login, home menu,
// the customer list and a customer's dashboard, through the real screens.
#include "core/Connection.h"
#include "core/LoginSettings.h"
#include "core/Sql.h"
#include "core/Vendrolix.h"
#include "checkout/ChecoutView.h"
#include "core/Order.h"
#include "customers/CustomerView.h"
#include "customers/CustomerDashBoardView.h"
#include "customers/DashTiles.h"
#include "platform/Callout.h"
#include "platform/Navigator.h"
#include "platform/Storage.h"
#include "platform/Timers.h"
#include "platform/View.h"
#include "platform/ViewRegistry.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

        // An order for him from the entry frame's checkout: saved after the 3 s, then the upload
        // hub (a stand-in until the hub is built) for the same customer, the document dropped.
        if (!ViewRegistry::contains("SendAll"))
            ViewRegistry::add("SendAll", [] { return new View; });
        // The order tile, a visit type, the entry frame (its line as entry would store it), and
        // the frame's checkout button.
        auto *dash = qobject_cast<CustomerDashBoardView *>(nav->activeView());
        QVERIFY(dash);
        dash->Execute(DashAction::Order);
        QVERIFY(!Callout::openCallouts().isEmpty());
        Callout::openCallouts().last()->findChildren<QPushButton *>().first()->click();
        QCOMPARE(nav->names().last(), QString("TestGrid"));
        QCOMPARE(Order::Ord.Hdr.Status, 500);
        StockTrans tea;
        tea.ItemCode = 3;
        tea.ItemName = QStringLiteral("شاي");
        tea.QTY = 2;
        tea.Price = 4.5;
        Order::Ord.Stock.append(tea);
        nav->activeView()->findChild<QPushButton *>("CmdCheckout")->click();
        auto *checkout = qobject_cast<ChecoutView *>(nav->activeView());
        QVERIFY(checkout);
        QCOMPARE(checkout->TxtTotal->text(), QString("9"));
        checkout->OpCSales->click();
        QTest::mouseClick(checkout->sav, Qt::LeftButton);
        Timers::advance(ChecoutView::SaveDelayMs);
        QCOMPARE(nav->names().last(), QString("SendAll"));
        QCOMPARE(nav->activeView()->data().value("Cod").toInt(), 7);
        QCOMPARE(Sql::scalar(Connection::sqlConnection,
                             "SELECT count(*) FROM Header WHERE Type = 'O' AND Customer = '7' AND Status = 0 "
                             "AND PayMethod = 2").toInt(), 1);
        QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT sum(QTY * Price) FROM StockTransactions").toDouble(), 9.0);
        QVERIFY(Order::Ord.Stock.isEmpty());

        // Home from any screen pops to the first home menu, which asks no login again.
        nav->popToFirstView();
        QCOMPARE(nav->names(), QStringList({"NewHome"}));
        Timers::useManualClock(false);
    }
};

QTEST_MAIN(TstFirstRoad)
#include "tst_firstroad.moc"
