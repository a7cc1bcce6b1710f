// The first road a representative walks on a new installation: start-up, login, home menu,
// the customer list and a customer's dashboard, through the real screens.

                                    "INSERT INTO Aging VALUES (7, '2026-01-02', '2026-01-03', 1, 100, 100, 0, 0, 0)"})
                                    "INSERT INTO CTransactions VALUES ('1001', 'فاتورة', '7', '', 100, '2026-01-01', 1)",
                                    "INSERT INTO Company (Name, Printer, SalesManName) VALUES ('شركة', 'AA:BB:CC:DD:EE:FF', 'سامي')"})
                                    "INSERT INTO DeviceInfo (ID, OpStatement) SELECT 1, 1 WHERE NOT EXISTS (SELECT 1 FROM DeviceInfo)",
                                    "INSERT INTO SalesManGeneralSettings (SalesMan, ReceiptFrm, ReceiptTo) VALUES (1, 0, 1000)",
                                    "INSERT INTO UserOption (Code) VALUES (5), (6), (17)",
                                 "AND PayMethod = 2").toInt(), 1);
                                 "SELECT count(*) FROM Header WHERE Type = 'O' AND Customer = '7' AND Status = 0 "
                                 "SELECT sum(Amount) FROM TblTransactions WHERE Code = 1 AND Type = 'P'").toInt(), 150);
                                "INSERT INTO Customers (Code, Name, WareHouse, Active) VALUES (7, 'بقالة الأمل', 1, 1)",
                                "INSERT INTO SalesManCustomers (Customer) VALUES (7)"})
                        emit tiles->clicked(index);
                        return true;
                    const QModelIndex index = tiles->model()->index(row, 0);
                    if (index.data(Qt::UserRole + 1).toInt() == action) {
                    }
                QVERIFY2(Sql::exec(Connection::sqlConnection, QString::fromUtf8(sql)), sql);
                ViewRegistry::add("SendAll", [] { return new View; });
                auto *b = Callout::openCallouts().last()->findChild<QPushButton *>(name);
                auto *tab = qobject_cast<PaymentTab *>(nav->activeView());
                auto *tiles = nav->activeView()->findChild<QListView *>("LstItems");
                for (int row = 0; row < tiles->model()->rowCount(); ++row) {
                if (b) b->click();
                return false;
                return tab ? tab->inner()->activeView() : nullptr;
                }
            // An order for him from the entry frame's checkout: saved after the 3 s, then the upload
            // The customer's statement from the dashboard's statement tile, and back.
            // The order tile, a visit type, the entry frame (its line as entry would store it), and
            // hub (a stand-in until the hub is built) for the same customer, the document dropped.
            // the frame's checkout button.
            Callout::openCallouts().last()->findChild<QPushButton *>("CmdYes")->click();
            Callout::openCallouts().last()->findChildren<QPushButton *>().first()->click();
            MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
            MobileServices::setResponder({});
            Order::Ord.Stock.append(tea);
            QCOMPARE(Order::Ord.Hdr.Status, 500);
            QCOMPARE(Sql::scalar(Connection::sqlConnection,
            QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT sum(QTY * Price) FROM StockTransactions").toDouble(), 9.0);
            QCOMPARE(archive->model()->rowCount(), 1);
            QCOMPARE(checkout->TxtTotal->text(), QString("9"));
            QCOMPARE(nav->activeView()->data().value("Cod").toInt(), 7);
            QCOMPARE(nav->names().last(), QString("CustomerDashBoardView"));
            QCOMPARE(nav->names().last(), QString("PaymentHistory"));
            QCOMPARE(nav->names().last(), QString("PaymentTab"));
            QCOMPARE(nav->names().last(), QString("SendAll"));
            QCOMPARE(nav->names().last(), QString("TestGrid"));
            QCOMPARE(printers.log().jobs.size(), 1);
            QCOMPARE(printers.log().jobs.size(), 2);
            QCOMPARE(printers.log().jobs.size(), 3);
            QCOMPARE(printers.log().jobs[1].target, QString("AA:BB:CC:DD:EE:FF##1##P"));
            QCOMPARE(statement->partiesGrid->rows()->rowCount(), 2);  // the invoice and the total
            QTest::mouseClick(checkout->sav, Qt::LeftButton);
            QTest::mouseClick(statement->findChild<QPushButton *>("CmdBack"), Qt::LeftButton);
            QVERIFY(!Callout::openCallouts().isEmpty());
            QVERIFY(!receipt->findChild<QWidget *>("Grp")->isHidden());
            QVERIFY(Order::Ord.Stock.isEmpty());
            QVERIFY(checkout);
            QVERIFY(dash);
            QVERIFY(printers.log().jobs[2].zpl.contains("^FD المجموع :150 ^FS"));
            QVERIFY(receipt);
            QVERIFY(statement);
            QVERIFY(tapTile(22));
            QVERIFY(tapTile(26));
            QVERIFY(tapTile(3));
            QVERIFY2(Sql::exec(Connection::sqlConnection, QString::fromUtf8(sql)), sql);
            RecordingPrinters printers;
            StockTrans tea;
            Timers::advance(15000);
            Timers::advance(ChecoutView::SaveDelayMs);
            View *receipt = receiptScreen();
            archive->setCurrentIndex(archive->model()->index(0, 0));
            auto *archive = nav->activeView()->findChild<QListView *>("partiesGrid");
            auto *checkout = qobject_cast<ChecoutView *>(nav->activeView());
            auto *dash = qobject_cast<CustomerDashBoardView *>(nav->activeView());
            auto *statement = qobject_cast<StatementOfAccount *>(nav->activeView());
            checkout->OpCSales->click();
            const auto key = [](const char *name) {
            const auto receiptScreen = [&] {
            const auto tapTile = [&](int action) {
            dash->Execute(DashAction::Order);
            dash->Execute(DashAction::Statement);
            emit receipt->findChild<TapLabel *>("TxtAmount")->tapped();
            for (const char *sql : {"INSERT INTO UserOption (Code) VALUES (22)",
            for (const char *sql : {"UPDATE DeviceInfo SET OpStatement = 1",
            if (!ViewRegistry::contains("SendAll"))
            key("Key0");
            key("Key1");
            key("Key5");
            key("KeyOk");
            nav->activeView()->findChild<QPushButton *>("CmdCheckout")->click();
            nav->activeView()->findChild<QPushButton *>("CmdSave")->click();
            nav->popView();
            nav->pushView("CustomerDashBoardView", {{"Nam", "بقالة الأمل"}, {"Cod", 7}});
            receipt = receiptScreen();
            receipt->findChild<QPushButton *>("CmdAdd")->click();
            receipt->findChild<QPushButton *>("CmdBack")->click();
            receipt->findChild<QPushButton *>("CmdSave")->click();
            tea.ItemCode = 3;
            tea.ItemName = QStringLiteral("شاي");
            tea.Price = 4.5;
            tea.QTY = 2;
            };
        // Every customer's aging from the home menu's aging tile, and home again.
        // Home from any screen pops to the first home menu, which asks no login again.
        // Receipts: a cash receipt from its tile, saved and printed with its copy, a cheque
        // What a download would have stored: a warehouse, a customer and his route row.
        // receipt left unsaved, and the reprint from the receipts archive.
        Navigator *nav = app.mainNavigator();
        QCOMPARE(all->partiesGrid->rows()->text(0, 1), QString("بقالة الأمل"));
        QCOMPARE(list->rows().size(), 1);
        QCOMPARE(nav->activeView()->data().value("Cod").toInt(), 7);
        QCOMPARE(nav->activeView()->data().value("Nam").toString(), QString("بقالة الأمل"));
        QCOMPARE(nav->names(), QStringList({"NewHome", "LogIn", "NewHome"}));
        QCOMPARE(nav->names(), QStringList({"NewHome", "LogIn"}));
        QCOMPARE(nav->names(), QStringList({"NewHome"}));
        QCOMPARE(nav->names().last(), QString("CustomerDashBoardView"));
        QCOMPARE(nav->names().last(), QString("CustomerView"));
        QDir().mkpath(QFileInfo(settings).path());
        QFile f(settings);
        QFile::remove(Storage::databasePath());
        QTest::mouseClick(aging, Qt::LeftButton);
        QTest::mouseClick(all->findChild<QPushButton *>("CmdHome"), Qt::LeftButton);
        QTest::mouseClick(login->findChild<QPushButton *>("CmdLog"), Qt::LeftButton);
        QTest::mouseClick(tile, Qt::LeftButton);
        QVERIFY(Connection::StaticLoged);
        QVERIFY(Sql::tableExists(Connection::sqlConnection, "Customers"));
        QVERIFY(Sql::tableExists(Connection::sqlConnection, "OrderSerial"));
        QVERIFY(aging);
        QVERIFY(all);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(list);
        QVERIFY(tile);
        Timers::advance(Vendrolix::SplashMinimumMs);
        Timers::useManualClock(false);
        Timers::useManualClock(true);
        Vendrolix app;
        View *login = nav->activeView();
        app.start();
        auto *aging = nav->activeView()->findChild<QAbstractButton *>("TileAging");
        auto *all = qobject_cast<AllAging *>(nav->activeView());
        auto *list = qobject_cast<CustomerView *>(nav->activeView());
        auto *tile = nav->activeView()->findChild<QAbstractButton *>("TileCustomerView");
        const QString settings = LoginSettings::filePath();
        f.close();
        f.write("[General]\nMissingDeviceUserName=setup\n");
        for (const char *sql : {"INSERT INTO WareHouses (Code, Name) VALUES (1, 'الرئيسي')",
        list->Fill("الأمل");
        list->openRow(0);
        login->findChild<QLineEdit *>("TxtUserName")->setText("setup");
        nav->popToFirstView();
        {
        }
    Q_OBJECT
    void newInstallationToTheDashboard() {
    }
#include "checkout/ChecoutView.h"
#include "core/Connection.h"
#include "core/LoginSettings.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Vendrolix.h"
#include "customers/CustomerDashBoardView.h"
#include "customers/CustomerView.h"
#include "customers/DashTiles.h"
#include "platform/Callout.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/PrinterBridgeRecording.h"
#include "platform/Storage.h"
#include "platform/TapLabel.h"
#include "platform/Timers.h"
#include "platform/View.h"
#include "platform/ViewRegistry.h"
#include "receipts/AllAging.h"
#include "receipts/PartiesGrid.h"
#include "receipts/PaymentTab.h"
#include "receipts/StatementOfAccount.h"
#include "tst_firstroad.moc"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>
QTEST_MAIN(TstFirstRoad)
class TstFirstRoad : public QObject {
private slots:
};
