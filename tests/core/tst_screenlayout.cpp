// Every screen of the road as a representative sees it on a 1280x800 tablet: the main window
// at that size with the application's fonts, theme and right-to-left direction, the sample
// master data and a day of documents, receipts and statements. Each screen is opened from the
// home menu and must show its texts whole, no overlapping controls, nothing past the window
// outside a scroll area, whole column captions without sideways scrolling, and rows a finger
// can tap.
#include "FakeCompanyServer.h"
#include "LayoutCheck.h"
#include "SampleMasterData.h"
#include "archive/AllOrders.h"
#include "archive/CustomerHistoryMain.h"
#include "archive/CustomerHistoryView.h"
#include "archive/DayListView.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/CustomRuntimeDPIProvider.h"
#include "core/Theme.h"
#include "core/Vendrolix.h"
#include "core/database/BuildDB.h"
#include "customers/CustomerDashBoardView.h"
#include "customers/DashTiles.h"
#include "customers/DashboardHost.h"
#include "entry/ChexQTY.h"
#include "entry/EntryFrame.h"
#include "entry/TestListView.h"
#include "platform/Callout.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/SplitNavigator.h"
#include "platform/Storage.h"
#include "platform/TabbedNavigator.h"
#include "platform/Timers.h"
#include "platform/View.h"
#include "promotions/CallOutOffer.h"
#include "promotions/CalloutComp.h"
#include "promotions/CalloutCompositItem.h"
#include "promotions/PromotionPopup.h"
#include "reports/DailyReport.h"
#include "reports/DashBoard.h"
#include "sync/MasterDataRefill.h"
#include "sync/MasterDataXml.h"
#include "sync/SendAll.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// One number in several parts: the user name at the login, the ID in DeviceInfo, the Device of the
// documents and the number in the package's file name, data12.xml.
constexpr int Device = 12;
const QSize Tablet(1280, 800);
// Written into the sample package by refillSample and typed at the login by initTestCase, so both
// have to use this one constant.
const QString Password = QStringLiteral("layout-pass");
// The customer of the day's documents: a name that ends in a number and an external code.
constexpr int Customer = 1015;

// Values as long as real customers have them.
const QString LongEmail = QStringLiteral("alnoor.market.wholesale.amman@gmail.com");
const QString LongAccount = QStringLiteral("1-02-0034-005178");
// The sign, seven digits before the point and two after it make a wide number. It goes to the
// day's customer in initTestCase, so the screens that show a balance are measured with it.
constexpr double LongBalance = -1234567.89;

// Screens laid out otherwise on purpose, with the reason; none of the road's asks for it.
const QMap<QString, QString> LaidOutOtherwise = {};

}  // namespace

// Runs the whole application once for all tests. initTestCase builds the database, starts the
// application against a fake server, logs in and fills m_openers; a test row then names a screen,
// returns to the home menu, runs that screen's opener and inspects the widgets. Navigator,
// database and server replies carry over from row to row, so a test first closes the callouts and
// goes back to the first view. The slot that renames customers and items stands last, because its
// changes are not undone.
class TstScreenLayout : public QObject {
    Q_OBJECT

    QTemporaryDir m_work;
    // Declared before the application, so it is destroyed after it and can answer for as long as a
    // screen may still ask.
    std::unique_ptr<FakeCompanyServer> m_server;
    std::unique_ptr<Vendrolix> m_app;
    // Borrowed from m_app, which owns it; not to be used once cleanupTestCase has reset m_app.
    Navigator *m_nav = nullptr;
    // Read by the openers when they run, not when they are built, so a later change of the name
    // reaches the next dashboard that is opened.
    QString m_customerName;
    using Opener = std::function<QString()>;  // an empty answer: the screen is open
    // Filled in initTestCase, which Qt Test runs before it asks a _data slot for rows. QMap keeps
    // its keys sorted, so the screens are tested in the order of their names, not in the order
    // they are listed.
    QMap<QString, Opener> m_openers;
    QSet<QString> m_inCallouts;  // screens shown in callouts, looked at with them open

    // Logs the statement with its error, since a QVERIFY around the call can say no more than that
    // it returned false. It uses the application's connection, so it is called after the login.
    static bool exec(const QString &sql, const Sql::Params &p = {}) {
        QString error;
        const bool ok = Sql::exec(Connection::sqlConnection, sql, p, &error);
        if (!ok) qWarning("%s: %s", qPrintable(sql), qPrintable(error));
        return ok;
    }

    // The sample package refilled into the database file, as a download leaves it.
    bool refillSample() {
        const QString path = m_work.filePath(QStringLiteral("data%1.xml").arg(Device));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly)) return false;
        // Small sizes keep the start short, yet they have to cover what the tests pick by number:
        // customer 1015, item codes up to 21 and the fourth row of the item list.
        SampleMasterData::Sizes sizes;
        sizes.items = 60;
        sizes.customers = 20;
        sizes.priceRows = 180;
        SampleMasterData::write(&out, sizes, Password);
        // Closing writes out what is still buffered; the reader opens the file by its path and
        // would otherwise find it cut short.
        out.close();
        QString error;
        const std::unique_ptr<MasterDataXml> data = MasterDataXml::read(path, &error);
        if (!data) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        // The stages below run in this order, as each is a step of one refill, and the first that
        // does not end as Completed stops it. The progress callback does nothing because no screen
        // is listening.
        MasterDataRefill refill(*data, Device, [](const QString &) {}, Storage::databasePath());
        for (auto stage : {&MasterDataRefill::LoadFile, &MasterDataRefill::SaveCustomer,
                           &MasterDataRefill::SaveSerialsAndPriceList, &MasterDataRefill::SaveAginingAndStatemnt,
                           &MasterDataRefill::SaveElse})
            if ((refill.*stage)() != MasterDataRefill::End::Completed) return false;
        // Completed stages alone are not taken as success: the refill also has to report that its
        // data was committed.
        return refill.isCommitted();
    }

    // The day's documents of one customer: an order, an invoice, a return, a count, a visit,
    // a cash and cheque receipt, some sent and some not, and an order of yesterday.
    bool addDay() {
        const QString today = DateText(), yesterday = DateText(QDate::currentDate().addDays(-1));
        struct Doc {
            qint64 code;
            const char *type;
            int status;
            QString dat;
        };
        // A number identifies a document together with its type: invoice, return, count, visit and
        // the receipt below all have number 1. Status 0 and 1 give the lists documents that are
        // still to be sent beside sent ones, and yesterday's order gives the history a second
        // date.
        const QList<Doc> docs{{1200001, "O", 0, today},  {1200002, "O", 1, today}, {1, "S", 0, today},
                              {1, "X", 0, today},        {1, "C", 1, today},       {1, "V", 0, today},
                              {1200003, "O", 1, yesterday}};
        for (const Doc &d : docs) {
            if (!exec(QStringLiteral("INSERT INTO Header (Code, Type, Customer, CustName, Dat, Tim, Status, "
                                     "Device, Remarks, PayMethod, VisitType) VALUES (:C, :T, :U, :N, :D, '9:05:00', :S, "
                                     ":V, 'يسلم صباحا', 1, 1)"),
                      {{":C", d.code}, {":T", QString::fromLatin1(d.type)}, {":U", QString::number(Customer)},
                       {":N", m_customerName}, {":D", d.dat},
                       {":S", d.status}, {":V", Device}}))
                return false;
            // A visit has a header and no lines.
            if (QLatin1String(d.type) == QLatin1String("V")) continue;
            for (int line = 1; line <= 3; ++line)
                if (!exec(QStringLiteral("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Bonos, Price, Remarks, "
                                         "InOut, Price2, LiNumber, Equivalance, Discount, ShowInReport) SELECT :C, :T, "
                                         "ItemCode, :Q, 1, Price, '', 0, 0, :L, 12, 0, 1 FROM Item WHERE ItemCode = :I"),
                          {{":C", d.code}, {":T", QString::fromLatin1(d.type)}, {":Q", line * 2}, {":L", line},
                           {":I", line * 7}}))
                    return false;
        }
        // The header of the receipt. Its number 1 and type P tie it to the two amounts inserted
        // next, 150 in cash and 275.5 by cheque.
        if (!exec(QStringLiteral("INSERT INTO Header (Code, Type, Customer, CustName, Dat, Tim, Status, Device, Remarks) "
                                 "VALUES (1, 'P', :U, :N, :D, '10:15', 0, :V, '')"),
                  {{":U", QString::number(Customer)}, {":N", m_customerName}, {":D", today}, {":V", Device}}))
            return false;
        return exec(QStringLiteral("INSERT INTO TblTransactions (Code, Type, Amount, PaymentType, CheqNo, DueDate, Bank, "
                                   "Branch, Remarks, CRDB, Cur, ManualCode, BankAccountCode) VALUES "
                                   "(1, 'P', 150, 1, 0, '', '', '', '', 1, 1, 0, ''), "
                                   "(1, 'P', 275.5, 2, 50017, '2027/01/15', 'البنك العربي', 'الرئيسي', '', 1, 1, 0, "
                                   "'ACC15')"));
    }

    // Handling one event often posts another, such as a layout request after a widget is shown, so
    // several rounds are run. No time passes in here: replies from the server and timers need a
    // qWait as well.
    static void settle() {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // Closing may take a turn of the event loop and may uncover or open another callout, so the
    // list is asked again after each round. The limit of five keeps a callout that will not close
    // from hanging the run.
    void closeCallouts() {
        for (int i = 0; i < 5 && !Callout::openCallouts().isEmpty(); ++i) {
            for (Callout *c : Callout::openCallouts()) c->closeWith();
            settle();
        }
    }

    // The list entry screen of a new invoice for the day's customer.
    TestListView *listEntry() {
        // onDashboard gives back a function, and the second pair of parentheses runs it at once.
        // Any answer other than an empty one means that the screen did not open, and the caller
        // gets a null pointer to report in its own words.
        if (!onDashboard(DashAction::Invoice, QStringLiteral("ListViewTab"))().isEmpty()) return nullptr;
        auto *frame = qobject_cast<EntryFrame *>(m_nav->activeView());
        return frame ? qobject_cast<TestListView *>(frame->inner()->activeView()) : nullptr;
    }

    // A promotion pop-up over the list entry, anchored at its search box as the rules open it,
    // with its first item tapped so that the panel shows values.
    template <class C> Opener promotion(std::function<void()> channel) {
        // The channel is captured by value because the opener runs long after initTestCase has
        // returned.
        return [this, channel] {
            TestListView *screen = listEntry();
            if (!screen) return QStringLiteral("no list entry screen");
            // The pop-up gets no data through open beyond its anchor; what it is about stands in
            // the static members of Connection, so the channel has to set them before the call.
            channel();
            C::open(screen->findChild<QLineEdit *>(QStringLiteral("TxtSearch")), {});
            settle();
            if (Callout::openCallouts().isEmpty()) return QStringLiteral("the pop-up did not open");
            auto *popup = qobject_cast<PromotionPopup *>(Callout::openCallouts().last()->navigator()->activeView());
            // A pop-up without items would pass the layout check with an empty list, and
            // tapItem(0) needs a first row.
            if (!popup || popup->logic().rows().size() == 0) return QStringLiteral("the pop-up lists no item");
            popup->tapItem(0);
            settle();
            return QString();
        };
    }

    // The stock callout of the list entry, opened by its button, with the server's reply in.
    QString openStock() {
        TestListView *screen = listEntry();
        if (!screen) return QStringLiteral("no list entry screen");
        // The item list has to be filled before a row can be tapped, and the stock button asks
        // about the tapped item. Index 3 is the fourth row, the same one the other list entry
        // openers tap.
        screen->browser().allItems();
        screen->tapItem(3);
        settle();
        screen->findChild<QPushButton *>(QStringLiteral("CmdsORTm"))->click();
        settle();
        if (Callout::openCallouts().isEmpty()) return QStringLiteral("the stock callout did not open");
        auto *view = Callout::openCallouts().last()->findChild<ChexQTY *>();
        // The reply arrives over a socket, which settle does not wait for. The label turning
        // visible is the sign that it is in, and five seconds is the limit for a slow machine.
        if (!view || !QTest::qWaitFor([view] { return view->LblItemStock->isVisible(); }, 5000))
            return QStringLiteral("no stock reply shown");
        settle();
        return QString();
    }

    // Faults of the open callouts, and any callout that lies past the window.
    QStringList calloutFaults() const {
        QStringList faults;
        // Window and callouts are compared in global coordinates, since a callout is not laid out
        // inside the main window. The message turns them back into window coordinates: a callout
        // at global x 1400 over a window at x 200 is reported at 1200.
        const QRect window(m_app->mapToGlobal(QPoint(0, 0)), m_app->size());
        for (Callout *c : Callout::openCallouts()) {
            // Grabbing renders the callout, which makes Qt polish and lay it out; a size read
            // before that could be an earlier one.
            c->grab();
            const QRect at(c->mapToGlobal(QPoint(0, 0)), c->size());
            if (!window.contains(at))
                faults << QStringLiteral("%1 lies at %2,%3 %4x%5, past the window")
                              .arg(LayoutCheck::describe(c)).arg(at.x() - window.x()).arg(at.y() - window.y())
                              .arg(at.width()).arg(at.height());
            faults << LayoutCheck(Theme::TouchHeight).report(c);
        }
        return faults;
    }

    // Pushes a new dashboard for the day's customer on every call. The cast gives null when
    // another view ended up on top, and callers have to test for it.
    CustomerDashBoardView *dashboard() {
        m_nav->pushView(QStringLiteral("CustomerDashBoardView"),
                        {{QStringLiteral("Nam"), m_customerName}, {QStringLiteral("Cod"), Customer}});
        return qobject_cast<CustomerDashBoardView *>(m_nav->activeView());
    }

    // Follows the openers' convention: empty when the expected view is on top, otherwise a message
    // with both names.
    QString expect(const QString &name) const {
        const QString shown = m_nav->names().last();
        return shown == name ? QString() : QStringLiteral("%1 shows instead of %2").arg(shown, name);
    }

    // A dashboard action that pushes a screen above the dashboard.
    Opener onDashboard(int action, const QString &name, bool visitType = false) {
        // Some actions ask for the visit type before they open their screen. With visitType set,
        // the first button of the question is clicked, provided that a callout really is open;
        // without it, a question would stay open and expect would report the dashboard.
        return [this, action, name, visitType] {
            CustomerDashBoardView *dash = dashboard();
            if (!dash) return QStringLiteral("no dashboard");
            dash->Execute(action);
            if (visitType && !Callout::openCallouts().isEmpty())
                Callout::openCallouts().last()->findChildren<QPushButton *>().first()->click();
            settle();
            return expect(name);
        };
    }

    // A pop-up of the dashboard, left open.
    Opener dashboardCallout(void (CustomerDashBoardView::*open)()) {
        // The pop-up is left open on purpose: screenShowsWhole measures it through calloutFaults
        // and closes it before the next row. The events are settled before the call so that it has
        // a finished dashboard to anchor to.
        return [this, open] {
            CustomerDashBoardView *dash = dashboard();
            if (!dash) return QStringLiteral("no dashboard");
            settle();
            (dash->*open)();
            settle();
            return Callout::openCallouts().isEmpty() ? QStringLiteral("the pop-up did not open") : QString();
        };
    }

    // A dashboard tab, selected as its tile does.
    Opener dashboardTab(int action, int tab, const QString &name) {
        return [this, action, tab, name] {
            CustomerDashBoardView *dash = dashboard();
            if (!dash) return QStringLiteral("no dashboard");
            // Action 0 stands for a tab without an action of its own, which is selected directly.
            // Any other value goes through Execute, so the way from the tile to the tab is tested
            // too.
            if (action) dash->Execute(action);
            else dash->selectTab(tab);
            settle();
            // A tab's navigator may be missing, so it is tested before its view is asked for.
            View *v = dash->TbDash->navigatorAt(tab) ? dash->TbDash->navigatorAt(tab)->activeView() : nullptr;
            if (!v || v->viewName() != name) return QStringLiteral("tab %1 does not show %2").arg(tab).arg(name);
            return QString();
        };
    }

    // For screens that need no customer: pushed straight onto the main navigator, without a
    // dashboard below.
    Opener pushed(const QString &name, const QVariantMap &data = {}) {
        return [this, name, data] {
            m_nav->pushView(name, data);
            settle();
            return expect(name);
        };
    }

    Opener report(int position) {
        // The report dashboard is split: the menu is the active view of the left navigator and a
        // chosen report appears in the right one, so the main navigator's names cannot tell
        // whether it opened. The expected name comes from the menu's own reportAt, which keeps the
        // two in step.
        return [this, position] {
            m_nav->pushView(QStringLiteral("DashBoard"));
            auto *board = qobject_cast<DashBoard *>(m_nav->activeView());
            if (!board) return QStringLiteral("no report dashboard");
            auto *menu = qobject_cast<Charts::DailyReport *>(board->Src->leftNav()->activeView());
            if (!menu) return QStringLiteral("no report menu");
            menu->open(position);
            settle();
            View *shown = board->Src->rightNav()->activeView();
            const QString name = Charts::DailyReport::reportAt(position);
            return shown && shown->viewName() == name ? QString() : QStringLiteral("%1 not shown").arg(name);
        };
    }

    // Reports an error just when the hub itself is missing. The tab is selected after the hub has
    // settled, and its content is left to the layout check.
    Opener hubTab(int tab) {
        return [this, tab] {
            m_nav->pushView(QStringLiteral("SendAll"));
            auto *hub = qobject_cast<SendAll *>(m_nav->activeView());
            if (!hub) return QStringLiteral("no upload hub");
            settle();
            hub->Tab->setSelectedIndex(tab);
            QTest::qWait(50);  // the warehouses and the sent check answer from the fake server
            settle();
            return QString();
        };
    }

    Opener archiveTab(int tab) {
        return [this, tab] {
            m_nav->pushView(QStringLiteral("AllOrders"));
            // The name is checked before the cast, so a different screen on top is reported by
            // name.
            if (QString e = expect(QStringLiteral("AllOrders")); !e.isEmpty()) return e;
            auto *archive = qobject_cast<AllOrders *>(m_nav->activeView());
            TabbedNavigator *tabs = archive ? archive->TabV() : nullptr;
            if (!tabs) return QStringLiteral("no archive tabs");
            tabs->setSelectedIndex(tab);
            settle();
            return QString();
        };
    }

private slots:
    // The order matters. Locale, theme and dialog answers are in place before a widget exists; the
    // server starts before the database, which stores its address; the database is complete before
    // the application opens it. The login comes next, then the documents and long values through
    // the application's connection, and last the window size and the openers.
    void initTestCase() {
        QVERIFY(m_work.isValid());
        QLocale::setDefault(QLocale(QStringLiteral("ar_JO")));
        Theme::apply(*qApp);
        // Answers yes to every dialog, since a question waiting for a person would block the run.
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        // Fixes the network type, so that what the screens do does not depend on the connection of
        // the test machine.
        MobileServices::overrideNetworkType(MobileServices::NetworkType::WiFi);

        m_server = std::make_unique<FakeCompanyServer>();
        m_server->setReply("GetAllWarehouse", FakeCompanyServer::Reply::result(
                                                  "<D><Table><Code>1</Code><Name>المستودع الرئيسي</Name></Table></D>"));
        // A well-formed reply without rows: the screens that ask on opening get an answer and show
        // their empty state instead of an error.
        m_server->setReply("CheckSent", FakeCompanyServer::Reply::result("<D></D>"));
        m_server->setReply("GetUnPostedOrders", FakeCompanyServer::Reply::result("<D></D>"));
        m_server->setReply("GetStatmentShamel", FakeCompanyServer::Reply::result("<D></D>"));
        m_server->setReply("SaveItemQTY", FakeCompanyServer::Reply::result("1"));
        m_server->setReply("GetItemQTY", FakeCompanyServer::Reply::result(QStringLiteral("12 كرتونة")));

        QDir().mkpath(Storage::privateDirectory());
        // A database left by an earlier run would add its rows to the sample's and change what the
        // screens list.
        QFile::remove(Storage::databasePath());
        {
            // The block ends this connection before refillSample opens the same file, so the
            // refill does not meet a database that is still held.
            Sql::OwnConnection db(Storage::databasePath());
            BuildDB::runSteps(db);
            // The build steps may have put a row there; one row has to remain, with this device's
            // number and the fake server's address.
            QVERIFY(Sql::exec(db, QStringLiteral("DELETE FROM DeviceInfo")));
            QVERIFY(Sql::exec(db, QStringLiteral("INSERT INTO DeviceInfo (ID, WSDl, OpStatement, ExportFile) VALUES (:T1, :T2, 1, 1)"),
                              {{":T1", Device}, {":T2", m_server->wsdlUrl().toString()}}));
        }
        QVERIFY(refillSample());

        // With the manual clock the splash screen's minimum time passes in one call instead of
        // being waited for. Real time returns right after, because the later waits for the server
        // depend on it.
        Timers::useManualClock(true);
        m_app = std::make_unique<Vendrolix>();
        m_app->start();
        Timers::advance(Vendrolix::SplashMinimumMs);
        Timers::useManualClock(false);
        m_nav = m_app->mainNavigator();
        QCOMPARE(m_nav->names(), QStringList({"NewHome", "LogIn"}));
        View *login = m_nav->activeView();
        login->findChild<QLineEdit *>("TxtUserName")->setText(QString::number(Device));
        login->findChild<QLineEdit *>("TxtPasword")->setText(Password);
        QTest::mouseClick(login->findChild<QPushButton *>("CmdLog"), Qt::LeftButton);
        // The home menu is pushed over the login, so the first view, to which every test returns,
        // is the home menu below both.
        QCOMPARE(m_nav->names(), QStringList({"NewHome", "LogIn", "NewHome"}));

        // The name is generated with the sample data, so it is read back instead of being repeated
        // here. An empty result would mean that the customer is not in the package.
        m_customerName = Sql::scalar(Connection::sqlConnection, QStringLiteral("SELECT Name FROM Customers WHERE Code = :C"),
                                     {{":C", Customer}}).toString();
        QVERIFY(!m_customerName.isEmpty());
        QVERIFY(addDay());
        QVERIFY(exec(QStringLiteral("UPDATE Customers SET Email = :E, ExternalCode = :A, Balance = :B WHERE Code = :C"),
                     {{":E", LongEmail}, {":A", LongAccount}, {":B", LongBalance}, {":C", Customer}}));
        QVERIFY(exec(QStringLiteral("UPDATE SalesManGeneralSettings SET CustomerBalance = '0'")));  // balances shown
        // A bundle of three items, and an offer over the first item's top category.
        QVERIFY(exec(QStringLiteral("INSERT INTO CompositItemHeader (Code, Name, EditQTY, EditPrice, EditDiscount, EditBonus) "
                                    "VALUES ('9001', 'pack', 1, 1, 1, 1)")));
        // Three items with different quantities, prices, discounts and bonuses. The code 9001 is
        // the one the composite pop-up's opener puts in Connection::GCateg; the two have to stay
        // equal.
        QVERIFY(exec(QStringLiteral("INSERT INTO CompositItemTrans (Code, ItemCode, Serial, QTY, Price, Discount, Bonus) "
                                    "VALUES ('9001', '1', 1, 6, 2.5, 0, 1), ('9001', '2', 2, 12, 1.25, 5, 0), "
                                    "('9001', '3', 3, 3, 4, 0, 0)")));
        QVERIFY(exec(QStringLiteral("INSERT INTO OfferHeader (Code, Category, Price) SELECT '9', Parent1, 10 FROM Item "
                                    "WHERE ItemCode = 1")));
        // Here ItemCode holds the category number from Parent1, not an item, because the offer
        // covers a whole category. The code 9 is matched by Connection::OfferCode in the offer
        // pop-up's opener.
        QVERIFY(exec(QStringLiteral("INSERT INTO OfferTrans (OfferCode, ItemCode, QTY) SELECT '9', CAST(Parent1 AS INTEGER), 3 "
                                    "FROM Item WHERE ItemCode = 1")));

        // The tablet's window, not the test machine's screen.
        m_app->setWindowState(Qt::WindowNoState);
        m_app->setFixedSize(Tablet);
        m_app->show();
        settle();
        QCOMPARE(m_app->size(), Tablet);
        // Most positions are mirrored in this direction, so a left-to-right window would measure a
        // layout the representative never sees.
        QCOMPARE(m_app->layoutDirection(), Qt::RightToLeft);

        namespace A = DashAction;
        using T = DashboardHost;
        // Nothing is opened here: each entry is a function that a test row runs later, starting
        // from the home menu. The keys become the names of the test rows and of the picture files,
        // and deliveredTextsShowAsDelivered looks up some of them by name.
        m_openers = {
            {"home", [this] { return expect(QStringLiteral("NewHome")); }},
            {"customer list", pushed(QStringLiteral("CustomerView"))},
            {"new customer", pushed(QStringLiteral("AddNew"))},
            {"dashboard card", dashboardTab(0, T::CardTab, QStringLiteral("CustomerCardView"))},
            {"dashboard history", dashboardTab(A::OrderArchive, T::HistoryTab, QStringLiteral("CustomerHistoryMain"))},
            {"dashboard location", dashboardTab(0, T::LocationTab, QStringLiteral("LocationView"))},
            {"dashboard cheques", dashboardTab(A::Cheques, T::ChequesTab, QStringLiteral("ChequeTrans"))},
            {"dashboard edit", dashboardTab(0, T::EditTab, QStringLiteral("EditCustomersView"))},
            {"dashboard notes", dashboardTab(A::Tasks, T::NotesTab, QStringLiteral("CustomerNotesView"))},
            {"dashboard aging", dashboardTab(A::Aging, T::AgingTab, QStringLiteral("Agein"))},
            {"dashboard count archive", dashboardTab(A::CountArchive, T::CountArchiveTab, QStringLiteral("CountingArchive"))},
            {"customer order detail",
             [this] {
                 CustomerDashBoardView *dash = dashboard();
                 if (!dash) return QStringLiteral("no dashboard");
                 dash->Execute(DashAction::OrderArchive);
                 settle();
                 // The history is a tab of the dashboard with tabs of its own: the list is in the
                 // first, and touching a row shows the document in the second. The rows come from
                 // the documents that addDay inserted.
                 auto *history = qobject_cast<CustomerHistoryMain *>(
                     dash->TbDash->navigatorAt(DashboardHost::HistoryTab)->activeView());
                 TabbedNavigator *tabs = history ? history->TabV() : nullptr;
                 if (!tabs) return QStringLiteral("no history tabs");
                 auto *list = qobject_cast<CustomerHistoryView *>(tabs->navigatorAt(0)->activeView());
                 if (!list || list->rows().isEmpty()) return QStringLiteral("no history row to touch");
                 list->touchRow(0);
                 settle();
                 View *detail = tabs->navigatorAt(1)->activeView();
                 return detail && detail->viewName() == QLatin1String("CustomerDetailedView")
                            ? QString() : QStringLiteral("the order detail is not shown");
             }},
            {"list entry",
             [this] {
                 if (QString e = onDashboard(DashAction::Invoice, QStringLiteral("ListViewTab"))(); !e.isEmpty()) return e;
                 // An item in the panel: its name, serial and external code shown.
                 auto *frame = qobject_cast<EntryFrame *>(m_nav->activeView());
                 auto *screen = frame ? qobject_cast<TestListView *>(frame->inner()->activeView()) : nullptr;
                 if (!screen) return QStringLiteral("no list entry screen");
                 screen->browser().allItems();
                 if (screen->browser().items()->size() == 0) return QStringLiteral("no items listed");
                 screen->tapItem(3);
                 settle();
                 // A filled serial label proves that the tap reached the item panel; otherwise an
                 // empty panel would be measured and would fit with ease.
                 return screen->findChild<QLabel *>(QStringLiteral("TxtSerial"))->text().isEmpty()
                            ? QStringLiteral("the tapped item shows no serial") : QString();
             }},
            {"suggested order entry", onDashboard(A::SuggestedOrder, QStringLiteral("ListViewTab"))},
            {"order entry", onDashboard(A::Order, QStringLiteral("TestGrid"), true)},
            {"grid entry", onDashboard(A::OrderGrid, QStringLiteral("gridTab"), true)},
            {"return entry", onDashboard(A::Return, QStringLiteral("gridTab"))},
            {"van sale", onDashboard(A::BarcodeSale, QStringLiteral("VanSaleTab"))},
            {"count", onDashboard(A::Count, QStringLiteral("CountingTab"))},
            {"families count", onDashboard(A::FamiliesCount, QStringLiteral("CountingTabCategories"))},
            {"cart",
             [this] {
                 if (QString e = onDashboard(DashAction::Invoice, QStringLiteral("ListViewTab"))(); !e.isEmpty()) return e;
                 // Order::Ord is shared by the whole process and may hold lines already. An empty
                 // one gets four, so that the cart has rows to measure. Total is set by hand
                 // because a fresh line starts with NaN there.
                 if (Order::Ord.Stock.isEmpty()) {
                     const auto items = Sql::select(Connection::sqlConnection,
                                                    QStringLiteral("SELECT ItemCode, ItemName, Price FROM Item LIMIT 4"));
                     for (const QSqlRecord &r : items) {
                         StockTrans line;
                         line.ItemCode = r.value(0).toDouble();
                         line.ItemName = r.value(1).toString();
                         line.Price = r.value(2).toDouble();
                         line.QTY = 3;
                         line.Total = line.QTY * line.Price;
                         Order::Ord.Stock.append(line);
                     }
                 }
                 m_nav->activeView()->findChild<QPushButton *>(QStringLiteral("CmdCart"))->click();
                 settle();
                 return expect(QStringLiteral("CartView"));
             }},
            {"checkout",
             [this] {
                 if (QString e = onDashboard(DashAction::Invoice, QStringLiteral("ListViewTab"))(); !e.isEmpty()) return e;
                 m_nav->activeView()->findChild<QPushButton *>(QStringLiteral("CmdCheckout"))->click();
                 settle();
                 return expect(QStringLiteral("ChecoutView"));
             }},
            {"expected target", pushed(QStringLiteral("ExpectedTarget"))},
            {"receipt", onDashboard(A::CashReceipt, QStringLiteral("PaymentTab"))},
            {"cheque receipt", onDashboard(A::ChequeReceipt, QStringLiteral("PaymentTab"))},
            {"receipts archive", onDashboard(A::ReceiptArchive, QStringLiteral("PaymentHistory"))},
            {"statement", onDashboard(A::Statement, QStringLiteral("StatementOfAccount"))},
            {"customer target", onDashboard(A::CustomerTarget, QStringLiteral("CustomerTarget"))},
            {"all aging", pushed(QStringLiteral("AllAging"))},
            {"upload documents", hubTab(0)},
            {"upload photos", hubTab(1)},
            {"upload counting photos", hubTab(2)},
            {"upload new customers", hubTab(3)},
            {"download", pushed(QStringLiteral("SynViewDowanlodTab"))},
            {"daily report upload", pushed(QStringLiteral("SendDailyReportTab"))},
            {"archive orders", archiveTab(AllOrders::Orders)},
            {"archive receipts", archiveTab(AllOrders::Receipts)},
            {"archive returns", archiveTab(AllOrders::Returns)},
            {"archive visits", archiveTab(AllOrders::Visits)},
            {"archive approved", archiveTab(AllOrders::Approved)},
            {"archive invoices", archiveTab(AllOrders::Invoices)},
            {"archive detail",
             [this] {
                 // Touching a row makes the archive switch to its detail tab by itself, so the
                 // selected index is what shows success.
                 if (QString e = archiveTab(0)(); !e.isEmpty()) return e;
                 TabbedNavigator *tabs = qobject_cast<AllOrders *>(m_nav->activeView())->TabV();
                 auto *list = qobject_cast<DayListView *>(tabs->navigatorAt(0)->activeView());
                 if (!list || list->rows().isEmpty()) return QStringLiteral("no order row to touch");
                 list->touchRow(0);
                 settle();
                 return tabs->selectedIndex() == AllOrders::Detail ? QString() : QStringLiteral("the detail is not shown");
             }},
            {"reports today", report(0)},
            {"reports item targets", report(1)},
            {"reports sales by item", report(2)},
            {"reports collection", report(3)},
            {"reports daily target", report(4)},
            {"reports loyalty", report(5)},
            {"reports representative's day", report(6)},
            {"monthly plan", pushed(QStringLiteral("MonthlyPlan"))},
            {"monthly plan report", pushed(QStringLiteral("MonthlyPlanReport"))},
            {"catalog", pushed(QStringLiteral("Cataloge"))},
            {"access code", pushed(QStringLiteral("Password"))},
            {"device settings", pushed(QStringLiteral("DbAdmin"))},
            {"maintenance", pushed(QStringLiteral("SqlOperations"))},
            {"unposted", pushed(QStringLiteral("UnPosted"))},
            {"category bonus pop-up", promotion<CalloutComp>([] {
                 // The category is taken from item 1, so at least that item belongs to it and the
                 // pop-up has a row to tap.
                 Connection::GCateg = Sql::scalar(Connection::sqlConnection,
                                                  QStringLiteral("SELECT Category FROM Item WHERE ItemCode = 1")).toDouble();
                 Connection::GMaxB = 6;
                 Connection::GBons = 0;
             })},
            {"offer pop-up", promotion<CallOutOffer>([] {
                 Connection::OfferCode = 9;
                 Connection::GBons = 2;
             })},
            {"composite pop-up", promotion<CalloutCompositItem>([] { Connection::GCateg = 9001; })},
            {"stock callout", [this] { return openStock(); }},
            {"rename callout", dashboardCallout(&CustomerDashBoardView::openRename)},
            {"visit type callout", dashboardCallout(&CustomerDashBoardView::openVisitTypeQuestion)},
            {"close visit callout", dashboardCallout(&CustomerDashBoardView::openCloseVisit)},
            {"list entry keypad",
             [this] {
                 // The quantity key is clicked with an item in the panel, which is the state in
                 // which a quantity is entered.
                 TestListView *screen = listEntry();
                 if (!screen) return QStringLiteral("no list entry screen");
                 screen->browser().allItems();
                 screen->tapItem(3);
                 settle();
                 screen->findChild<QPushButton *>(QStringLiteral("TxtQtyZ"))->click();
                 settle();
                 return Callout::openCallouts().isEmpty() ? QStringLiteral("no keypad") : QString();
             }},
        };
        // These names have to match the keys above. An opener left out here would have its callout
        // closed before the check, and the screen below would be measured in its place.
        m_inCallouts = {"category bonus pop-up", "offer pop-up",       "composite pop-up",    "stock callout",
                        "rename callout",        "visit type callout", "close visit callout", "list entry keypad"};
    }

    // The application goes before the dialog answers, so that a question asked while it closes is
    // still answered. The server is destroyed later, with the fixture.
    void cleanupTestCase() {
        closeCallouts();
        m_app.reset();
        MobileServices::setResponder({});
        MobileServices::overrideNetworkType(std::nullopt);
    }

    void screenShowsWhole_data() {
        QTest::addColumn<QString>("screen");
        for (const QString &name : m_openers.keys()) QTest::newRow(qPrintable(name)) << name;
    }

    // Returns to the home menu, opens the screen and collects the faults of the main window and of
    // the open callouts, so that one failure lists everything wrong with the screen.
    void screenShowsWhole() {
        QFETCH(QString, screen);
        if (LaidOutOtherwise.contains(screen)) QSKIP(qPrintable(LaidOutOtherwise.value(screen)));
        // Callouts are closed before the views below them are popped, since they are anchored to
        // widgets of those views.
        closeCallouts();
        m_nav->popToFirstView();
        settle();
        // A name without an entry gives an empty std::function, and calling that throws, so a new
        // row needs its opener first.
        const QString error = m_openers.value(screen)();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        if (!m_inCallouts.contains(screen)) closeCallouts();  // a question the screen asks on opening is not its layout
        settle();
        m_app->grab();  // polished and laid out as painted
        QStringList faults = LayoutCheck(Theme::TouchHeight).report(m_app.get());
        faults << calloutFaults();
        // The variable names a folder for pictures of the screens. They are saved before the
        // verdict, so a failing screen leaves its picture too; the folder has to exist, as saving
        // does not create it.
        if (qEnvironmentVariableIsSet("VX_LAYOUT_SHOTS")) {
            const QDir shots(qEnvironmentVariable("VX_LAYOUT_SHOTS"));
            m_app->grab().save(shots.filePath(screen + QStringLiteral(".png")));
            for (Callout *c : Callout::openCallouts())
                c->grab().save(shots.filePath(screen + QStringLiteral(" callout.png")));
        }
        const QString lines = screen + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "));
        QVERIFY2(faults.isEmpty(), qPrintable(lines));
    }

    // The density bound keeps room for the screens that lead to the density's setting: the
    // login and the home menu below it, and the access-code screen over them.
    void densityRoomHoldsTheSettingScreens() {
        closeCallouts();
        m_nav->popToFirstView();
        settle();
        QVERIFY2(pushed(QStringLiteral("Password"))().isEmpty(), "no access-code screen");
        settle();
        // Taken with the access-code screen pushed, so the window's minimum has to allow for it as
        // well as for the views below. When it outgrows SettingRoom in either direction, the
        // message gives the size needed.
        const QSize need = m_app->minimumSizeHint();
        const QSize room = CustomRuntimeDPIProvider::SettingRoom;
        QVERIFY2(need.width() <= room.width() && need.height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(need.width()).arg(need.height())));
        m_nav->popToFirstView();
        settle();
    }

    // The server's stock text, one line per warehouse or one long line, scrolls inside the
    // callout: the callout and its close key stay on the screen, the text is the reply's own.
    void stockCalloutStaysOnScreen_data() {
        QTest::addColumn<QString>("reply");
        // Builds n lines with different numbers: lines(3) ends in 7, 14 and 21. A line that is
        // missing or shown twice therefore changes the text.
        const auto lines = [](int n) {
            QStringList out;
            for (int i = 1; i <= n; ++i) out << QStringLiteral("المستودع %1: %2 كرتونة").arg(i).arg(i * 7);
            return out.join(u'\n');
        };
        QStringList words;
        // The words are numbered and joined by spaces, so this one line may wrap at any of them;
        // the 30 lines test height through line breaks instead.
        for (int i = 0; i < 260; ++i) words << QStringLiteral("كرتونة%1").arg(i);
        QTest::newRow("one line") << QStringLiteral("12 كرتونة");
        QTest::newRow("3 lines") << lines(3);
        QTest::newRow("30 lines") << lines(30);
        QTest::newRow("one long line") << words.join(u' ');
    }

    void stockCalloutStaysOnScreen() {
        QFETCH(QString, reply);
        closeCallouts();
        m_nav->popToFirstView();
        settle();
        // The replies are set before openStock, because the request goes out when the stock button
        // is clicked. SaveItemQTY is set again so that the row does not depend on what ran
        // earlier.
        m_server->setReply("SaveItemQTY", FakeCompanyServer::Reply::result("1"));
        m_server->setReply("GetItemQTY", FakeCompanyServer::Reply::result(reply));
        const QString error = openStock();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        Callout *callout = Callout::openCallouts().last();
        auto *view = callout->findChild<ChexQTY *>();
        QCOMPARE(view->LblItemStock->text(), reply);
        const QRect window(m_app->mapToGlobal(QPoint(0, 0)), m_app->size());
        // Compared in global coordinates, like the callouts. If the close key lay outside the
        // window, a finger could not reach it.
        const QRect key(view->CmdClose->mapToGlobal(QPoint(0, 0)), view->CmdClose->size());
        QVERIFY2(window.contains(key), qPrintable(QStringLiteral("the close key lies at %1,%2").arg(key.x()).arg(key.y())));
        // Whole by scrolling: no line of the reply is cut, and its end scrolls into view.
        const QStringList faults = calloutFaults();
        if (qEnvironmentVariableIsSet("VX_LAYOUT_SHOTS")) {
            QPixmap shot = m_app->grab();
            // A grab of the main window leaves the callout out, so it is painted over at its
            // offset from the window. The painter is a temporary that ends with this statement,
            // which frees the pixmap for saving.
            QPainter(&shot).drawPixmap(callout->mapToGlobal(QPoint(0, 0)) - m_app->mapToGlobal(QPoint(0, 0)), callout->grab());
            shot.save(QDir(qEnvironmentVariable("VX_LAYOUT_SHOTS")).filePath(QStringLiteral("stock %1.png").arg(QTest::currentDataTag())));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // QScrollArea puts its widget into a viewport, so the area is two parents up from the
        // label. A change in that nesting makes the cast fail and the next check report it.
        auto *area = qobject_cast<QScrollArea *>(view->LblItemStock->parentWidget()->parentWidget());
        QVERIFY(area);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        // The label's bottom edge in viewport coordinates after scrolling to the end. A value
        // above the viewport's height would mean that the last lines cannot be scrolled into view.
        const QPoint end = view->LblItemStock->mapTo(area->viewport(), QPoint(0, view->LblItemStock->height()));
        QVERIFY(end.y() <= area->viewport()->height());
        view->CmdClose->click();
        settle();
        QVERIFY(Callout::openCallouts().isEmpty());
    }

    // A name, a company or a stock text that the server sends starting like markup shows as
    // sent on every label that carries it, and a picture tag draws no picture of the device's.
    void deliveredTextsShowAsDelivered_data() {
        // Each row pairs an opener's name with the texts its labels must show. Between them the
        // rows cover the company, the salesman, the customer, an item and the stock reply.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("delivered");  // what the screen's labels must show as they came
        const QStringList customer{customerMarkup()};
        QTest::newRow("home") << "home" << QStringList{companyMarkup(), salesmanMarkup()};
        QTest::newRow("dashboard card") << "dashboard card" << customer;
        QTest::newRow("list entry") << "list entry" << QStringList{customerMarkup(), itemMarkup()};
        QTest::newRow("grid entry") << "grid entry" << customer;
        QTest::newRow("count") << "count" << customer;
        QTest::newRow("receipt") << "receipt" << customer;
        QTest::newRow("receipts archive") << "receipts archive" << customer;
        QTest::newRow("statement") << "statement" << customer;
        QTest::newRow("customer target") << "customer target" << customer;
        QTest::newRow("customer order detail") << "customer order detail" << customer;
        QTest::newRow("stock callout") << "stock callout" << QStringList{stockMarkup()};
    }

    void deliveredTextsShowAsDelivered() {
        QFETCH(QString, screen);
        QFETCH(QStringList, delivered);
        // The names are changed once, on the first row, and stay changed for the rest.
        if (!m_markupDelivered) {
            // The picture is 600 high so that it gives itself away: a label that drew it would
            // need at least that height, far more than a line of text. It is saved where
            // customerMarkup points, since a missing file would make the check pass for the wrong
            // reason.
            QImage picture(600, 600, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QVERIFY(picture.save(picturePath()));
            QVERIFY(exec(QStringLiteral("UPDATE Company SET Name = :N, SalesManName = :S"),
                         {{":N", companyMarkup()}, {":S", salesmanMarkup()}}));
            QVERIFY(exec(QStringLiteral("UPDATE Customers SET Name = :N WHERE Code = :C"),
                         {{":N", customerMarkup()}, {":C", Customer}}));
            // Documents carry their own copy of the customer's name, so changing Customers alone
            // would leave the old one in the archives and the order detail.
            QVERIFY(exec(QStringLiteral("UPDATE Header SET CustName = :N"), {{":N", customerMarkup()}}));
            // Offset 3 is the row that the list entry opener taps, so the renamed item is the one
            // shown in the panel.
            QVERIFY(exec(QStringLiteral("UPDATE Item SET ItemName = :N WHERE ItemCode = (SELECT ItemCode FROM Item "
                                        "ORDER BY Serial LIMIT 1 OFFSET 3)"), {{":N", itemMarkup()}}));
            // The dashboard is opened with this name, so it has to follow the change in the
            // database.
            m_customerName = customerMarkup();
            m_markupDelivered = true;
        }
        m_server->setReply("GetItemQTY", FakeCompanyServer::Reply::result(stockMarkup()));
        closeCallouts();
        m_nav->popToFirstView();
        settle();
        const QString error = m_openers.value(screen)();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        settle();
        // Callouts are searched as roots of their own beside the main window. A label reached
        // twice does no harm, because seen is a set.
        QList<QWidget *> roots{m_app.get()};
        for (Callout *c : Callout::openCallouts()) roots << c;
        QSet<QString> seen;
        for (QWidget *root : roots) {
            root->grab();
            for (QLabel *label : root->findChildren<QLabel *>()) {
                if (!label->isVisible()) continue;
                for (const QString &text : delivered) {
                    // Searched for with contains, because a label may put a caption or a code
                    // around the delivered text.
                    if (!label->text().contains(text)) continue;
                    seen << text;
                    // A label reads its text as markup when it is set to RichText, and also under
                    // AutoText, the default, when the text looks like it. A label set to PlainText
                    // passes.
                    const bool markup = label->textFormat() == Qt::RichText ||
                                        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
                    QVERIFY2(!markup, qPrintable(LayoutCheck::describe(label) + QStringLiteral(" takes it as markup")));
                    QVERIFY2(label->sizeHint().height() < 600,
                             qPrintable(LayoutCheck::describe(label) + QStringLiteral(" draws the picture")));
                }
            }
        }
        // Without this a screen that shows none of the texts would pass, as the loop above would
        // have nothing to check.
        for (const QString &text : delivered)
            QVERIFY2(seen.contains(text), qPrintable(QStringLiteral("no label shows ") + text));
        closeCallouts();
    }

private:
    // Stays true once the names are changed; no test sets it back.
    bool m_markupDelivered = false;
    QString picturePath() const { return m_work.filePath(QStringLiteral("picture.png")); }
    // Not static like the others, because the tag names a file in this run's temporary folder.
    QString customerMarkup() const { return QStringLiteral("<img src=\"%1\">بقالة النور").arg(picturePath()); }
    static QString companyMarkup() { return QStringLiteral("<b>شركة التوزيع</b>"); }
    static QString salesmanMarkup() { return QStringLiteral("<i>أحمد</i>"); }
    static QString itemMarkup() { return QStringLiteral("<b>عصير برتقال</b> 1 لتر"); }
    static QString stockMarkup() { return QStringLiteral("<font size=7>12</font> كرتونة"); }
};

// The tests need real widgets and qApp, so QTEST_MAIN creates the QApplication before the fixture
// is built.
QTEST_MAIN(TstScreenLayout)
#include "tst_screenlayout.moc"
