/*
 * Tests the customer list screen: which customers it lists for a day or a search text, how it
 * marks and orders them, and where its buttons and row taps lead. The tests fill a database, open
 * the screen above a plain home view and read back its rows, labels and the navigator's stack. Two
 * listings share the same rows, the day listing shown on opening and the search listing run by
 * each edit of the search box, and much of the checking is about where they differ. Today's date
 * is fixed, since it decides both the opening listing and the visited mark.
 */
#include "CustomerListFixture.h"
#include "core/Order.h"
#include "core/Text.h"
#include "core/Theme.h"
#include "customers/CustomerView.h"
#include "customers/RouteDay.h"
#include "platform/ArabicKeyboard.h"
#include "platform/Callout.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {
// Stands in for the screens other parts of the application provide.
struct StandIn : View {
    // Static, so a test can read what the last opened view received without holding a pointer to
    // it. The home view writes here as well, so the values only speak of the dashboard once that
    // has been pushed after it.
    static inline QVariantMap lastData;
    static inline QString lastName;
    void creationComplete() override {
        lastData = data();
        lastName = objectName();
    }
};

// Fixed because the opening day listing follows the date: with this one, customers routed on Sat1
// are the ones listed when the screen opens.
const QDate kToday(2024, 3, 9);  // a Saturday in week 2
}  // namespace

class TstCustomerView : public QObject {
    Q_OBJECT

    std::unique_ptr<CustomerListFixture> db;
    // Also registered as the main navigator by open(), so cleanup() has to clear that pointer once
    // this is gone.
    std::unique_ptr<Navigator> nav;

    // Call this after the rows are in place, since the screen lists today's route as it opens. The
    // home view goes in first so that the home button has something to return to. The result is
    // null if the view could not be made.
    CustomerView *open() {
        nav = std::make_unique<Navigator>();
        Navigator::setMain(nav.get());
        nav->pushView("StandInHome");
        return qobject_cast<CustomerView *>(nav->pushView("CustomerView"));
    }
    static QStringList names(const CustomerView *v) {
        QStringList out;
        for (const CustomerRow &r : v->rows()) out << r.Name;
        return out;
    }
    // The label is read apart from the rows because the two can differ: a failed search shows 0
    // and leaves the old rows.
    static QString count(const CustomerView *v) { return v->findChild<QLabel *>("LblCount")->text(); }
    static QLineEdit *search(const CustomerView *v) { return v->findChild<QLineEdit *>("TxtName"); }
    static QPushButton *button(const CustomerView *v, const char *name) {
        return v->findChild<QPushButton *>(name);
    }

private slots:
    // The responder answers true to every dialog, so a test that raises one runs on without a
    // user.
    void initTestCase() {
        ViewRegistry::add("StandInHome", [] { return new StandIn; });
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
    }
    // The dashboard is registered again for each test because failedOpenKeepsTheSearchText()
    // removes it.
    void init() {
        RouteDay::overrideToday(kToday);
        db = std::make_unique<CustomerListFixture>();
        ViewRegistry::add("CustomerDashBoardView", [] { return new StandIn; });
        StandIn::lastData.clear();
        StandIn::lastName.clear();
        MobileServices::clearShownDialogs();
    }
    // Order matters: callouts opened from a view are closed while the navigator still exists, and
    // the database goes only after the views that read it. Clearing the date override last keeps
    // the fixed date from outliving the test.
    void cleanup() {
        for (Callout *c : Callout::openCallouts()) c->closeWith();
        nav.reset();
        Navigator::setMain(nullptr);
        db.reset();
        RouteDay::overrideToday(std::nullopt);
    }

    // Who is listed: warehouse, activity and the route decide; the day listing gives one
    // row per route row, the search one per customer.
    void whoIsListed() {
        QVERIFY(db->addCustomer(1, "سامر", {{"Balance", 50}}));
        QVERIFY(db->addRoute(1, {"Sat1"}));
        // This second route row puts customer 1 into today's listing twice and is also the only
        // one for Monday, which is why FillList(3) gives 1 below.
        QVERIFY(db->addRoute(1, {"Sat1", "Mon"}));
        QVERIFY(db->addCustomer(2, "باسل", {{"Balance", 80}}));
        QVERIFY(db->addRoute(2, {"Sat1"}));
        // Customers 3, 4 and 5 each miss one condition: the warehouse, the active flag and a route
        // row. None may appear in either listing.
        QVERIFY(db->addCustomer(3, "بلا مستودع", {{"WareHouse", 9}}));
        QVERIFY(db->addRoute(3, {"Sat1"}));
        QVERIFY(db->addCustomer(4, "موقوف", {{"Active", 0}}));
        QVERIFY(db->addRoute(4, {"Sat1"}));
        QVERIFY(db->addCustomer(5, "بلا خط سير"));
        CustomerView *v = open();
        QCOMPARE(names(v), QStringList({"باسل", "سامر", "سامر"}));  // balance descending
        QCOMPARE(count(v), QString("3"));
        QCOMPARE(v->FillList(0), 3);
        QCOMPARE(v->FillList(3), 1);
        // The search listing drops the repeat of customer 1 and sorts by name, so the count falls
        // from 3 to 2.
        v->Fill("");
        QCOMPARE(names(v), QStringList({"باسل", "سامر"}));  // by name, each once
        QCOMPARE(count(v), QString("2"));
    }

    void searchMatches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("part of a name") << "مر" << QStringList{"سامر", "عمر"};
        // The external code is searched along with the name: "X-2" occurs in no name.
        QTest::newRow("account code") << "X-2" << QStringList{"Nadia"};
        QTest::newRow("latin without case") << "nad" << QStringList{"Nadia"};
        // A typed percent sign acts as a wildcard, while the quote two rows below matches nothing
        // and does not break the search.
        QTest::newRow("percent matches all") << "%" << QStringList{"Nadia", "سامر", "عمر"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
        QTest::newRow("quote is plain text") << "'" << QStringList{};
    }
    void searchMatches() {
        QFETCH(QString, text);
        QFETCH(QStringList, listed);
        QVERIFY(db->addCustomer(1, "سامر"));
        QVERIFY(db->addCustomer(2, "Nadia", {{"ExternalCode", "X-2"}}));
        QVERIFY(db->addCustomer(3, "عمر"));
        for (int c = 1; c <= 3; ++c) QVERIFY(db->addRoute(c));
        CustomerView *v = open();
        // setText() emits textChanged but not textEdited, so the search has to hang on the former
        // to run here.
        search(v)->setText(text);  // each edit searches at once
        QCOMPARE(names(v), listed);
        QCOMPARE(count(v), QString::number(listed.size()));
        // Emptying the box lists the whole route by name, not today's route.
        search(v)->clear();
        QCOMPARE(names(v), QStringList({"Nadia", "سامر", "عمر"}));
    }

    void visitedTodayMark() {
        QVERIFY(db->addCustomer(1, "اليوم طلبية"));
        QVERIFY(db->addCustomer(2, "اليوم زيارة مفتوحة"));
        QVERIFY(db->addCustomer(3, "أمس"));
        QVERIFY(db->addCustomer(4, "بلا مستندات"));
        for (int c = 1; c <= 4; ++c) QVERIFY(db->addRoute(c, {"Sat1"}));
        QVERIFY(db->addDocument(1, "O", "1", DateText(kToday)));
        // Written with plain SQL because addDocument() takes no status. A visit with status 500
        // has to count for the mark just as an order does.
        QVERIFY(db->run("INSERT INTO Header (Code, Type, Customer, Dat, Status) VALUES (2, 'V', '2', :D, 500)",
                        {{":D", DateText(kToday)}}));
        // One day earlier is enough to lose the star; customer 4, with no document at all, gets
        // the same picture.
        QVERIFY(db->addDocument(3, "P", "3", DateText(kToday.addDays(-1))));
        CustomerView *v = open();
        QHash<QString, QString> img;
        for (const CustomerRow &r : v->rows()) img[r.Name] = r.Img;
        // Guards the checks below: a customer left out of the listing would otherwise show up only
        // as an empty picture name.
        QCOMPARE(img.size(), 4);
        QCOMPARE(img["اليوم طلبية"], QString("assets/star_yellow(2).png"));
        QCOMPARE(img["اليوم زيارة مفتوحة"], QString("assets/star_yellow(2).png"));
        QCOMPARE(img["أمس"], QString("assets/ino.png"));
        QCOMPARE(img["بلا مستندات"], QString("assets/ino.png"));
    }

    // The search listing hides balances unless the last settings row says 0; day listings
    // always carry and sort by them. Ratings are named from their table.
    void balancesAndRatings() {
        QVERIFY(db->run("INSERT INTO Ratting (Code, Name) VALUES (2, 'ذهبي')"));
        QVERIFY(db->addCustomer(1, "أ", {{"Balance", 10}, {"Ratting", 2}}));
        // Rating 7 has no row in Ratting, so its name has to come out empty and the customer must
        // still be listed.
        QVERIFY(db->addCustomer(2, "ب", {{"Balance", 30}, {"Ratting", 7}}));
        for (int c = 1; c <= 2; ++c) QVERIFY(db->addRoute(c, {"Sat1"}));
        QVERIFY(db->run("INSERT INTO SalesManGeneralSettings (CustomerBalance) VALUES (0)"));
        // The later row says 1 and overrules the 0 before it, so the search listing below hides
        // the balance.
        QVERIFY(db->run("INSERT INTO SalesManGeneralSettings (CustomerBalance) VALUES (1)"));
        CustomerView *v = open();
        QCOMPARE(names(v), QStringList({"ب", "أ"}));
        QCOMPARE(v->rows().at(0).Balance.toDouble(), 30.0);
        QCOMPARE(v->rows().at(0).RatName, QString(""));
        QCOMPARE(v->rows().at(1).RatName, QString("ذهبي"));
        v->Fill("");
        // A hidden balance is a single blank, not 0, so it cannot be mistaken for a settled
        // account.
        QCOMPARE(v->rows().at(0).Balance.toString(), QString(" "));
        // With no settings row left, the search listing shows the balance: customer 1 comes first
        // by name, with 10.
        QVERIFY(db->run("DELETE FROM SalesManGeneralSettings"));
        v->Fill("");
        QCOMPARE(v->rows().at(0).Balance.toDouble(), 10.0);
    }

    void addButtons_data() {
        QTest::addColumn<QVariantList>("rights");  // AddNewCustomers of each settings row
        QTest::addColumn<bool>("shown");
        // The loop in addButtons() then inserts nothing, and without any setting the buttons are
        // shown.
        QTest::newRow("no settings row") << QVariantList{} << true;
        QTest::newRow("allowed") << QVariantList{1} << true;
        QTest::newRow("one row forbids") << QVariantList{1, 0} << false;
        // An invalid QVariant is bound as NULL, and NULL forbids adding just as 0 does.
        QTest::newRow("empty counts as 0") << QVariantList{QVariant()} << false;
    }
    void addButtons() {
        QFETCH(QVariantList, rights);
        QFETCH(bool, shown);
        for (const QVariant &r : rights)
            QVERIFY(db->run("INSERT INTO SalesManGeneralSettings (AddNewCustomers) VALUES (:A)", {{":A", r}}));
        CustomerView *v = open();
        // isHidden() is asked rather than isVisible(), because the navigator is not shown in this
        // test and isVisible() would be false for both buttons in any case.
        QCOMPARE(!button(v, "CmdAdd")->isHidden(), shown);
        QCOMPARE(!button(v, "CmdAdd2")->isHidden(), shown);
    }

    void rowTapOpensTheDashboard() {
        // The code has seven digits on purpose: written through a double with QString::number's
        // default of six digits it would become 1.20001e+06.
        QVERIFY(db->addCustomer(1200007, "محمود"));
        QVERIFY(db->addRoute(1200007, {"Sat1"}));
        CustomerView *v = open();
        // The signal is emitted directly with the first row's index, so no window has to be shown
        // and no mouse position worked out.
        emit v->findChild<QListView *>("Lst")->clicked(v->findChild<QListView *>("Lst")->model()->index(0, 0));
        QCOMPARE(Connection::CustomerCode, QString("1200007"));
        QCOMPARE(Connection::CustomerName, QString("محمود"));
        QCOMPARE(nav->names().last(), QString("CustomerDashBoardView"));
        QCOMPARE(StandIn::lastData.value("Nam").toString(), QString("محمود"));
        QCOMPARE(StandIn::lastData.value("Cod").toLongLong(), 1200007);
        // The dashboard gets the code as a number, whereas Connection::CustomerCode holds it as
        // text.
        QVERIFY(StandIn::lastData.value("Cod").typeId() != QMetaType::QString);
    }

    // A dashboard that cannot open is reported; the typed search text stays as it was.
    void failedOpenKeepsTheSearchText() {
        QVERIFY(db->addCustomer(1, "محمود"));
        QVERIFY(db->addRoute(1));
        CustomerView *v = open();
        search(v)->setText("محم");
        // Without its factory the dashboard cannot be made, so the push fails. One dialog has to
        // appear and the list stays on top of the stack.
        ViewRegistry::remove("CustomerDashBoardView");
        v->openRow(0);
        QCOMPARE(search(v)->text(), QString("محم"));
        QCOMPARE(names(v), QStringList({"محمود"}));
        QCOMPARE(MobileServices::shownDialogs().size(), 1);
        QCOMPARE(nav->names().last(), QString("CustomerView"));
    }

    void searchFailureKeepsRows() {
        QVERIFY(db->addCustomer(1, "محمود"));
        QVERIFY(db->addRoute(1, {"Sat1"}));
        CustomerView *v = open();
        // Dropping the table makes the search query fail. The count then shows 0 while the rows of
        // the opening listing remain.
        QVERIFY(db->run("DROP TABLE WareHouses"));
        v->Fill("م");
        QCOMPARE(count(v), QString("0"));
        QCOMPARE(names(v), QStringList({"محمود"}));
    }

    // A day chosen in the selector replaces the rows whatever the search text.
    void daySelector() {
        QVERIFY(db->addCustomer(1, "سبت"));
        // Customer 1 is on Sat and nobody is on Sat1, so the screen has to select the entry
        // numbered 1 on opening.
        QVERIFY(db->addRoute(1, {"Sat"}));
        QVERIFY(db->addCustomer(2, "اثنين"));
        QVERIFY(db->addRoute(2, {"Mon"}));
        CustomerView *v = open();
        auto *days = v->findChild<QListWidget *>("Lst0");
        QCOMPARE(days->count(), 15);
        // UserRole + 1 carries the day's label, including its trailing blank and tab; UserRole
        // carries the day's number.
        QCOMPARE(days->item(4)->data(Qt::UserRole + 1).toString(), QString("الثلاثاء \t"));
        QCOMPARE(days->selectedItems().first()->data(Qt::UserRole).toInt(), 1);  // Sat1 empty: Sat
        search(v)->setText("سبت");
        // Item 3 is Monday. Its customer does not match the text typed before, so the text must
        // not filter the day listing.
        emit days->itemClicked(days->item(3));
        QCOMPARE(names(v), QStringList({"اثنين"}));
        QCOMPARE(search(v)->text(), QString("سبت"));
    }

    void onScreenKeyboard() {
        QVERIFY(db->addCustomer(1, "باسم"));
        QVERIFY(db->addCustomer(2, "سامي"));
        for (int c = 1; c <= 2; ++c) QVERIFY(db->addRoute(c));
        CustomerView *v = open();
        button(v, "CmdKey")->click();
        QCOMPARE(Callout::openCallouts().size(), 1);
        // The keyboard lives in the callout, not in the customer view, so it is looked up there.
        auto *kb = Callout::openCallouts().first()->findChild<ArabicKeyboard *>("KeyBoard");
        QVERIFY(kb);
        QCOMPARE(ArabicKeyboard::letters().size(), 30);
        for (const QString &l : ArabicKeyboard::letters()) QVERIFY2(kb->key(l), qPrintable(l));
        for (const char *k : {"0", "9", "."}) QVERIFY(kb->key(k));
        // The letter occurs in both names. After the second key the text "سا" remains only in
        // سامي, since باسم has the two letters the other way round.
        kb->key("س")->click();
        QCOMPARE(search(v)->text(), QString("س"));
        QCOMPARE(names(v), QStringList({"باسم", "سامي"}));
        kb->key("ا")->click();
        QCOMPARE(names(v), QStringList({"سامي"}));  // each key searches at once
        kb->key(" ")->click();
        kb->key("7")->click();
        kb->key(".")->click();
        QCOMPARE(search(v)->text(), QString("سا 7."));
        // Removes one character, the point typed last, and leaves the 7.
        kb->key("Backspace")->click();
        QCOMPARE(search(v)->text(), QString("سا 7"));
        kb->key("Clear")->click();
        QCOMPARE(search(v)->text(), QString());
        kb->key("Backspace")->click();  // nothing to remove
        QCOMPARE(search(v)->text(), QString());
        QCOMPARE(names(v), QStringList({"باسم", "سامي"}));
        kb->key("Close2")->click();
        QVERIFY(Callout::openCallouts().isEmpty());
    }

    void homeAndAddButtons() {
        ViewRegistry::add("AddNew", [] { return new StandIn; });
        ViewRegistry::add("NewCompany", [] { return new StandIn; });
        CustomerView *v = open();
        // Put in beforehand so that the check below can see the button drop it.
        Order::Ord.Hdr.CustName = "مستند قيد العمل";
        button(v, "CmdAdd")->click();
        QCOMPARE(Callout::openCallouts().size(), 1);
        Callout *quick = Callout::openCallouts().first();
        QCOMPARE(quick->navigator()->activeView()->objectName(), QString("AddNew"));
        QCOMPARE(quick->navigator()->activeView()->hostView(), v);  // reaches LblCount
        QVERIFY(Order::Ord.Hdr.CustName.isEmpty());  // the document in progress is dropped
        quick->closeWith();
        button(v, "CmdAdd2")->click();
        QCOMPARE(nav->names().last(), QString("NewCompany"));
        // v is used again after this, so the list view has to survive being covered by NewCompany.
        nav->popView();
        button(v, "CmdHome")->click();
        QCOMPARE(nav->names(), QStringList({"StandInHome"}));
        ViewRegistry::remove("AddNew");
        ViewRegistry::remove("NewCompany");
    }

    // A picture of the list as the representative sees it, when a path is given.
    void picture() {
        // Without the variable the test is reported as skipped and nothing is drawn, so ordinary
        // runs need no screen.
        const QString path = qEnvironmentVariable("VX_CUSTOMERVIEW_PNG");
        if (path.isEmpty()) QSKIP("VX_CUSTOMERVIEW_PNG not set");
        Theme::apply(*qApp);
        QVERIFY(db->run("INSERT INTO WareHouses (Code, Name) VALUES ('2', 'مستودع الشمال')"));
        QVERIFY(db->run("INSERT INTO Ratting (Code, Name) VALUES (1, 'ذهبي'), (2, 'فضي')"));
        const QList<std::tuple<qint64, QString, double, int, int>> customers = {
            {100231, "سوبرماركت النور", 1250.5, 1, 1},   {100232, "مخابز الأمل", 980, 2, 2},
            {100233, "بقالة أبو خالد", 760.25, 1, 0},   {100234, "صيدلية الشفاء", 430, 1, 1},
            {100235, "مؤسسة الريان التجارية", 215, 2, 2}, {100236, "محلات السلام", 0, 1, 0},
            {100237, "ميني ماركت الياسمين", -35, 1, 2}};
        // The external code takes the last three digits, so 100231 becomes C-231.
        for (const auto &[code, name, balance, wh, rating] : customers) {
            QVERIFY(db->addCustomer(code, name, {{"Balance", balance}, {"WareHouse", wh},
                                                 {"Ratting", rating}, {"ExternalCode", QString("C-%1").arg(code % 1000)}}));
            QVERIFY(db->addRoute(code, {"Sat1"}));
        }
        // An order and a receipt of today give two of the seven customers the visited star.
        QVERIFY(db->addDocument(1, "O", "100232", DateText(kToday)));
        QVERIFY(db->addDocument(2, "P", "100234", DateText(kToday)));
        nav = std::make_unique<Navigator>();
        Navigator::setMain(nav.get());
        nav->resize(1280, 800);
        nav->pushView("CustomerView");
        nav->show();
        // Grabbing before the window is exposed could catch it before it is laid out and painted.
        QVERIFY(QTest::qWaitForWindowExposed(nav.get()));
        QVERIFY(nav->grab().save(path));
        button(qobject_cast<CustomerView *>(nav->activeView()), "CmdKey")->click();
        Callout *kb = Callout::openCallouts().first();
        QVERIFY(QTest::qWaitForWindowExposed(kb));
        // For list.png the second picture is saved as list-keyboard.png.
        QVERIFY(kb->grab().save(QString(path).replace(".png", "-keyboard.png")));
    }
};

QTEST_MAIN(TstCustomerView)
#include "tst_customerview.moc"
