// A new user's first road on the demo server, step by step as the README's "Try it" and the
// demo server's printed hints tell it: the configuration lines, the setup login, the device
// settings through the access code, the download, the device's own login, the route, a
// customer's dashboard, an order picked from the category tree, its save, the upload hub and
// the send, which stays sent when the hub is opened again.
#include "DemoCompanyServer.h"
#include "checkout/ChecoutView.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Vendrolix.h"
#include "core/database/BuildDB.h"
#include "customers/CustomerView.h"
#include "customers/DashTiles.h"
#include "customers/RouteDay.h"
#include "entry/EntryFrame.h"
#include "entry/TestListView.h"
#include "platform/Callout.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/Storage.h"
#include "platform/TabbedNavigator.h"
#include "platform/Timers.h"
#include "sync/DocumentListModel.h"
#include "sync/SendAll.h"
#include "sync/SendAllOrdersView.h"
#include "sync/SendDocRnd.h"
#include "sync/WarehouseRnd.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The texts that tell the user something went wrong, wherever they would show.
bool looksLikeFault(const QString &text) {
    for (const char *t : {"No reply is scripted", "حدث خطاء", "حدث خطأ", "خطأ", "fault", "Fault", "error", "Error"})
        if (text.contains(QString::fromUtf8(t))) return true;
    return false;
}

// Every label of a view whose text reads as a fault.
QStringList faultTexts(const QWidget *view) {
    QStringList out;
    for (const QLabel *l : view->findChildren<QLabel *>())
        if (looksLikeFault(l->text())) out << l->objectName() + u'=' + l->text();
    return out;
}

void clickRow(QListView *list, int row) {
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

// A row of `table` as text, column by column.
QStringList rowOf(const QSqlDatabase &db, const QString &table) {
    QStringList out;
    const auto rows = Sql::select(db, QStringLiteral("SELECT * FROM %1").arg(table));
    if (rows.size() != 1) return {QStringLiteral("%1 rows").arg(rows.size())};
    for (int c = 0; c < rows[0].count(); ++c)
        out << rows[0].fieldName(c) + u'=' + rows[0].value(c).toString() + u'/' + QString::fromLatin1(rows[0].value(c).typeName());
    return out;
}
}  // namespace

class TstDemoRoad : public QObject {
    Q_OBJECT

    QList<MobileServices::Dialog> m_dialogs;

    // The application past its splash and its login screen, the pair typed key by key as the
    // user types it: the home menu above the login, no login error shown.
    static void startAndLogIn(Vendrolix &app, const QString &user, const QString &password) {
        app.start();
        Timers::advance(Vendrolix::SplashMinimumMs);
        Navigator *nav = app.mainNavigator();
        View *login = nav->activeView();
        QCOMPARE(login->viewName(), QString("LogIn"));
        QTest::keyClicks(login->findChild<QLineEdit *>("TxtUserName"), user);
        if (!password.isEmpty()) QTest::keyClicks(login->findChild<QLineEdit *>("TxtPasword"), password);
        QTest::mouseClick(login->findChild<QPushButton *>("CmdLog"), Qt::LeftButton);
        QVERIFY2(login->findChild<QLabel *>("TxtError")->text().isEmpty(),
                 qPrintable(login->findChild<QLabel *>("TxtError")->text()));
        QCOMPARE(nav->names(), QStringList({"NewHome", "LogIn", "NewHome"}));
    }

    void checkNoFaultDialog() {
        for (const MobileServices::Dialog &d : m_dialogs)
            QVERIFY2(!looksLikeFault(d.title) && !looksLikeFault(d.message), qPrintable(d.title + u'|' + d.message));
    }

private slots:
    void init() {
        m_dialogs.clear();
        MobileServices::setResponder([this](const MobileServices::Dialog &d) {
            m_dialogs << d;
            return true;
        });
        MobileServices::overrideNetworkType(MobileServices::NetworkType::WiFi);
    }
    void cleanup() {
        MobileServices::setResponder({});
        MobileServices::overrideNetworkType(std::nullopt);
        RouteDay::overrideToday(std::nullopt);
        Timers::useManualClock(false);
    }

    void theReadmeRoad() {
        // 1. The demo server on a free port, a fresh data directory and settings file.
        DemoCompanyServer demo(DemoCompanyServer::Options{});
        QVERIFY2(demo.isReady(), qPrintable(demo.error()));
        QDir(Storage::privateDirectory()).removeRecursively();
        const QString config = Storage::settingsFile();
        QDir().mkpath(QFileInfo(config).path());
        // The hints name the files this environment uses.
        const QString hints = demo.hints(config, Storage::databasePath());
        QVERIFY2(hints.contains(config) && hints.contains(demo.wsdl()) && hints.contains(demo.options().pass),
                 qPrintable(hints));

        // 2. The printed lines into the settings file.
        {
            QFile f(config);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(demo.configText().toUtf8());
        }
        QVERIFY(hints.contains(demo.configText().section(u'\n', 0, 0)));

        // A week-2 day: its customers come from the second week's day columns.
        RouteDay::overrideToday(QDate(2026, 12, 8));
        Timers::useManualClock(true);
        {
            // 3. The first start builds the database; setup logs in.
            Vendrolix app;
            startAndLogIn(app, "setup", QString());
            if (QTest::currentTestFailed()) return;
            Navigator *nav = app.mainNavigator();

            // 4. The settings button, the printed access code, the device settings.
            QTest::mouseClick(nav->activeView()->findChild<QPushButton *>("CmdPassword"), Qt::LeftButton);
            QCOMPARE(nav->names().last(), QString("Password"));
            nav->activeView()->findChild<QLineEdit *>("TxtPass")->setText(demo.options().accessCode);
            QTest::mouseClick(nav->activeView()->findChild<QPushButton *>("CmdOpen"), Qt::LeftButton);
            QCOMPARE(nav->names().last(), QString("DbAdmin"));
            View *settings = nav->activeView();
            const DeviceSettings::Form form = demo.deviceSettings();
            settings->findChild<QLineEdit *>("TXtDeviceId")->setText(form.deviceId);
            auto *presets = settings->findChild<QListView *>("Lst");
            QCOMPARE(presets->model()->rowCount(), 3);
            QVERIFY(presets->model()->index(2, 0).data().toString().startsWith("Quox"));
            clickRow(presets, 2);
            QCOMPARE(settings->findChild<QLineEdit *>("TxtWDSl")->text(), demo.wsdl());
            settings->findChild<QLineEdit *>("TxtListViewCount")->setText(form.listViewCount);
            settings->findChild<QLineEdit *>("TxtCatalogCount")->setText(form.catalogCount);
            QTest::mouseClick(settings->findChild<QPushButton *>("CmdSave"), Qt::LeftButton);
            QCOMPARE(nav->names(), QStringList({"NewHome"}));

            // The sqlite3 note for scripts writes the very rows of the screen's save.
            {
                QTemporaryDir dir;
                Sql::OwnConnection db(dir.filePath("Vendrolix.db"));
                BuildDB::runSteps(db);
                for (const QString &sql : demo.settingsStatements()) QVERIFY2(Sql::exec(db, sql), qPrintable(sql));
                for (const char *table : {"DeviceInfo", "Settings"})
                    QCOMPARE(rowOf(db, table), rowOf(Connection::sqlConnection, table));
                QVERIFY(hints.contains(demo.sqliteCommand(Storage::databasePath())));
            }

            // 5. The download from the home menu.
            QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileDownload"), Qt::LeftButton);
            QCOMPARE(nav->names().last(), QString("SynViewDowanlodTab"));
            QTest::mouseClick(nav->activeView()->findChild<QPushButton *>("CmdSync"), Qt::LeftButton);
            for (int i = 0; i < 2000 && m_dialogs.isEmpty(); ++i) {
                QTest::qWait(5);
                Timers::advance(1000);
            }
            QCOMPARE(m_dialogs.value(0).message, QString("تمت العملية بنجاح"));
            const QString log = nav->activeView()->findChild<QPlainTextEdit *>("C")->toPlainText();
            QVERIFY2(log.trimmed().endsWith(QString(24, u'*')) && log.contains("تمت العملية بنجاح"), qPrintable(log));
            QVERIFY2(!looksLikeFault(log), qPrintable(log));
            QTest::mouseClick(nav->activeView()->findChild<QPushButton *>("CmdHome"), Qt::LeftButton);
            QCOMPARE(nav->names(), QStringList({"NewHome"}));
        }

        // 6. The next start: the device number and the printed password.
        Connection::StaticLoged = false;
        Vendrolix app;
        startAndLogIn(app, QString::number(demo.options().device), demo.options().password);
        if (QTest::currentTestFailed()) return;
        Navigator *nav = app.mainNavigator();
        QCOMPARE(nav->activeView()->findChild<QLabel *>("lblserver0")->text(), QString::number(demo.options().device));

        // The route of the day: a week-2 Tuesday has its customers, and so has every day.
        QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileCustomerView"), Qt::LeftButton);
        auto *route = qobject_cast<CustomerView *>(nav->activeView());
        QVERIFY(route);
        QCOMPARE(route->GetWeekNo(), 2);
        QVERIFY(!route->rows().isEmpty());
        const int first = int(route->rows().size());
        for (int entry = 1; entry <= 14; ++entry) QVERIFY2(route->FillList(entry) > 0, qPrintable(QString::number(entry)));
        QCOMPARE(route->FillList(11), first);  // Tuesday of weeks 2 and 4
        route->openRow(0);
        QCOMPARE(nav->names().last(), QString("CustomerDashBoardView"));
        const QString customer = nav->activeView()->data().value("Cod").toString();
        QVERIFY(faultTexts(nav->activeView()).isEmpty());

        // The order tile, a visit type, the list entry screen in its frame.
        auto *tiles = nav->activeView()->findChild<QListView *>("LstItems");
        QVERIFY(tiles);
        int orderTile = -1;
        for (int row = 0; row < tiles->model()->rowCount(); ++row)
            if (tiles->model()->index(row, 0).data(Qt::UserRole + 1).toInt() == DashAction::Order) orderTile = row;
        QVERIFY(orderTile >= 0);
        clickRow(tiles, orderTile);
        QVERIFY(!Callout::openCallouts().isEmpty());
        QTest::mouseClick(Callout::openCallouts().last()->findChild<QPushButton *>("VisitType1"), Qt::LeftButton);
        QCOMPARE(nav->names().last(), QString("TestGrid"));
        auto *frame = qobject_cast<EntryFrame *>(nav->activeView());
        auto *screen = qobject_cast<TestListView *>(frame->inner()->activeView());
        QVERIFY(screen);
        QCOMPARE(Order::Ord.Hdr.Type, QString("O"));

        // Down the category tree, top, group, leaf: two items of the leaf.
        auto *categories = screen->findChild<QListView *>("Lst");
        QVERIFY(categories->model()->rowCount() >= 2);  // the tops
        const int allItems = Sql::scalar(Connection::sqlConnection, "SELECT count(*) FROM Item").toInt();
        for (int depth = 0; depth < 3; ++depth) {
            clickRow(categories, 0);
            QVERIFY(screen->browser().items()->size() > 0);
            QVERIFY(screen->browser().items()->size() < allItems);
        }
        const double leaf = screen->browser().LastCode;
        QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT count(*) FROM Categories WHERE Parent = :C",
                             {{":C", leaf}}).toInt(), 0);
        auto *items = screen->itemList();
        QList<double> picked;
        for (int row = 0; row < 2; ++row) {
            clickRow(items, row);
            picked << screen->browser().items()->record(row).ItemCode;
            QTest::mouseClick(screen->findChild<QPushButton *>("cmdPlus"), Qt::LeftButton);
        }
        QCOMPARE(Order::Ord.Stock.size(), 2);
        for (const StockTrans &line : Order::Ord.Stock) {
            QVERIFY(picked.contains(line.ItemCode));
            QCOMPARE(line.QTY, 1.0);
            QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT Category FROM Item WHERE ItemCode = :C",
                                 {{":C", line.ItemCode}}).toDouble(), leaf);
        }
        QVERIFY(faultTexts(screen).isEmpty());

        // The checkout's save, which opens the upload hub for the customer.
        QTest::mouseClick(frame->findChild<QPushButton *>("CmdCheckout"), Qt::LeftButton);
        auto *checkout = qobject_cast<ChecoutView *>(nav->activeView());
        QVERIFY(checkout);
        QTest::mouseClick(checkout->sav, Qt::LeftButton);
        Timers::advance(ChecoutView::SaveDelayMs);
        QCOMPARE(nav->names().last(), QString("SendAll"));
        const auto saved = Sql::select(Connection::sqlConnection,
                                       "SELECT Code FROM Header WHERE Type = 'O' AND Status = 0 AND Customer = :C",
                                       {{":C", customer}});
        QCOMPARE(saved.size(), 1);
        const QString code = saved[0].value(0).toString();

        // The hub: warehouses asked for, the order listed, no fault shown.
        auto *hub = qobject_cast<SendAll *>(nav->activeView());
        auto *sendList = qobject_cast<SendAllOrdersView *>(hub->Tab->navigatorAt(SendAll::Documents)->activeView());
        QVERIFY(sendList);
        QTRY_COMPARE(demo.server().requests("GetAllWarehouse").size(), 1);
        QTRY_VERIFY(WarehouseRnd::hasChoice(sendList->WHL));  // the one warehouse, chosen
        QVERIFY(sendList->bsy->isHidden());
        QVERIFY2(faultTexts(hub).isEmpty(), qPrintable(faultTexts(hub).join('\n')));
        checkNoFaultDialog();
        int row = -1;
        for (int r = 0; r < sendList->rows()->rowCount(); ++r)
            if (sendList->rows()->typeAt(r) == "O" && sendList->rows()->codeAt(r).toString() == code) row = r;
        QVERIFY(row >= 0);

        // The send: the order marked sent and the demo server holding it.
        sendList->cell(row)->press();
        QTRY_COMPARE(Sql::scalar(Connection::sqlConnection, "SELECT Status FROM Header WHERE Type = 'O' AND Code = :C",
                                 {{":C", code}}).toInt(), 1);
        QVERIFY(demo.holds("O", code));
        QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT count(*) FROM SyncChecker").toInt(), 1);
        QVERIFY2(faultTexts(hub).isEmpty(), qPrintable(faultTexts(hub).join('\n')));
        checkNoFaultDialog();

        // The hub opened again from the home menu: the sent check confirms the order, which stays sent.
        nav->popToFirstView();
        QTest::mouseClick(nav->activeView()->findChild<QAbstractButton *>("TileUpload"), Qt::LeftButton);
        hub = qobject_cast<SendAll *>(nav->activeView());
        QVERIFY(hub);
        sendList = qobject_cast<SendAllOrdersView *>(hub->Tab->navigatorAt(SendAll::Documents)->activeView());
        QTRY_COMPARE(demo.server().requests("CheckSent").size(), 1);
        QTRY_COMPARE(Sql::scalar(Connection::sqlConnection, "SELECT count(*) FROM SyncChecker").toInt(), 0);
        QTRY_COMPARE(demo.server().requests("GetAllWarehouse").size(), 2);
        QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT Status FROM Header WHERE Type = 'O' AND Code = :C",
                             {{":C", code}}).toInt(), 1);
        for (int r = 0; r < sendList->rows()->rowCount(); ++r)
            QVERIFY(!(sendList->rows()->typeAt(r) == "O" && sendList->rows()->codeAt(r).toString() == code));
        QVERIFY2(faultTexts(hub).isEmpty(), qPrintable(faultTexts(hub).join('\n')));
        checkNoFaultDialog();
        QCOMPARE(m_dialogs.size(), 1);  // the download's "done", nothing else on the way
        QTest::mouseClick(hub->CmdBack, Qt::LeftButton);
        QCOMPARE(nav->names(), QStringList({"NewHome"}));
    }
};

QTEST_MAIN(TstDemoRoad)
#include "tst_demoroad.moc"
