/*
 * Tests editing and deleting a customer, from the save routine alone up to the page inside a real
 * dashboard. Each test builds its own database and calls seed() before any view opens, because the
 * page fills itself from the stored row. Some tests call CustomerCodeChange::save directly; others
 * open the page in a tab, type into its boxes and call its save(). Results are read back from the
 * tables, often with owners(), whose single string shows whether documents, route, photos, reports
 * and the customer row moved together or stayed as they were.
 */
#include "DashboardHostStandIn.h"
#include "BuiltDb.h"
#include "customers/CustomerCodeChange.h"
#include "customers/EditCustomersView.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Empty view that fills the first tab, so a return to the card can be seen from the tab index
// without the real card page.
class Card : public View {};

// A stand-in dashboard: the code label, the tabs with the card first and the edit page
// second, and Fire.
class Host : public DashboardHostStandIn {
public:
    // The order of the two calls sets the indexes the tests rely on: 0 is the card, where a
    // finished save must land, and 1 is the edit page.
    explicit Host(const QString &customer) : DashboardHostStandIn(customer) {
        tabs->addTab(QStringLiteral("TestCard"), QStringLiteral("card"));
        tabs->addTab(QStringLiteral("EditCustomersView"), QStringLiteral("edit"));
    }
    // Selects the edit tab, then asks that tab's navigator for its view; the cast gives null if
    // the view is of another class. The selection is left at 1, so a later index of 0 shows that
    // the save moved it.
    EditCustomersView *page() {
        tabs->setSelectedIndex(1);
        return qobject_cast<EditCustomersView *>(tabs->navigatorAt(1)->activeView());
    }
};

// Customer 7 with documents of several kinds and states, a route row, and its neighbour 9.
void seed(BuiltDb &f) {
    // The tests count on these two codes being the whole list: a stored warehouse of 5, used
    // further down, matches neither.
    f.exec("INSERT INTO WareHouses (Code, Name) VALUES ('1', 'Main'), ('2', 'North')");
    f.exec("INSERT INTO Customers (Code, Name, Telephone, Address, WareHouse, Sts) VALUES "
           "(7, 'Salem', '0791', 'Zarqa', 2, 0), (9, 'Other', '', '', 1, 0)");
    // Customer is text here, so one code can be written in several ways. Documents 1, 2 and 3
    // belong to customer 7, '7.0' included, while '17' and '7x' are near misses that must not move
    // with it.
    f.exec("INSERT INTO Header (Code, Type, Customer, Status) VALUES "
           "(1, 'O', '7', 0), (2, 'S', '7', 1), (3, 'P', '7.0', 2), (4, 'O', '9', 0), (5, 'O', '17', 0), "
           "(6, 'O', '7x', 0)");
    // A waiting photo and a final visit report: their upload lists join Customers.
    f.exec("INSERT INTO CustomerImages (CustomerCode, Serial, Psts) VALUES ('7', 1, 0), ('9', 2, 0)");
    f.exec("INSERT INTO DailyReport (Serial, Customer, Sts) VALUES (1, '7', 0), (2, '9', 0)");
    // Customer 9 has a route, photo and report row as well, so an update that reached beyond
    // customer 7 would show in owners().
    f.exec("INSERT INTO SalesManCustomers (SalesMan, Customer, Sat) VALUES (3, 7, 1), (3, 9, 0)");
}

// Flattens five tables into one line, such as "1:7 2:7 ... route:7 ... customer:7:Salem". The
// fixed sort orders make two calls comparable. Telephone, address, warehouse and status are not
// part of it, so a change to those needs its own query.
QString owners(BuiltDb &f) {
    QStringList out;
    for (const QSqlRecord &r : f.rows("SELECT Code, Customer FROM Header ORDER BY Code"))
        out << r.value(0).toString() + ":" + r.value(1).toString();
    for (const QSqlRecord &r : f.rows("SELECT Customer FROM SalesManCustomers ORDER BY rowid"))
        out << "route:" + r.value(0).toString();
    for (const QSqlRecord &r : f.rows("SELECT CustomerCode FROM CustomerImages ORDER BY Serial"))
        out << "photo:" + r.value(0).toString();
    for (const QSqlRecord &r : f.rows("SELECT Customer FROM DailyReport ORDER BY Serial"))
        out << "report:" + r.value(0).toString();
    for (const QSqlRecord &r : f.rows("SELECT Code, Name FROM Customers ORDER BY Code"))
        out << "customer:" + r.value(0).toString() + ":" + r.value(1).toString();
    return out.join(u' ');
}

// The name and telephone differ from the seeded ones, so a save that went through shows as "Salem
// B" in owners() and a refused one still shows "Salem". Warehouse 2 is what customer 7 already
// has.
CustomerEdit editOf(const QString &code, const QVariant &wareHouse = 2) {
    CustomerEdit e;
    e.name = QStringLiteral("Salem B");
    e.telephone = QStringLiteral("0792");
    e.address = QStringLiteral("Zarqa");
    e.code = code;
    e.wareHouse = wareHouse;
    return e;
}

}  // namespace

class TstEditCustomer : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests, so the name "TestCard" is registered by the time a Host adds its
    // first tab.
    void initTestCase() { ViewRegistry::add<Card>(QStringLiteral("TestCard")); }

    void codeChange_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("after");  // empty: nothing changed
        // Documents 1 to 3 take the new code, '7.0' becoming plain 12, while 5 and 6 keep theirs.
        // Customer 9 now precedes 12 in the string because customers are sorted by code.
        QTest::newRow("moves all three") << "12" << QString()
            << "1:12 2:12 3:12 4:9 5:17 6:7x route:12 route:9 photo:12 photo:9 report:12 report:9 "
               "customer:9:Other customer:12:Salem B";
        // Saving under the same code leaves the documents alone: document 3 still reads 7.0, which
        // a rewrite would have turned into 7. The new name is stored all the same.
        QTest::newRow("same code keeps it") << "7" << QString()
            << "1:7 2:7 3:7.0 4:9 5:17 6:7x route:7 route:9 photo:7 photo:9 report:7 report:9 "
               "customer:7:Salem B customer:9:Other";
        QTest::newRow("a code in use") << "9" << QStringLiteral("رمز الزبون 9 مستخدم لزبون آخر") << QString();
        QTest::newRow("not a number") << "1x" << QStringLiteral("رمز الزبون يجب أن يكون رقماً صحيحاً") << QString();
    }
    void codeChange() {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        QFETCH(QString, after);
        BuiltDb f;
        seed(f);
        const QString before = owners(f);
        const CustomerEditResult r =
            CustomerCodeChange::save(Connection::sqlConnection, qlonglong(7), editOf(typed));
        QCOMPARE(r.error, error);
        QCOMPARE(r.ok, error.isEmpty());
        // An empty expectation means the string taken before the save, so the refused rows also
        // prove that the new name was not written.
        QCOMPARE(owners(f), after.isEmpty() ? before : after);
    }

    void aFailedMoveChangesNothing() {
        BuiltDb f;
        seed(f);
        const QString before = owners(f);
        // Makes the route update fail with the text 'locked'. Whatever the save wrote to other
        // tables before that point must be undone, or the owners string would differ.
        f.exec("CREATE TRIGGER no_route BEFORE UPDATE ON SalesManCustomers BEGIN SELECT RAISE(ABORT, 'locked'); END");
        const CustomerEditResult r = CustomerCodeChange::save(Connection::sqlConnection, qlonglong(7), editOf("12"));
        QVERIFY(!r.ok);
        QVERIFY(r.error.contains("locked"));
        QCOMPARE(owners(f), before);
    }

    // A customer with Sts 1 can be edited but not given another code. The direct save with 12 is
    // refused, while the page, with its code box and delete key disabled, still stores a new name
    // and returns to the card.
    void lockedCustomer() {
        BuiltDb f;
        seed(f);
        f.exec("UPDATE Customers SET Sts = 1 WHERE Code = 7");
        const QString before = owners(f);
        QVERIFY(!CustomerCodeChange::save(Connection::sqlConnection, qlonglong(7), editOf("12")).ok);
        QCOMPARE(owners(f), before);

        Host host("7");
        EditCustomersView *page = host.page();
        QVERIFY(page);
        QVERIFY(!page->TxtCode->isEnabled());
        QVERIFY(!page->cmddelete->isEnabled());
        QVERIFY(!page->LblCustomer0->isEnabled());
        page->TxtName->setText(QStringLiteral("Salem C"));
        page->save();
        QCOMPARE(host.tabs->selectedIndex(), 0);
        QCOMPARE(f.scalar("SELECT Name FROM Customers WHERE Code = 7").toString(), QStringLiteral("Salem C"));
    }

    // The page: filled from the host's code, a code change that the host's label follows,
    // and a clash shown on the page with what was typed kept.
    void pageSave() {
        BuiltDb f;
        seed(f);
        Host host("7");
        EditCustomersView *page = host.page();
        QCOMPARE(page->TxtName->text(), QStringLiteral("Salem"));
        QCOMPARE(page->TxtCode->text(), QStringLiteral("7"));
        QCOMPARE(page->Lst2->currentItem()->text(), QStringLiteral("North"));

        // Code 9 belongs to the seeded neighbour, so this save is refused and the edit tab stays
        // selected.
        page->TxtCode->setText(QStringLiteral("9"));
        page->save();
        QCOMPARE(page->LblError->text(), QStringLiteral("رمز الزبون 9 مستخدم لزبون آخر"));
        QCOMPARE(page->TxtCode->text(), QStringLiteral("9"));
        QCOMPARE(host.tabs->selectedIndex(), 1);

        // Continues on the page as the clash left it. Row 0 is warehouse 1, so the code and the
        // warehouse change in one save.
        page->TxtCode->setText(QStringLiteral("15"));
        page->Lst2->setCurrentRow(0);
        page->save();
        QCOMPARE(host.tabs->selectedIndex(), 0);
        QCOMPARE(host.code->text(), QStringLiteral("15"));
        QCOMPARE(f.scalar("SELECT WareHouse FROM Customers WHERE Code = 15").toInt(), 1);
        // The three are documents 1, 2 and the one stored as '7.0'.
        QCOMPARE(f.scalar("SELECT count(*) FROM Header WHERE Customer = '15'").toInt(), 3);
        QCOMPARE(f.scalar("SELECT Customer FROM DailyReport WHERE Serial = 1").toString(), QStringLiteral("15"));
    }

    void clearKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("emptied");
        QTest::newRow("name") << "ClearTxtName" << "TxtName";
        QTest::newRow("name, second key") << "ClearTxtName2" << "TxtName";
        QTest::newRow("telephone") << "ClearTxtTelephone" << "TxtTelephone";
        QTest::newRow("address") << "ClearTxtAddress0" << "TxtAddress0";
    }
    void clearKeys() {
        QFETCH(QString, key);
        QFETCH(QString, emptied);
        BuiltDb f;
        seed(f);
        Host host("7");
        EditCustomersView *page = host.page();
        auto *clear = page->findChild<QPushButton *>(key);
        QVERIFY(clear);
        QTest::mouseClick(clear, Qt::LeftButton);
        // Customer 7 is seeded with a name, telephone and address, so these boxes start filled.
        // Comparing emptiness with the object name checks that the right box was cleared and that
        // the other two kept their text.
        for (QLineEdit *box : {page->TxtName, page->TxtTelephone, page->TxtAddress0})
            QCOMPARE(box->text().isEmpty(), box->objectName() == emptied);
    }

    void missingWarehouseKeepsTheStoredOne_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("a warehouse the list lacks") << QVariant(5);
        QTest::newRow("no warehouse (company form)") << QVariant();
    }
    void missingWarehouseKeepsTheStoredOne() {
        QFETCH(QVariant, stored);
        BuiltDb f;
        seed(f);
        // The invalid QVariant is bound as NULL, which gives the row without a warehouse.
        f.exec("UPDATE Customers SET WareHouse = :T1 WHERE Code = 7", {{":T1", stored}});
        Host host("7");
        EditCustomersView *page = host.page();
        page->TxtName->setText(QStringLiteral("Salem D"));
        page->save();
        // With 5 stored, the save succeeds and 5 survives, though the list has no such entry to
        // select.
        if (stored.isValid()) {
            QCOMPARE(host.tabs->selectedIndex(), 0);
            QCOMPARE(f.scalar("SELECT WareHouse FROM Customers WHERE Code = 7").toInt(), 5);
            QCOMPARE(f.scalar("SELECT Name FROM Customers WHERE Code = 7").toString(), QStringLiteral("Salem D"));
        } else {
            // Nothing to keep: the representative is asked to choose, nothing is written.
            QCOMPARE(page->LblError->text(), QStringLiteral("يرجى اختيار المستودع"));
            QCOMPARE(f.scalar("SELECT Name FROM Customers WHERE Code = 7").toString(), QStringLiteral("Salem"));
        }
    }

    // Inside the real dashboard, opened by name as the customer list opens it.
    void onTheDashboard() {
        BuiltDb f;
        seed(f);
        Navigator main;
        Navigator::setMain(&main);
        View *dash = main.pushView(QStringLiteral("CustomerDashBoardView"), {{"Nam", "Salem"}, {"Cod", 7}});
        QVERIFY(dash);
        auto *tabs = dash->findChild<TabbedNavigator *>(QStringLiteral("TbDash"));
        QVERIFY(tabs);
        // The edit page is tab 7 in the real dashboard, not tab 1 as in Host.
        tabs->setSelectedIndex(7);
        auto *page = qobject_cast<EditCustomersView *>(tabs->navigatorAt(7)->activeView());
        QVERIFY(page);
        QCOMPARE(page->TxtName->text(), QStringLiteral("Salem"));
        page->TxtCode->setText(QStringLiteral("21"));
        page->save();
        QCOMPARE(tabs->selectedIndex(), 0);
        QCOMPARE(dash->findChild<QLabel *>(QStringLiteral("LblCustomerCode"))->text(), QStringLiteral("21"));
        // Only the code was typed, so the row found under 21 must still carry the old name.
        QCOMPARE(f.scalar("SELECT Name FROM Customers WHERE Code = 21").toString(), QStringLiteral("Salem"));
        Navigator::setMain(nullptr);
    }

    // A tab opened in a tab host of a view that is no dashboard finds no host: it reads no
    // customer, hides no tab bar, and its keys change nothing.
    void tabOutsideADashboard_data() {
        QTest::addColumn<QString>("tab");
        QTest::newRow("card") << QStringLiteral("CustomerCardView");
        QTest::newRow("edit page") << QStringLiteral("EditCustomersView");
        QTest::newRow("location page") << QStringLiteral("LocationView");
    }
    void tabOutsideADashboard() {
        QFETCH(QString, tab);
        BuiltDb f;
        seed(f);
        const QString before = owners(f);
        Navigator nav;
        View *plain = nav.pushView(new View);
        auto *tabs = new TabbedNavigator(plain, plain->content());
        // The code is offered as a tab parameter, so the empty name box shows that the page does
        // not take its customer from there.
        tabs->addTab(tab, QStringLiteral("tab"), {{QStringLiteral("Cod"), 7}});
        // Made visible before the tab is opened; otherwise the later check could not tell whether
        // the view had hidden it.
        tabs->setTabBarVisible(true);
        tabs->setSelectedIndex(0);
        View *view = tabs->navigatorAt(0)->activeView();
        QVERIFY(view);
        QCOMPARE(DashboardHost::of(view), nullptr);
        QVERIFY(tabs->isTabBarVisible());
        // Both the code 7 and the seeded telephone 0791 contain the digit, so a label showing
        // either would fail.
        for (auto *label : view->findChildren<QLabel *>()) QCOMPARE(label->text().contains('7'), false);
        if (auto *page = qobject_cast<EditCustomersView *>(view)) {
            QVERIFY(page->TxtName->text().isEmpty());
            page->TxtName->setText(QStringLiteral("Other name"));
            // With no host there is no customer to write to. The name is part of owners(), so a
            // stray save would be noticed there, as would a stray delete.
            page->save();
            page->remove();
        }
        QCOMPARE(owners(f), before);
    }

    void deleteKeepsRouteAndDocuments() {
        BuiltDb f;
        seed(f);
        Host host("7");
        EditCustomersView *page = host.page();
        QTest::mouseClick(page->cmddelete, Qt::LeftButton);
        QCOMPARE(host.fired, 1);
        // Only the Customers row is gone; the documents, route, photo and report rows still carry
        // code 7.
        QCOMPARE(owners(f), QStringLiteral("1:7 2:7 3:7.0 4:9 5:17 6:7x route:7 route:9 photo:7 photo:9 "
                                       "report:7 report:9 customer:9:Other"));
    }
};

QTEST_MAIN(TstEditCustomer)
#include "tst_editcustomer.moc"
