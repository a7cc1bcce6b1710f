// The first road a representative walks on a new installation: start-up, login, home menu,
// the customer list, a customer's dashboard and his documents, the upload hub and the
// master-data download, through the real screens.
#include "FakeCompanyServer.h"
#include "MasterDataPackageBuilder.h"
#include "archive/AllOrders.h"
#include "archive/CustomerDetailedView.h"
#include "archive/CustomerHistoryMain.h"
#include "archive/CustomerHistoryView.h"
#include "archive/CustomerNotesView.h"
#include "archive/DayListView.h"
#include "archive/DetailStockView.h"
#include "catalog/VanSale.h"
#include "catalog/CatalogBrowser.h"
#include "catalog/Cataloge.h"
#include "catalog/gridView.h"
#include "checkout/ChecoutView.h"
#include "core/Connection.h"
#include "core/LoginSettings.h"
#include "core/Order.h"
#include "core/PasswordHash.h"
#include "core/Sql.h"
#include "core/Vendrolix.h"
#include "core/database/BuildDB.h"
#include "counting/Counting.h"
#include "counting/CountingCategories.h"
#include "counting/CountingTab.h"
#include "counting/CountingTabCategories.h"
#include "customers/CustomerCardView.h"
#include "customers/CustomerDashBoardView.h"
#include "customers/CustomerView.h"
#include "customers/DashTiles.h"
#include "customers/DashboardHost.h"
#include "entry/EntryFrame.h"
#include "entry/TestListView.h"
#include "platform/Callout.h"
#include "platform/CameraTestSource.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/PrinterBridgeRecording.h"
#include "platform/SplitNavigator.h"
#include "platform/Storage.h"
#include "platform/TabbedNavigator.h"
#include "platform/TapLabel.h"
#include "platform/Timers.h"
#include "platform/View.h"
#include "platform/ViewRegistry.h"
#include "promotions/PromotionCallout.h"
#include "promotions/PromotionPopup.h"
#include "receipts/AllAging.h"
#include "receipts/PartiesGrid.h"
#include "receipts/PaymentTab.h"
#include "receipts/StatementOfAccount.h"
#include "reports/DailyReport.h"
#include "reports/DashBoard.h"
#include "reports/MonthlyPlan.h"
#include "sync/DocumentListModel.h"
#include "sync/SendAll.h"
#include "sync/SendAllOrdersView.h"
#include "sync/SendCountingImages.h"
#include "sync/SendDocRnd.h"
#include "sync/WarehouseRnd.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

// Two tests that drive the whole application through its widgets. The first is one long sequence
// in which later blocks rely on rows, documents and navigation left by earlier ones, so blocks
// can't be reordered or removed singly. Both work on process-wide state: the database connection,
// the current order, the open callouts, the dialog responder and the manual clock, which is why
// overrides are put back as soon as a step is done.
class TstFirstRoad : public QObject {
    Q_OBJECT

    // Starts the application past its splash and logs in with the pair typed on the login
    // screen, as the representative does: home, login, then home again.
    static void startAndLogIn(Vendrolix &app, const QString &user, const QString &password) {
        app.start();
        // The splash ends by a timer, so the caller must have switched to the manual clock before
        // building the application; advancing it by the minimum time brings up the login without a
        // real wait.
        Timers::advance(Vendrolix::SplashMinimumMs);
        Navigator *nav = app.mainNavigator();
        QCOMPARE(nav->names(), QStringList({"NewHome", "LogIn"}));
        View *login = nav->activeView();
        login->findChild<QLineEdit *>("TxtUserName")->setText(user);
        login->findChild<QLineEdit *>("TxtPasword")->setText(password);
        QTest::mouseClick(login->findChild<QPushButton *>("CmdLog"), Qt::LeftButton);
        // A successful login pushes a second home menu above the login screen instead of popping
        // back. That is why popToFirstView() later ends on a single NewHome, the one at the bottom
        // of the stack.
        QCOMPARE(nav->names(), QStringList({"NewHome", "LogIn", "NewHome"}));
    }

private slots:
    void newInstallationToTheDashboard() {
        // Without the database file, start-up has to create the schema itself, which the table
        // checks after the login confirm.
        QFile::remove(Storage::databasePath());
        const QString settings = LoginSettings::filePath();
        QDir().mkpath(QFileInfo(settings).path());
        QFile f(settings);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The settings name a user for the first login; the test has stored no device row or
        // password yet, so it logs in with this name and an empty password. The file is closed
        // before the application is built, so the text is on disk when it is read.
        f.write("[General]\nMissingDeviceUserName=setup\n");
        f.close();

        // Switched on before the application exists, so that timers started during its start-up
        // already follow the manual clock.
        Timers::useManualClock(true);
        Vendrolix app;
        startAndLogIn(app, "setup", QString());
        // A failed QCOMPARE inside the helper returns from the helper alone. Without this check
        // the test would go on with a navigator that never reached the home menu.
        if (QTest::currentTestFailed()) return;
        Navigator *nav = app.mainNavigator();
        QVERIFY(Connection::StaticLoged);
        QVERIFY(Sql::tableExists(Connection::sqlConnection, "Customers"));
        QVERIFY(Sql::tableExists(Connection::sqlConnection, "OrderSerial"));

        // The company server every screen of the road reaches, at the address the device stores.
        FakeCompanyServer server;
        // The warehouse list starts out empty and is given a real entry only before the counting
        // photos are sent. The "1" for SaveOrdersNew is the answer under which a sent document is
        // later marked with Status 1.
        server.setReply("GetAllWarehouse", FakeCompanyServer::Reply::result(""));
        server.setReply("SaveOrdersNew", FakeCompanyServer::Reply::result("1"));
        // The device number 3 stored here is the one the device settings screen shows near the end
        // of the test, where it is changed to 4.
        QVERIFY(Sql::exec(Connection::sqlConnection, "INSERT INTO DeviceInfo (ID, WSDl) VALUES (3, :W)",
                          {{":W", server.wsdlUrl().toString()}}));

        // What a download would have stored: a warehouse, a customer and his route row.
        for (const char *sql : {"INSERT INTO WareHouses (Code, Name) VALUES (1, 'الرئيسي')",
                                "INSERT INTO Customers (Code, Name, WareHouse, Active) VALUES (7, 'بقالة الأمل', 1, 1)",
                                "INSERT INTO SalesManCustomers (Customer) VALUES (7)"})
            QVERIFY2(Sql::exec(Connection::sqlConnection, QString::fromUtf8(sql)), sql);
        // The rows above belong together: warehouse 1 is the customer's warehouse, and customer 7
        // has a route row in SalesManCustomers. The same customer is used by all later blocks of
        // this test.
        auto *tile = nav->activeView()->findChild<QAbstractButton *>("TileCustomerView");
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        QCOMPARE(nav->names().last(), QString("CustomerView"));

        auto *list = qobject_cast<CustomerView *>(nav->activeView());
        QVERIFY(list);
        // Fill narrows the list by a part of the name, so row 0 is the one customer that matches.
        // The dashboard then receives his name and number through the view's data map.
        list->Fill("الأمل");
        QCOMPARE(list->rows().size(), 1);
        list->openRow(0);
        QCOMPARE(nav->names().last(), QString("CustomerDashBoardView"));
        QCOMPARE(nav->activeView()->data().value("Nam").toString(), QString("بقالة الأمل"));
        QCOMPARE(nav->activeView()->data().value("Cod").toInt(), 7);

        {
            // The card, the dashboard's first tab, reads the customer through its host.
            auto *dash = qobject_cast<CustomerDashBoardView *>(nav->activeView());
            QVERIFY(dash);
            // Each dashboard tab has a navigator of its own, so the card is the active view of the
            // tab's navigator and not of the main one.
            auto *card = qobject_cast<CustomerCardView *>(
                dash->TbDash->navigatorAt(DashboardHost::CardTab)->activeView());
            QVERIFY(card);
            // The card finds its host by itself, and it must be this very dashboard. The cast is
            // there because QCOMPARE needs both sides to have the same type.
            QCOMPARE(DashboardHost::of(card), static_cast<DashboardHost *>(dash));
            QCOMPARE(card->labelText("TxtName"), QString("بقالة الأمل"));
        }
        {
            // The invoice tile opens the list entry: a category, an item, plus, and the line is there.
            for (const char *sql : {"INSERT INTO Categories (Code, Name, Parent, Serial) VALUES (1, 'مشروبات', -1, 1)",
                                    "INSERT INTO Item (ItemCode, ItemName, Price, Active, Serial, OutofStock, Opp, Box,"
                                    " Parent1) VALUES (101, 'عصير', 2.5, 1, 1, 0, 0, 0, 1)",
                                    "INSERT INTO SalesManItemTarget (SalesMan, ItemCode) VALUES (1, 101)"})
                QVERIFY2(Sql::exec(Connection::sqlConnection, QString::fromUtf8(sql)), sql);
            qobject_cast<CustomerDashBoardView *>(nav->activeView())->Execute(int(DashAction::Invoice));
            QCOMPARE(nav->names().last(), QString("ListViewTab"));
            // The frame stays on the main navigator and holds the entry screen in an inner one.
            // Buttons of the frame, such as CmdBack, are therefore looked up on the main active
            // view, and those of the entry on the inner view.
            auto *entry = qobject_cast<EntryFrame *>(nav->activeView())->inner()->activeView();
            auto *screen = qobject_cast<TestListView *>(entry);
            QVERIFY(screen);
            // The order matters: the category fills the item list, the item row selects what the
            // plus acts on, and the plus adds one unit. One juice at 2.5 gives the line total of
            // 2.5.
            screen->browser().tapCategory(0);
            screen->tapItem(0);
            QTest::mouseClick(screen->findChild<QPushButton *>("cmdPlus"), Qt::LeftButton);
            QCOMPARE(Order::Ord.Hdr.Type, QString("S"));
            QCOMPARE(Order::Ord.Stock.size(), 1);
            QCOMPARE(Order::Ord.Stock.at(0).Total, 2.5);
            // An offer on the drinks: one free per juice from one juice on. The next plus earns
            // it twice, its pop-up opens over the screen, two free juices fit and a third not.
            for (const char *sql : {"INSERT INTO OfferHeader (Code, Category, Price) VALUES ('9', 1, 1)",
                                    "INSERT INTO OfferTrans (OfferCode, ItemCode, QTY) VALUES ('9', '1', 1)"})
                QVERIFY2(Sql::exec(Connection::sqlConnection, QString::fromUtf8(sql)), sql);
            // The offer was stored after the first plus, so it first takes effect here. The
            // quantity is now 2, and at one free per juice the pop-up has two units to give.
            QTest::mouseClick(screen->findChild<QPushButton *>("cmdPlus"), Qt::LeftButton);
            auto *offer = qobject_cast<PromotionCallout *>(Callout::openCallouts().last());
            QVERIFY(offer);
            auto *popup = qobject_cast<PromotionPopup *>(offer->viewNav()->activeView());
            QCOMPARE(popup->viewName(), QString("Offerspopup"));
            popup->tapItem(0);
            // Three clicks on purpose, one more than allowed: the third must be ignored, so Bonos
            // ends at 2 and not 3.
            for (int i = 0; i < 3; ++i)
                QTest::mouseClick(popup->findChild<QPushButton *>("cmdPlus1"), Qt::LeftButton);
            QTest::mouseClick(popup->findChild<QPushButton *>("CmdClose"), Qt::LeftButton);
            QVERIFY(!Callout::openCallouts().contains(offer));
            QCOMPARE(Order::Ord.Stock.at(0).QTY, 2.0);
            QCOMPARE(Order::Ord.Stock.at(0).Bonos, 2.0);
            // The shared count of free units is back at zero once both have been given and the
            // pop-up is closed.
            QCOMPARE(Connection::GBons, 0.0);
            QTest::mouseClick(nav->activeView()->findChild<QPushButton *>("CmdBack"), Qt::LeftButton);
            // Leaving the entry asks for confirmation in a callout, and CmdYes confirms it. The
            // dashboard returns, but the line is kept in the current order and not in the
            // database.
            QTest::mouseClick(Callout::openCallouts().last()->findChild<QPushButton *>("CmdYes"), Qt::LeftButton);
            QCOMPARE(nav->names().last(), QString("CustomerDashBoardView"));
            QCOMPARE(Order::Ord.Stock.size(), 1);  // still in memory
        }

        {
            // The customer's statement from the dashboard's statement tile, and back.
            for (const char *sql : {"UPDATE DeviceInfo SET OpStatement = 1",
                                    "INSERT INTO DeviceInfo (ID, OpStatement) SELECT 1, 1 WHERE NOT EXISTS (SELECT 1 FROM DeviceInfo)",
                                    "INSERT INTO UserOption (Code) VALUES (5), (6), (17)",
                                    "INSERT INTO CTransactions VALUES ('1001', 'فاتورة', '7', '', 100, '2026-01-01', 1)",
                                    "INSERT INTO Aging VALUES (7, '2026-01-02', '2026-01-03', 1, 100, 100, 0, 0, 0)"})
                QVERIFY2(Sql::exec(Connection::sqlConnection, QString::fromUtf8(sql)), sql);
            // DeviceInfo already holds the row with ID 3, so the update above sets its option and
            // the guarded insert adds nothing. The insert would matter only with an empty table.
            auto *dash = qobject_cast<CustomerDashBoardView *>(nav->activeView());
            QVERIFY(dash);
            dash->Execute(DashAction::Statement);
            auto *statement = qobject_cast<StatementOfAccount *>(nav->activeView());
            QVERIFY(statement);
            QCOMPARE(statement->partiesGrid->rows()->rowCount(), 2);  // the invoice and the total
            QTest::mouseClick(statement->findChild<QPushButton *>("CmdBack"), Qt::LeftButton);
            QCOMPARE(nav->names().last(), QString("CustomerDashBoardView"));
        }

        {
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
            // The order tile first opens a callout of visit types, and its first button picks one.
            // The entry frame is pushed only after that choice.
            Callout::openCallouts().last()->findChildren<QPushButton *>().first()->click();
            QCOMPARE(nav->names().last(), QString("TestGrid"));
            // An order being entered carries Status 500 in memory; the header stored by the
            // checkout has Status 0, as the query below expects.
            QCOMPARE(Order::Ord.Hdr.Status, 500);
            StockTrans tea;
            tea.ItemCode = 3;
            tea.ItemName = QStringLiteral("شاي");
            tea.QTY = 2;
            tea.Price = 4.5;
            // The line goes straight into the shared order, past the entry screen. Item 3 has no
            // row in the Item table yet; it is added later, before the order is opened again for
            // editing.
            Order::Ord.Stock.append(tea);
            nav->activeView()->findChild<QPushButton *>("CmdCheckout")->click();
            auto *checkout = qobject_cast<ChecoutView *>(nav->activeView());
            QVERIFY(checkout);
            // 2 pieces at 4.5 give 9, shown without decimals.
            QCOMPARE(checkout->TxtTotal->text(), QString("9"));
            checkout->OpCSales->click();
            QTest::mouseClick(checkout->sav, Qt::LeftButton);
            // The click on save only starts a delay. The manual clock is still on, so the document
            // is written when the clock is advanced, and the hub opens after that.
            Timers::advance(ChecoutView::SaveDelayMs);
            QCOMPARE(nav->names().last(), QString("SendAll"));
            QCOMPARE(nav->activeView()->data().value("Cod").toInt(), 7);
            QCOMPARE(Sql::scalar(Connection::sqlConnection,
                                 "SELECT count(*) FROM Header WHERE Type = 'O' AND Customer = '7' AND Status = 0 "
                                 "AND PayMethod = 2").toInt(), 1);
            // The sum covers the whole table, so it also proves that the invoice abandoned earlier
            // was never stored: its two juices at 2.5 would raise the 9 to 14.
            QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT sum(QTY * Price) FROM StockTransactions").toDouble(), 9.0);
            QVERIFY(Order::Ord.Stock.isEmpty());
        }

        // Receipts: a cash receipt from its tile, saved and printed with its copy, a cheque
        // receipt left unsaved, and the reprint from the receipts archive.
        {
            // Print jobs are recorded by this local object, so each block that declares its own
            // starts again with an empty log.
            RecordingPrinters printers;
            MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
            if (!ViewRegistry::contains("SendAll"))
                ViewRegistry::add("SendAll", [] { return new View; });
            for (const char *sql : {"INSERT INTO UserOption (Code) VALUES (22)",
                                    "INSERT INTO SalesManGeneralSettings (SalesMan, ReceiptFrm, ReceiptTo) VALUES (1, 0, 1000)",
                                    "INSERT INTO Company (Name, Printer, SalesManName) VALUES ('شركة', 'AA:BB:CC:DD:EE:FF', 'سامي')"})
                QVERIFY2(Sql::exec(Connection::sqlConnection, QString::fromUtf8(sql)), sql);
            // Taps a dashboard tile by its action number rather than by its position. The number
            // is read from the model's Qt::UserRole + 1, and the list's clicked signal is emitted
            // directly. The result is false when no tile has the action, which fails the test at
            // the call.
            const auto tapTile = [&](int action) {
                auto *tiles = nav->activeView()->findChild<QListView *>("LstItems");
                for (int row = 0; row < tiles->model()->rowCount(); ++row) {
                    const QModelIndex index = tiles->model()->index(row, 0);
                    if (index.data(Qt::UserRole + 1).toInt() == action) {
                        emit tiles->clicked(index);
                        return true;
                    }
                }
                return false;
            };
            // The receipt screen sits in the tab's inner navigator. The result is null when
            // something other than a PaymentTab is on top.
            const auto receiptScreen = [&] {
                auto *tab = qobject_cast<PaymentTab *>(nav->activeView());
                return tab ? tab->inner()->activeView() : nullptr;
            };
            const auto key = [](const char *name) {
                auto *b = Callout::openCallouts().last()->findChild<QPushButton *>(name);
                if (b) b->click();
            };
            // The hub is popped and a fresh dashboard is pushed, so that it is built after the
            // option, the receipt range and the printer have been stored above.
            nav->popView();
            nav->pushView("CustomerDashBoardView", {{"Nam", "بقالة الأمل"}, {"Cod", 7}});
            QVERIFY(tapTile(3));
            QCOMPARE(nav->names().last(), QString("PaymentTab"));
            View *receipt = receiptScreen();
            QVERIFY(receipt);
            emit receipt->findChild<TapLabel *>("TxtAmount")->tapped();
            // The keys 1, 5 and 0 followed by OK enter 150, the amount that the database, the
            // printed total and the archive are checked against.
            key("Key1");
            key("Key5");
            key("Key0");
            key("KeyOk");
            // The amount must first be added as a line of the receipt; saving then stores and
            // prints what was added.
            receipt->findChild<QPushButton *>("CmdAdd")->click();
            receipt->findChild<QPushButton *>("CmdSave")->click();
            QCOMPARE(printers.log().jobs.size(), 1);
            // The first copy is printed at once and the second after a pause, here 15 seconds of
            // manual time. Without the advance the log would stay at one job.
            Timers::advance(15000);
            QCOMPARE(printers.log().jobs.size(), 2);
            // The target begins with the printer address from the Company row; the parts after it
            // agree with the Code 1 and Type 'P' under which the receipt is stored.
            QCOMPARE(printers.log().jobs[1].target, QString("AA:BB:CC:DD:EE:FF##1##P"));
            QCOMPARE(nav->names().last(), QString("SendAll"));
            QCOMPARE(Sql::scalar(Connection::sqlConnection,
                                 "SELECT sum(Amount) FROM TblTransactions WHERE Code = 1 AND Type = 'P'").toInt(), 150);
            // Two pops: the first removes the hub, the second the receipt tab below it.
            nav->popView();
            nav->popView();
            QCOMPARE(nav->names().last(), QString("CustomerDashBoardView"));

            QVERIFY(tapTile(26));
            receipt = receiptScreen();
            // isHidden() tells whether the group itself was hidden. isVisible() would also depend
            // on all its parents being shown, which is not the point here.
            QVERIFY(!receipt->findChild<QWidget *>("Grp")->isHidden());
            receipt->findChild<QPushButton *>("CmdBack")->click();
            // Abandoning the receipt asks for confirmation and then leads to the hub as well, just
            // as saving does. The archive's single row further down shows that nothing was stored
            // for it.
            Callout::openCallouts().last()->findChild<QPushButton *>("CmdYes")->click();
            QCOMPARE(nav->names().last(), QString("SendAll"));
            nav->popView();
            nav->popView();

            QVERIFY(tapTile(22));
            QCOMPARE(nav->names().last(), QString("PaymentHistory"));
            auto *archive = nav->activeView()->findChild<QListView *>("partiesGrid");
            QCOMPARE(archive->model()->rowCount(), 1);
            // The reprint works on the list's current row, so the receipt has to be made current
            // before CmdSave is clicked. It adds one job to the log, the third.
            archive->setCurrentIndex(archive->model()->index(0, 0));
            nav->activeView()->findChild<QPushButton *>("CmdSave")->click();
            QCOMPARE(printers.log().jobs.size(), 3);
            QVERIFY(printers.log().jobs[2].zpl.contains("^FD المجموع :150 ^FS"));
            MobileServices::setResponder({});
        }

        // Home from any screen pops to the first home menu, which asks no login again.
        nav->popToFirstView();
        QCOMPARE(nav->names(), QStringList({"NewHome"}));

        // Every customer's aging from the home menu's aging tile, and home again.
        auto *aging = nav->activeView()->findChild<QAbstractButton *>("TileAging");
        QVERIFY(aging);
        QTest::mouseClick(aging, Qt::LeftButton);
        auto *all = qobject_cast<AllAging *>(nav->activeView());
        QVERIFY(all);
        // Column 1 of the first row holds the customer's name. He appears because of the Aging row
        // stored for the statement earlier.
        QCOMPARE(all->partiesGrid->rows()->text(0, 1), QString("بقالة الأمل"));
        QTest::mouseClick(all->findChild<QPushButton *>("CmdHome"), Qt::LeftButton);
        QCOMPARE(nav->names(), QStringList({"NewHome"}));
        // The upload below waits for real network replies by letting the event loop run, so timers
        // have to run by themselves again.
        Timers::useManualClock(false);

        // The day's visit goes to the company from the upload tile, and back leads home.
        QVERIFY(Sql::exec(Connection::sqlConnection,
                          "INSERT INTO Header (Code, Type, Customer, CustName, Dat, Status) "
                          "VALUES (1, 'V', '7', 'بقالة الأمل', '2026-12-26', 0)"));
        QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileUpload"), Qt::LeftButton);
        auto *hub = qobject_cast<SendAll *>(nav->activeView());
        QVERIFY(hub);
        // The first tab of the hub holds the list of documents waiting to be sent.
        auto *sendList = qobject_cast<SendAllOrdersView *>(hub->Tab->navigatorAt(0)->activeView());
        QVERIFY(sendList);
        // The day's order and receipt wait beside the visit; the visit goes first.
        QCOMPARE(sendList->rows()->rowCount(), 3);
        int visitRow = -1;
        // The row is looked up by document type, so the test does not depend on how the three
        // waiting documents are sorted.
        for (int row = 0; row < sendList->rows()->rowCount(); ++row)
            if (sendList->rows()->typeAt(row) == QLatin1String("V")) visitRow = row;
        QVERIFY(visitRow >= 0);
        sendList->cell(visitRow)->press();
        // Pressing the cell only begins the sending. The reply arrives through the event loop, so
        // the status is polled until it turns from 0 to 1, and then the list until the sent row
        // has gone.
        QTRY_COMPARE(Sql::scalar(Connection::sqlConnection,
                                 "SELECT Status FROM Header WHERE Type = 'V'").toInt(), 1);
        QTRY_COMPARE(sendList->rows()->rowCount(), 2);
        QTest::mouseClick(hub->CmdBack, Qt::LeftButton);
        QCOMPARE(nav->names(), QStringList({"NewHome"}));

        // The day's order in the document archive, its detail, and back into item entry (its
        // item, entered by hand above, as the master data holds it).
        QVERIFY(Sql::exec(Connection::sqlConnection,
                          "INSERT INTO Item (ItemCode, ItemName, Price, Active, Serial) VALUES (3, 'شاي', 4.5, 1, 2)"));
        QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileAllOrders"), Qt::LeftButton);
        auto *documents = qobject_cast<AllOrders *>(nav->activeView());
        QVERIFY(documents);
        auto *orders = qobject_cast<DayListView *>(documents->TabV()->navigatorAt(0)->activeView());
        QVERIFY(orders);
        QCOMPARE(orders->rows().size(), 1);
        // Touching a row loads the document into the fifth tab, index 4, and selects that tab.
        orders->touchRow(0);
        QCOMPARE(documents->TabV()->selectedIndex(), 4);
        Navigator *detailTab = documents->TabV()->navigatorAt(4);
        auto *detail = qobject_cast<DetailStockView *>(detailTab->activeView());
        QVERIFY(detail);
        QCOMPARE(detail->lines().size(), 1);
        QCOMPARE(detail->findChild<QLabel *>("TxtCustomer")->text(), QString("بقالة الأمل"));
        QTest::mouseClick(detail->findChild<QPushButton *>("CmdEdit"), Qt::LeftButton);
        // Editing pushes the entry screen inside the detail tab's navigator, so the archive
        // remains the active view of the main one.
        QCOMPARE(detailTab->names().last(), QString("ListViewTab"));
        QVERIFY(Order::Ord.edit);
        QCOMPARE(Order::Ord.Stock.size(), 1);
        // Back on the archive itself leaves the whole screen, including the entry opened inside
        // its tab, and returns to the home menu.
        documents->Back();
        QCOMPARE(nav->names(), QStringList({"NewHome"}));

        // The reports tile: the menu opens today's documents beside it, and the dashboard's home
        // button puts a new home menu above it. The plan tile opens the month's plan.
        QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileDashBoard"), Qt::LeftButton);
        auto *dash = qobject_cast<DashBoard *>(nav->activeView());
        QVERIFY(dash);
        // The reports screen is split: the menu lives in the left navigator and what it opens
        // appears in the right one, so the menu stays in view.
        auto *menu = qobject_cast<Charts::DailyReport *>(dash->Src->leftNav()->activeView());
        QVERIFY(menu);
        menu->open(0);
        QCOMPARE(dash->Src->rightNav()->activeView()->viewName(), QString("Chartmain"));
        QTest::mouseClick(dash->CmdHome, Qt::LeftButton);
        QCOMPARE(nav->names(), QStringList({"NewHome", "DashBoard", "NewHome"}));
        // The network type is fixed so that the plan screen does not depend on the connection of
        // the machine running the test. The override is lifted after the plan has been left.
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
        // Unlike the dashboard's home button, which puts another home menu on the stack, this one
        // returns to the first menu and leaves a single entry.
        QTest::mouseClick(plan->CmdHome, Qt::LeftButton);
        QCOMPARE(nav->names(), QStringList({"NewHome"}));
        MobileServices::overrideNetworkType(std::nullopt);

        {
            // A count of his own items from tile 7: two items counted, the count saved from the
            // frame's checkout, and the next count lists what was counted as the last count.
            if (!ViewRegistry::contains("SendAll")) ViewRegistry::add("SendAll", [] { return new View; });
            // A second own item of his to count beside the juice.
            for (const char *sql : {"INSERT INTO Item (ItemCode, ItemName, Price, Active, Serial, OutofStock, Opp, Box,"
                                    " Parent1) VALUES (102, 'ماء', 1, 1, 3, 0, 0, 0, 1)",
                                    "INSERT INTO SalesManItemTarget (SalesMan, ItemCode) VALUES (1, 102)"})
                QVERIFY2(Sql::exec(Connection::sqlConnection, QString::fromUtf8(sql)), sql);
            // Walks from the home menu to the counting screen and lists all items regardless of
            // category. It runs twice, once to count and once to see the previous count, and
            // expects the home menu to be on top. Null means that the counting frame did not open.
            auto startCount = [&]() -> Counting * {
                QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileCustomerView"), Qt::LeftButton);
                auto *customers = qobject_cast<CustomerView *>(nav->activeView());
                customers->Fill("الأمل");
                customers->openRow(0);
                qobject_cast<CustomerDashBoardView *>(nav->activeView())->Execute(int(DashAction::Count));
                auto *frame = qobject_cast<CountingTab *>(nav->activeView());
                if (!frame) return nullptr;
                auto *screen = qobject_cast<Counting *>(frame->Tab->activeView());
                if (screen) screen->browser().allItems();
                return screen;
            };
            Counting *screen = startCount();
            QVERIFY(screen);
            QCOMPARE(Order::Ord.Hdr.Type, QString("C"));
            ItemRowModel *rows = screen->browser().items();
            QVERIFY(rows->size() >= 2);
            // The two item codes are remembered from the list instead of being assumed, so the
            // stored lines can be compared in the order in which they were counted.
            const double first = rows->record(0).ItemCode, second = rows->record(1).ItemCode;
            for (int r = 0; r < 2; ++r) {
                screen->tapItem(r);
                // The quantity is written straight into the entry panel, 3 for the first item and
                // 4 for the second, and AddItem then books it for the item that tapItem selected.
                screen->entry().panel.TxtQtyZ = QString::number(r + 3);
                screen->entry().AddItem(screen->entry().Code);
                // The juice's offer runs over counts as well; the representative closes it.
                for (Callout *c : Callout::openCallouts()) c->closeWith();
            }
            QCOMPARE(Order::Ord.Stock.size(), 2);
            const double price = Order::Ord.Stock.at(0).Price;
            nav->activeView()->findChild<QPushButton *>("CmdCheckout")->click();
            auto *checkout = qobject_cast<ChecoutView *>(nav->activeView());
            QVERIFY(checkout);
            // Manual time is needed only for the checkout's save delay, so it is switched on for
            // these few lines and off again.
            Timers::useManualClock(true);
            QTest::mouseClick(checkout->sav, Qt::LeftButton);
            Timers::advance(ChecoutView::SaveDelayMs);
            Timers::useManualClock(false);
            QCOMPARE(nav->names().last(), QString("SendAll"));
            // The join uses the type as well as the code, because documents of different types may
            // carry the same number. Sorting by LiNumber keeps the lines in the order of entry.
            const auto stored = Sql::select(Connection::sqlConnection,
                                            "SELECT l.ItemCode, l.QTY, l.Bonos, l.Price, l.InOut, l.Price2, l.LiNumber, "
                                            "h.Customer FROM StockTransactions l JOIN Header h ON h.Code = l.Code "
                                            "AND h.Type = l.Type WHERE l.Type = 'C' ORDER BY l.LiNumber");
            QCOMPARE(stored.size(), 2);
            // A count line stores the counted amount in QTY and the item's price in Price, with no
            // bonus, InOut 0 and Price2 0. Line numbers start at 1.
            QCOMPARE(stored[0].value(0).toDouble(), first);
            QCOMPARE(stored[0].value(1).toDouble(), 3.0);
            QCOMPARE(stored[0].value(2).toDouble(), 0.0);
            QCOMPARE(stored[0].value(3).toDouble(), price);
            QCOMPARE(stored[0].value(4).toInt(), 0);
            QCOMPARE(stored[0].value(5).toDouble(), 0.0);
            QCOMPARE(stored[0].value(6).toInt(), 1);
            QCOMPARE(stored[0].value(7).toString(), QString("7"));
            QCOMPARE(stored[1].value(0).toDouble(), second);
            QCOMPARE(stored[1].value(1).toDouble(), 4.0);
            QCOMPARE(stored[1].value(6).toInt(), 2);
            nav->popToFirstView();
            screen = startCount();
            QVERIFY(screen);
            // In a count, LastPrice carries the quantity found last time and not a price: the 3
            // and 4 saved above come back on the same two rows.
            QCOMPARE(screen->browser().items()->record(0).LastPrice, 3.0);
            QCOMPARE(screen->browser().items()->record(1).LastPrice, 4.0);
            nav->popToFirstView();
        }

        // The customer's order history on his dashboard: the order, printed as a price quotation
        // and copied into a new invoice; a note on the tasks tab.
        {
            RecordingPrinters printers;
            QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileCustomerView"), Qt::LeftButton);
            auto *customers = qobject_cast<CustomerView *>(nav->activeView());
            QVERIFY(customers);
            customers->Fill("الأمل");
            customers->openRow(0);
            auto *visit = qobject_cast<CustomerDashBoardView *>(nav->activeView());
            QVERIFY(visit);
            // The archive opens inside the dashboard, in its second tab, so the main navigator
            // stays on the customer. The history screen has tabs of its own, the list first and
            // the document's detail second.
            visit->Execute(DashAction::OrderArchive);
            auto *history = qobject_cast<CustomerHistoryMain *>(visit->TbDash->navigatorAt(1)->activeView());
            QVERIFY(history);
            auto *list = qobject_cast<CustomerHistoryView *>(history->TabV()->navigatorAt(0)->activeView());
            QCOMPARE(list->rows().size(), 1);
            // Touching the row fills the detail in the second inner tab, from where it is fetched
            // below. The document is the tea order, so its total is 9 again.
            list->touchRow(0);
            auto *order = qobject_cast<CustomerDetailedView *>(history->TabV()->navigatorAt(1)->activeView());
            QVERIFY(order);
            QCOMPARE(order->TxtTotal->text(), QString("9"));
            QTest::mouseClick(order->CmdPrint, Qt::LeftButton);
            QCOMPARE(printers.log().jobs.size(), 1);
            // A quotation goes to the same printer address, but the rest of the target is zeros,
            // unlike a receipt's, which ends in its number and type.
            QCOMPARE(printers.log().jobs[0].target, QString("AA:BB:CC:DD:EE:FF##00##00"));
            QVERIFY(printers.log().jobs[0].zpl.contains("^FD  عرض سعر ^FS"));
            // The copy becomes a new document of type S with the order's one line. It opens in the
            // list entry on the main navigator, so a single pop returns to the dashboard.
            QTest::mouseClick(order->CmdCopy0, Qt::LeftButton);
            QCOMPARE(nav->names().last(), QString("ListViewTab"));
            QCOMPARE(Order::Ord.Hdr.Type, QString("S"));
            QCOMPARE(Order::Ord.Stock.size(), 1);
            nav->popView();
            // The dashboard stayed on the stack below the copy, so the pointer taken before is
            // still the live view.
            visit->Execute(DashAction::Tasks);
            auto *notes = qobject_cast<CustomerNotesView *>(visit->TbDash->navigatorAt(8)->activeView());
            QVERIFY(notes);
            notes->TxtNote->setText("يفضل التسليم صباحا");
            QTest::mouseClick(notes->CmdAdd, Qt::LeftButton);
            QCOMPARE(notes->notes().size(), 1);
            nav->popToFirstView();
        }

        {
            // The company's stock of an item from the list entry's stock button: the stored order's
            // line goes to the company first and the order is marked reported.
            server.setReply("SaveItemQTY", FakeCompanyServer::Reply::result("1"));
            server.setReply("GetItemQTY", FakeCompanyServer::Reply::result("120"));
            QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileCustomerView"), Qt::LeftButton);
            auto *customers = qobject_cast<CustomerView *>(nav->activeView());
            QVERIFY(customers);
            customers->Fill("الأمل");
            customers->openRow(0);
            qobject_cast<CustomerDashBoardView *>(nav->activeView())->Execute(int(DashAction::Invoice));
            auto *screen = qobject_cast<TestListView *>(qobject_cast<EntryFrame *>(nav->activeView())->inner()->activeView());
            QVERIFY(screen);
            screen->browser().tapCategory(0);
            screen->tapItem(0);
            QTest::mouseClick(screen->findChild<QPushButton *>("CmdsORTm"), Qt::LeftButton);
            auto *stock = Callout::openCallouts().last()->findChild<QLabel *>("LblItemStock");
            QVERIFY(stock);
            // The number arrives with the second of two replies, so the label is polled instead of
            // read at once.
            QTRY_COMPARE(stock->text(), QString("120"));
            // What goes up first is the stored order's line, 2 pieces of item 3, although the
            // stock asked for is that of item 101. The following check confirms that the question
            // names 101.
            QVERIFY(server.requests("SaveItemQTY").last().values().value(0).contains("<Item><Code>3</Code><QTY>2</QTY>"));
            QCOMPARE(server.requests("GetItemQTY").last().values().value(0), QString("101"));
            // One ItemQTY row marks the order as reported. The cast makes the comparison numeric
            // whichever way ItemQTY keeps the code.
            QCOMPARE(Sql::scalar(Connection::sqlConnection,
                                 "SELECT count(*) FROM ItemQTY q JOIN Header h ON CAST(q.Code AS REAL) = h.Code "
                                 "WHERE h.Type = 'O'").toInt(), 1);
            QTest::mouseClick(Callout::openCallouts().last()->findChild<QPushButton *>("CmdClose"), Qt::LeftButton);
            QVERIFY(Callout::openCallouts().isEmpty());
            nav->popToFirstView();
        }

        // A van sale: the customer's barcode tile, two scans of the juice, and the cart sees the line.
        QVERIFY(Sql::exec(Connection::sqlConnection, "UPDATE Item SET ExternalCode = '0101' WHERE ItemCode = 101"));
        QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileCustomerView"), Qt::LeftButton);
        auto *customers = qobject_cast<CustomerView *>(nav->activeView());
        QVERIFY(customers);
        customers->Fill("الأمل");
        customers->openRow(0);
        qobject_cast<CustomerDashBoardView *>(nav->activeView())->Execute(int(DashAction::BarcodeSale));
        QCOMPARE(nav->names().last(), QString("VanSaleTab"));
        auto *sale = qobject_cast<VanSale *>(qobject_cast<EntryFrame *>(nav->activeView())->inner()->activeView());
        QVERIFY(sale);
        // A scanner behaves like a keyboard: it types the code and ends with Return. Scanning the
        // same code twice raises one line to 2 pieces instead of adding a second line, and 2 at
        // 2.5 makes the total 5.
        for (int i = 0; i < 2; ++i) {
            QTest::keyClicks(sale->searchBox(), "0101");
            QTest::keyClick(sale->searchBox(), Qt::Key_Return);
        }
        // The barcode tile starts a document of type O, where the invoice tile starts one of type
        // S.
        QCOMPARE(Order::Ord.Hdr.Type, QString("O"));
        QCOMPARE(Order::Ord.Stock.size(), 1);
        QCOMPARE(Order::Ord.Stock.at(0).QTY, 2.0);
        QCOMPARE(sale->findChild<QLabel *>("TxtTotal")->text(), QString("5"));
        QTest::mouseClick(nav->activeView()->findChild<QPushButton *>("CmdCart"), Qt::LeftButton);
        QCOMPARE(nav->names().last(), QString("CartView"));
        nav->popToFirstView();

        // The settings button and the installation's access code open the device settings; their
        // save gives the device its number and leads home.
        {
            // The settings hold the hash of the access code, while the screen receives the code as
            // typed. sync() writes the file out before the password screen is opened.
            QSettings s(LoginSettings::filePath(), QSettings::IniFormat);
            s.setValue("Admin/AccessCode", PasswordHash::hash("2468"));
            s.sync();
        }
        QTest::mouseClick(nav->activeView()->findChild<QPushButton *>("CmdPassword"), Qt::LeftButton);
        QCOMPARE(nav->names().last(), QString("Password"));
        nav->activeView()->findChild<QLineEdit *>("TxtPass")->setText("2468");
        QTest::mouseClick(nav->activeView()->findChild<QPushButton *>("CmdOpen"), Qt::LeftButton);
        QCOMPARE(nav->names().last(), QString("DbAdmin"));
        auto *deviceId = nav->activeView()->findChild<QLineEdit *>("TXtDeviceId");
        QCOMPARE(deviceId->text(), QString("3"));
        deviceId->setText("4");
        auto *saveError = nav->activeView()->findChild<QLabel *>("Lbl");
        QTest::mouseClick(nav->activeView()->findChild<QPushButton *>("CmdSave"), Qt::LeftButton);
        // A refused save would leave its reason in this label, so the text doubles as the failure
        // message.
        QVERIFY2(saveError->text().isEmpty(), qPrintable(saveError->text()));
        QCOMPARE(nav->names(), QStringList({"NewHome"}));
        // The home menu shows the new number without a restart, although it is the menu that was
        // built before the change.
        QCOMPARE(nav->activeView()->findChild<QLabel *>("lblserver0")->text(), QString("4"));

        {
            // The grid order from the dashboard's "جدول طلبية": the grid screen in its frame, an
            // item's plus, and the cart shows the line.
            QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileCustomerView"), Qt::LeftButton);
            auto *customers = qobject_cast<CustomerView *>(nav->activeView());
            QVERIFY(customers);
            customers->Fill("الأمل");
            customers->openRow(0);
            qobject_cast<CustomerDashBoardView *>(nav->activeView())->Execute(int(DashAction::OrderGrid));
            // The grid order asks for the visit type as well; here the button is found by its
            // name.
            QTest::mouseClick(Callout::openCallouts().last()->findChild<QPushButton *>("VisitType1"), Qt::LeftButton);
            QCOMPARE(nav->names().last(), QString("gridTab"));
            auto *grid = qobject_cast<gridView *>(qobject_cast<EntryFrame *>(nav->activeView())->inner()->activeView());
            QVERIFY(grid);
            QCOMPARE(Order::Ord.Hdr.Type, QString("O"));
            grid->browser().tapCategory(0);
            grid->tapItem(0);
            QTest::mouseClick(grid->findChild<QPushButton *>("cmdPlus"), Qt::LeftButton);
            QTest::mouseClick(nav->activeView()->findChild<QPushButton *>("CmdCart"), Qt::LeftButton);
            QCOMPARE(nav->names().last(), QString("CartView"));
            QCOMPARE(Order::Ord.Stock.size(), 1);
            QCOMPARE(Order::Ord.Stock.at(0).ItemCode, 101.0);
            // One juice at 2.5. The van sale before it had left a line of 2 pieces, so these
            // values also show that the grid order started a new document.
            QCOMPARE(Order::Ord.Stock.at(0).Total, 2.5);
            nav->popToFirstView();

            // The home menu's catalog: all items as tiles, and the exit leads home.
            QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileCatalog"), Qt::LeftButton);
            auto *catalog = qobject_cast<Cataloge *>(nav->activeView());
            QVERIFY(catalog);
            QTest::mouseClick(catalog->findChild<QPushButton *>("allitems"), Qt::LeftButton);
            // The catalog's button for all items fills the list without a category being tapped.
            QVERIFY(catalog->browser().items()->size() >= 1);
            QTest::mouseClick(catalog->findChild<QPushButton *>("Cmdexit"), Qt::LeftButton);
            QCOMPARE(nav->names(), QStringList({"NewHome"}));
        }

        {
            // A families count from tile 23: the two categories of his tier counted, extra points 7
            // of 10, the checkout's scores, the save held until a shelf photo exists, the count and
            // the photo sent, and a second families count of his refused.
            for (const char *sql : {"INSERT INTO Categories (Code, Name, Parent, Serial) VALUES (501, 'شاي', 1, 9), "
                                    "(502, 'قهوة', 1, 10)",
                                    "INSERT INTO Ratting (Code, Name) VALUES (4, 'ذهبي')",
                                    "UPDATE Customers SET Ratting = 4 WHERE Code = 7",
                                    "INSERT INTO LoyalityCategoriesHeader (Code, Typ, ExtraPoint) VALUES (1, 4, 10)",
                                    "INSERT INTO LoyalityCategoriesTrans (Code, CategoryCode, Qty, Face, PicCount, Serial) "
                                    "VALUES (1, 501, 10, 4, 1, 1), (1, 502, 5, 2, 1, 2)"})
                QVERIFY2(Sql::exec(Connection::sqlConnection, QString::fromUtf8(sql)), sql);
            // Replaces the camera with a test source whose picture is a small green PNG written
            // straight into its byte array. The factory is shared by the process, so it is removed
            // at the end of the block.
            PictureSource::setFactory([](QObject *parent) {
                auto *camera = new TestPictureSource(parent);
                QImage shelf(64, 48, QImage::Format_RGB32);
                shelf.fill(Qt::darkGreen);
                QBuffer bytes(&camera->picture);
                bytes.open(QIODevice::WriteOnly);
                shelf.save(&bytes, "PNG");
                return camera;
            });
            MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
            // Earlier dialogs are forgotten so that the last one shown belongs to this count.
            MobileServices::clearShownDialogs();
            server.setReply("CheckSent", FakeCompanyServer::Reply::result("OK"));
            // Goes from the home menu to the customer's dashboard; it is used for the first count
            // and again for the refused one.
            auto toDashboard = [&] {
                QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileCustomerView"), Qt::LeftButton);
                auto *customers = qobject_cast<CustomerView *>(nav->activeView());
                customers->Fill("الأمل");
                customers->openRow(0);
                return qobject_cast<CustomerDashBoardView *>(nav->activeView());
            };
            toDashboard()->Execute(int(DashAction::FamiliesCount));
            auto *frame = qobject_cast<CountingTabCategories *>(nav->activeView());
            QVERIFY(frame);
            auto *screen = qobject_cast<CountingCategories *>(frame->Tab->activeView());
            QVERIFY(screen);
            QCOMPARE(Order::Ord.Hdr.Type, QString("A"));
            QCOMPARE(screen->TxtRat->text(), QString("ذهبي"));
            // The count opens with one line for each category of the customer's tier, before
            // anything has been entered.
            QCOMPARE(Order::Ord.Stock.size(), 2);
            // Clicks the middle of the row through the list's viewport, as a finger would, so the
            // selection takes the same path as in use.
            auto tap = [&](int row) {
                QTest::mouseClick(screen->Lstm->viewport(), Qt::LeftButton, {},
                                  screen->Lstm->visualRect(screen->rows()->index(row)).center());
            };
            auto press = [&](const char *key, int times) {
                for (int i = 0; i < times; ++i) QTest::mouseClick(screen->findChild<QPushButton *>(key), Qt::LeftButton);
            };
            // Tea: 8 of 10 found through the keypad, all 4 faces; coffee: 5 of 5, 1 face of 2.
            tap(0);
            // The quantity field is a button that opens a keypad callout; 8 and OK enter the
            // amount in one go. The faces are then counted by cmdPlus1, while cmdPlus raises the
            // quantity.
            press("TxtQtyZ", 1);
            Callout *pad = Callout::openCallouts().last();
            QTest::mouseClick(pad->findChild<QPushButton *>("Key8"), Qt::LeftButton);
            QTest::mouseClick(pad->findChild<QPushButton *>("CmdOk"), Qt::LeftButton);
            press("cmdPlus1", 4);
            tap(1);
            press("cmdPlus", 5);
            press("cmdPlus1", 1);
            // Selecting the old content first makes the typed 7 replace it. On this screen
            // TxtSearch takes the extra points.
            screen->TxtSearch->selectAll();
            QTest::keyClicks(screen->TxtSearch, "7");
            QCOMPARE(Connection::ExtraPointCount, 7);
            QCOMPARE(Connection::ExtraPoint, 10);

            QTest::mouseClick(frame->CmdCheckout, Qt::LeftButton);
            auto *checkout = qobject_cast<ChecoutView *>(nav->activeView());
            QVERIFY(checkout);
            // The scores are averages over the two families. Distribution is (8/10 + 5/5) / 2 =
            // 90%, facing (4/4 + 1/2) / 2 = 75%, and extra points 7/10 = 70%. The overall figure
            // is the mean of the three: (90 + 75 + 70) / 3 = 78.33%.
            QCOMPARE(checkout->TxtDistribution->text(), QString("90.00%"));
            QCOMPARE(checkout->TxtFacing->text(), QString("75.00%"));
            QCOMPARE(checkout->TxtExtraPoint->text(), QString("70.00%"));
            QCOMPARE(checkout->TxtAVG->text(), QString("78.33%"));
            // Looks up the checkout afresh on each call, because the camera screen opens between
            // the two saves.
            auto save = [&] {
                Timers::useManualClock(true);
                QTest::mouseClick(qobject_cast<ChecoutView *>(nav->activeView())->sav, Qt::LeftButton);
                Timers::advance(ChecoutView::SaveDelayMs);
                Timers::useManualClock(false);
            };
            // The first attempt has no photo behind it: a dialog says that at least one is needed,
            // the camera screen opens, and no header of type A is written.
            save();
            QCOMPARE(MobileServices::shownDialogs().last().message, QString("يجب عليك تصوير صورة واحد على الاقل"));
            QCOMPARE(nav->names().last(), QString("LayalityCamera"));
            QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT count(*) FROM Header WHERE Type = 'A'").toInt(), 0);
            View *camera = nav->activeView();
            QTest::mouseClick(camera->findChild<QPushButton *>("CmdCamera"), Qt::LeftButton);
            QTest::mouseClick(camera->findChild<QPushButton *>("CmdSave"), Qt::LeftButton);
            QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT Category FROM CustomerImagesLoyality").toInt(), 0);
            QTest::mouseClick(camera->findChild<QPushButton *>("CmdBack"), Qt::LeftButton);
            // Back from the camera uncovers the same checkout, so the second save needs no new
            // entry.
            QVERIFY(qobject_cast<ChecoutView *>(nav->activeView()));
            save();
            QCOMPARE(nav->names().last(), QString("SendAll"));
            const auto header = Sql::select(Connection::sqlConnection,
                                            "SELECT Code, Warehouse2 FROM Header WHERE Type = 'A'");
            QCOMPARE(header.size(), 1);
            const int count = header[0].value(0).toInt();
            // For this type of document Warehouse2 holds the extra points reached, here 7.
            QCOMPARE(header[0].value(1).toInt(), 7);
            const auto stored = Sql::select(Connection::sqlConnection,
                                            "SELECT ItemCode, QTY, Bonos, Price, Discount, Price2, InOut FROM "
                                            "StockTransactions WHERE Type = 'A' ORDER BY LiNumber");
            QCOMPARE(stored.size(), 2);
            // QTY and Bonos hold what was found, the quantity and the faces; Price and Discount
            // hold the tier's targets for them. Tea is thus 8 and 4 against 10 and 4, coffee 5 and
            // 1 against 5 and 2.
            const QList<QList<double>> expected{{501, 8, 4, 10, 4, 1, 0}, {502, 5, 1, 5, 2, 1, 0}};
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 7; ++c) QCOMPARE(stored[r].value(c).toDouble(), expected[r][c]);

            // The count from the hub's documents, then its photo from the counting photos.
            auto *hub = qobject_cast<SendAll *>(nav->activeView());
            QVERIFY(hub);
            auto *sendList = qobject_cast<SendAllOrdersView *>(hub->Tab->navigatorAt(0)->activeView());
            QVERIFY(sendList);
            // Once the documents sent before are settled with the company, the count is listed.
            auto countRow = [&] {
                for (int row = 0; row < sendList->rows()->rowCount(); ++row)
                    if (sendList->rows()->typeAt(row) == QLatin1String("A")) return row;
                return -1;
            };
            QTRY_VERIFY(countRow() >= 0);
            // The visit was sent through the same call earlier, so the recorded requests are
            // cleared to let the count of one below mean this document alone.
            server.clearRequests();
            sendList->cell(countRow())->press();
            QTRY_COMPARE(Sql::scalar(Connection::sqlConnection, "SELECT Status FROM Header WHERE Type = 'A'").toInt(), 1);
            QCOMPARE(server.requests("SaveOrdersNew").size(), 1);
            const QString sentCount = server.requests("SaveOrdersNew").first().values().join(QString());
            QVERIFY2(sentCount.contains("شاي") && sentCount.contains("قهوة"), qPrintable(sentCount));
            // The photo screen needs a warehouse to choose, so the empty answer given at the start
            // is replaced before the screen opens. The test then waits for the choice to arrive
            // before it starts the sending.
            server.setReply("GetAllWarehouse",
                            FakeCompanyServer::Reply::result("<D><Table><Code>1</Code><Name>Main</Name></Table></D>"));
            server.setReply("SaveImagesLoyality", FakeCompanyServer::Reply::result("ok"));
            MobileServices::overrideNetworkType(MobileServices::NetworkType::WiFi);
            QTest::mouseClick(hub->findChild<QPushButton *>("CmdCountingPhotos"), Qt::LeftButton);
            auto *photos = qobject_cast<SendCountingImages *>(hub->Tab->navigatorAt(2)->activeView());
            QVERIFY(photos);
            QCOMPARE(photos->rows()->rowCount(), 1);
            QTRY_VERIFY(WarehouseRnd::hasChoice(photos->WHL));
            QTest::mouseClick(photos->Cmd, Qt::LeftButton);
            QTRY_VERIFY(!photos->isSending());
            QCOMPARE(server.requests("SaveImagesLoyality").size(), 1);
            // The photo is tied to its document by the Sts element, which carries the number of
            // the count.
            QVERIFY(server.requests("SaveImagesLoyality").first().values().join(QString())
                        .contains(QString("<Sts>%1</Sts>").arg(count)));
            // A photo that the company has accepted is deleted from the device.
            QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT count(*) FROM CustomerImagesLoyality").toInt(), 0);
            MobileServices::overrideNetworkType(std::nullopt);
            nav->popToFirstView();

            // The count is stored on the device: a second one for him is refused.
            CustomerDashBoardView *dash = toDashboard();
            dash->Execute(int(DashAction::FamiliesCount));
            // The refusal is a dialog, and the dashboard stays on top: no counting screen is
            // pushed.
            QCOMPARE(MobileServices::shownDialogs().last().message, QString("لقد قمت بعمل تعداد لهذا الزبون"));
            QCOMPARE(nav->activeView(), static_cast<View *>(dash));
            nav->popToFirstView();
            PictureSource::setFactory({});
            MobileServices::setResponder({});
        }
    }

    // The day's master data from the home menu's download tile, then the route shows it.
    void downloadFromTheHomeMenu() {
        // Unlike the first test, this one keeps the existing database file and stores just what it
        // needs. The package brings customer 8 with his route row, and a new login pair.
        FakeCompanyServer server;
        server.setReply("GetFileDowanlod4", FakeCompanyServer::Reply::result("1"));
        server.setReply("UpdatePublish", FakeCompanyServer::Reply::result("1"));
        MasterDataPackageBuilder data;
        data.row("DtCustomer", {{"Insert", "INSERT INTO Customers (Code, Name, WareHouse, Active) VALUES (8, 'مخبز النور', 1, 1)"}});
        data.insert("DtCustomer", "INSERT INTO SalesManCustomers (Customer) VALUES (8)");
        data.row("DtPassword", {{"Name", "rep"}, {"Password", "day-pass"}});
        // The package's name and number are 12, the device number stored further down.
        server.putFile("12.zip", MasterDataPackageBuilder::package(12, data.xml()));
        // The settings file is overwritten, so nothing the first test put there is left. The
        // download's pass string is now its sole content.
        QFile f(LoginSettings::filePath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Download]\nPassString=agreed-with-the-server\n");
        f.close();
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::clearShownDialogs();

        // A device whose settings are stored: its number, the service address and a login pair.
        {
            // The preparation uses a connection of its own that is closed at the end of the block,
            // before the application opens the same file. runSteps comes first because the
            // statements after it need the tables.
            Sql::OwnConnection db(Storage::databasePath());
            BuildDB::runSteps(db);
            // Old device rows are removed so that the device has exactly one identity, number 12.
            // Its password is stored as a hash, while the login below types the plain word.
            QVERIFY(Sql::exec(db, "DELETE FROM DeviceInfo"));
            QVERIFY(Sql::exec(db, "INSERT INTO DeviceInfo (ID, WSDl, USERNAME, Password) VALUES (12, :T1, '12', :T2)",
                              {{":T1", server.wsdlUrl().toString()}, {":T2", PasswordHash::hash("yesterday")}}));
        }
        // The flag is static and may still be set by the test before, so it is reset to make the
        // login screen appear again.
        Connection::StaticLoged = false;  // a new run of the application
        Timers::useManualClock(true);
        Vendrolix app;
        startAndLogIn(app, "12", "yesterday");
        if (QTest::currentTestFailed()) return;
        Navigator *nav = app.mainNavigator();

        QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileDownload"), Qt::LeftButton);
        QCOMPARE(nav->names().last(), QString("SynViewDowanlodTab"));
        auto *sync = nav->activeView()->findChild<QPushButton *>("CmdSync");
        QVERIFY(sync);
        QTest::mouseClick(sync, Qt::LeftButton);
        // Two clocks have to move: qWait gives the network real time, and advance drives the
        // application's own timers, a second per round. The loop ends at the first dialog, or
        // after 1000 rounds if none comes.
        for (int i = 0; i < 1000 && MobileServices::shownDialogs().isEmpty(); ++i) {
            QTest::qWait(5);
            Timers::advance(1000);
        }
        // value(0) gives an empty dialog when none was shown, so a download that never finished
        // fails here as a plain comparison.
        QCOMPARE(MobileServices::shownDialogs().value(0).message, QString("تمت العملية بنجاح"));
        QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT Name FROM Customers WHERE Code = 8").toString(),
                 QString("مخبز النور"));
        QTest::mouseClick(nav->activeView()->findChild<QPushButton *>("CmdHome"), Qt::LeftButton);
        QCOMPARE(nav->names(), QStringList({"NewHome"}));
        // The next login is the package's pair.
        QVERIFY(PasswordHash::verify("day-pass",
                                     Sql::scalar(Connection::sqlConnection, "SELECT Password FROM DeviceInfo").toString()));
        Timers::useManualClock(false);
    }
};

QTEST_MAIN(TstFirstRoad)
#include "tst_firstroad.moc"
