/*
 * Checks what the customer card and the customer target listing show for rows written into a test
 * database. The tests fill the database, push a view through a Navigator and compare label texts
 * or rows with figures worked out by hand. The card takes its customer from the host dashboard's
 * code label and reads the database when its tab is selected, so a test that changes rows has to
 * leave the tab and come back before it looks again. The target listing gets its customer through
 * Globals instead.
 */
#include "CustomerListFixture.h"
#include "DashboardHostStandIn.h"
#include "core/Globals.h"
#include "core/Text.h"
#include "customers/CustomerCardView.h"
#include "customers/CustomerTarget.h"
#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Fills the tabs whose content does not matter here; it is registered under two names, Blank and
// EditStandIn.
struct Blank : View {};

// The dashboard as the card sees it, with the dashboard's tab layout.
struct DashStandIn : DashboardHostStandIn {
    // The card goes in at index 0, so the index of each later tab equals the number in its title.
    // Index 7 is the one the card's edit button has to select, and index 5 is where reselectCard()
    // steps aside.
    DashStandIn() {
        tabs->addTab("CustomerCardView", "card");
        for (int i = 1; i <= 12; ++i) tabs->addTab(i == 7 ? "EditStandIn" : "Blank", QString::number(i));
    }
    // The code label is filled before tab 0 is selected, because the card reads that label when it
    // activates.
    void creationComplete() override {
        code->setText(data().value("Cod").toString());
        tabs->setSelectedIndex(0);
    }
    // The cast gives null when the active view of tab 0 is not a CustomerCardView.
    CustomerCardView *card() const {
        return qobject_cast<CustomerCardView *>(tabs->navigatorAt(0)->activeView());
    }
    // Selecting another tab first makes the card activate anew.
    void reselectCard() {
        tabs->setSelectedIndex(5);
        tabs->setSelectedIndex(0);
    }
};
}  // namespace

class TstCustomerCard : public QObject {
    Q_OBJECT

    std::unique_ptr<CustomerListFixture> db;
    // Declared after db so that it is destroyed first: the views go before the database they read.
    // cleanup() keeps the same order.
    std::unique_ptr<Navigator> nav;

    // The static_cast holds because initTestCase() registers a factory under this name that makes
    // a DashStandIn. The code travels as a QVariant and becomes text in creationComplete(), so 5
    // reaches the card as "5".
    DashStandIn *openDash(const QVariant &code) {
        nav = std::make_unique<Navigator>();
        return static_cast<DashStandIn *>(nav->pushView("DashStandIn", {{"Nam", "x"}, {"Cod", code}}));
    }

private slots:
    void initTestCase() {
        ViewRegistry::add("DashStandIn", [] { return new DashStandIn; });
        ViewRegistry::add("Blank", [] { return new Blank; });
        ViewRegistry::add("EditStandIn", [] { return new Blank; });
    }
    // Runs before every data row as well as every plain test, so documents added for one case
    // cannot count in the next.
    void init() { db = std::make_unique<CustomerListFixture>(); }
    void cleanup() {
        nav.reset();
        db.reset();
    }

    // Visits and receipts are numbered across all customers: the card shows the
    // customer's own latest one, never a row that merely sits next to it in numbering.
    void ownLatestVisitAndReceipt_data() {
        QTest::addColumn<QString>("headers");  // code:type:customer:date, ...
        QTest::addColumn<QString>("visit");
        QTest::addColumn<QString>("receipt");
        // Customer 5 has visits 10 and 12 and receipts 3 and 7, so the dates of 12 and 7 are
        // expected. Visit 13 and receipt 8 have greater codes but belong to customer 6.
        QTest::newRow("interleaved with another customer")
            << "10:V:5:2024-01-10, 11:V:6:2024-02-11, 12:V:5:2024-02-12, 13:V:6:2024-03-13,"
               " 3:P:5:2024-01-03, 6:P:6:2024-01-06, 7:P:5:2024-01-07, 8:P:6:2024-01-08"
            << "2024-02-12" << "2024-01-07";
        // Visit 40 wins over 9 although 9 has the later date and was added last. As text "9" would
        // sort above "40", so the codes must be compared as numbers. Receipt 22 wins over 21 in
        // the same way.
        QTest::newRow("greatest code, not latest row")
            << "40:V:5:2024-04-04, 9:V:5:2024-05-05, 22:P:5:2024-02-22, 21:P:5:2024-03-21"
            << "2024-04-04" << "2024-02-22";
        // Only document 1 is a visit of customer 5. No receipt of that customer exists, so its
        // label has to be empty.
        QTest::newRow("other types and customers ignored")
            << "50:O:5:2024-06-01, 51:S:5:2024-06-02, 52:V:7:2024-06-03, 1:V:5:2024-01-01, 53:P:8:2024-06-04"
            << "2024-01-01" << "";
        // The document holds "5.0" while the card looks for 5, so a plain text comparison would
        // find nothing.
        QTest::newRow("customer stored as a decimal text")
            << "5:V:5.0:2024-07-07, 6:P:5.0:2024-07-08" << "2024-07-07" << "2024-07-08";
    }
    void ownLatestVisitAndReceipt() {
        QFETCH(QString, headers);
        QFETCH(QString, visit);
        QFETCH(QString, receipt);
        QVERIFY(db->addCustomer(5, "سامر"));
        // Entries are parted by commas and may start with a blank, hence the trim. Dates use
        // dashes, so splitting at the colons yields four fields.
        for (const QString &h : headers.split(',', Qt::SkipEmptyParts)) {
            const QStringList f = h.trimmed().split(':');
            QVERIFY(db->addDocument(f[0].toLongLong(), f[1], f[2], f[3]));
        }
        DashStandIn *dash = openDash(5);
        QCOMPARE(dash->card()->labelText("TxtlastVisit"), visit);
        QCOMPARE(dash->card()->labelText("TxtlastPayment"), receipt);
    }

    void masterDataDatesAndBalances() {
        QVERIFY(db->addCustomer(5, "سامر",
                                {{"ExternalCode", "AC-77"}, {"Telephone", "0791234567"},
                                 {"Email", "s@example.jo"}, {"Address", "عمان - الشميساني"},
                                 {"MAXBalance", 1500}, {"CheqBalance", 320.5}}));
        QVERIFY(db->addDocument(11, "O", "5", "2024-03-01"));
        // Order 17 is dated before order 11, yet its date is the one expected below: the greatest
        // code decides here too. Order 21 belongs to customer 6.
        QVERIFY(db->addDocument(17, "O", "5", "2024-02-01"));
        QVERIFY(db->addDocument(21, "O", "6", "2024-04-01"));
        // One customer has a row per currency; the label shows a single date, 2024-02-20.
        QVERIFY(db->run("INSERT INTO Aging (CustomerCode, LastSell, Currency) VALUES (5, '2024-01-15', 1), (5, '2024-02-20', 2)"));
        QVERIFY(db->run("INSERT INTO ExtraInfo (Code, Balance) VALUES ('5', 900)"));
        DashStandIn *dash = openDash(5);
        CustomerCardView *card = dash->card();
        QCOMPARE(card->title(), QString("Customer Card"));
        QVERIFY(card->actionBar()->isHidden());
        QVERIFY(!dash->tabs->isTabBarVisible());
        // The label names do not tell what they show: TxtEmail0 holds the address, TXtBalance the
        // MAXBalance, TxtName0 the CheqBalance and TxtActualCode the balance from ExtraInfo.
        const QList<QPair<const char *, QString>> expected = {
            {"TxtCode", "AC-77"},         {"TxtName", "سامر"},        {"TxtTelephone", "0791234567"},
            {"TxtEmail", "s@example.jo"}, {"TxtEmail0", "عمان - الشميساني"}, {"TXtBalance", "1500"},
            {"TxtName0", "320.5"},        {"TxtLastOrder", "2024-02-01"}, {"TxtlastSell", "2024-02-20"},
            {"TxtActualCode", "900"}};
        for (const auto &[label, text] : expected) QCOMPARE(card->labelText(label), text);

        // A receipt lowers the running balance; the credit limit stays.
        QVERIFY(db->run("UPDATE ExtraInfo SET Balance = 650.25"));
        dash->reselectCard();
        QCOMPARE(card->labelText("TxtActualCode"), QString("650.25"));
        QCOMPARE(card->labelText("TXtBalance"), QString("1500"));

        // Figures stored with binary noise (by SQL arithmetic, as an earlier save lowered the
        // balance) show by the money rule.
        QVERIFY(db->run("UPDATE ExtraInfo SET Balance = 555.55 - 100"));
        // 0.1 + 0.2 is stored as 0.30000000000000004 and has to appear as 0.3.
        QVERIFY(db->run("UPDATE Customers SET MAXBalance = 1234.57 - 275, CheqBalance = 0.1 + 0.2 WHERE Code = 5"));
        dash->reselectCard();
        QCOMPARE(card->labelText("TxtActualCode"), QString("455.55"));
        QCOMPARE(card->labelText("TXtBalance"), QString("959.57"));
        QCOMPARE(card->labelText("TxtName0"), QString("0.3"));

        // Rows that disappear leave their labels as they were.
        QVERIFY(db->run("DELETE FROM Header"));
        QVERIFY(db->run("DELETE FROM Aging"));
        dash->reselectCard();
        QCOMPARE(card->labelText("TxtLastOrder"), QString("2024-02-01"));
        QCOMPARE(card->labelText("TxtlastSell"), QString("2024-02-20"));
    }

    // The card is first filled for customer 5 and then pointed at code 9, which has documents but
    // no row in Customers. The code label falls back to the code itself and the master data is
    // emptied, while the visit date of customer 5 stays, although document 4 is a visit of
    // customer 9.
    void customerWithoutRow() {
        QVERIFY(db->addCustomer(5, "سامر", {{"Telephone", "0791234567"}}));
        QVERIFY(db->addDocument(3, "V", "5", "2024-01-01"));
        QVERIFY(db->addDocument(4, "V", "9", "2024-05-05"));
        DashStandIn *dash = openDash(5);
        CustomerCardView *card = dash->card();
        dash->code->setText("9");
        dash->reselectCard();
        QCOMPARE(card->labelText("TxtCode"), QString("9"));
        QCOMPARE(card->labelText("TxtName"), QString());
        QCOMPARE(card->labelText("TxtTelephone"), QString());
        QCOMPARE(card->labelText("TxtlastVisit"), QString("2024-01-01"));  // reading stopped
    }

    void editButtonOpensTheEditTab() {
        QVERIFY(db->addCustomer(5, "سامر"));
        DashStandIn *dash = openDash(5);
        dash->card()->findChild<QPushButton *>("CmdEdit")->click();
        QCOMPARE(dash->tabs->selectedIndex(), 7);
        // The edit tab's save selects the card again, which reads the customer afresh.
        QVERIFY(db->run("UPDATE Customers SET Name = 'سامر الجديد'"));
        dash->tabs->setSelectedIndex(0);
        QCOMPARE(dash->card()->labelText("TxtName"), QString("سامر الجديد"));
    }

    // Hosted by the real dashboard, the card reads its code label and tab host.
    void insideTheDashboard() {
        QVERIFY(db->addCustomer(5, "سامر", {{"ExternalCode", "AC-5"}}));
        QVERIFY(db->addDocument(3, "V", "5", "2024-01-01"));
        nav = std::make_unique<Navigator>();
        // The code is passed as a number here, and the card still has to find external code AC-5
        // and the visit through the real dashboard's label.
        View *dash = nav->pushView("CustomerDashBoardView", {{"Nam", "سامر"}, {"Cod", 5}});
        QVERIFY(dash);
        auto *tabs = dash->findChild<TabbedNavigator *>("TbDash");
        QVERIFY(tabs);
        tabs->setSelectedIndex(5);
        tabs->setSelectedIndex(0);
        auto *card = qobject_cast<CustomerCardView *>(tabs->navigatorAt(0)->activeView());
        QVERIFY(card);
        QCOMPARE(card->labelText("TxtCode"), QString("AC-5"));
        QCOMPARE(card->labelText("TxtlastVisit"), QString("2024-01-01"));
        QVERIFY(!tabs->isTabBarVisible());
        card->findChild<QPushButton *>("CmdEdit")->click();
        QCOMPARE(tabs->selectedIndex(), 7);
    }

    // Quantities summed per item against the customer's targets, per period; a half cent
    // after the division rounds up (12.18 / 12 is 1.015).
    void customerTarget_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<QStringList>("rows");  // name qty target remainder percent
        // The yearly figures are divided by 12 and then rounded: 12.18 gives 1.02 and 24.06 gives
        // 2.01. The percent comes from the unrounded figures: 12.18 / 24.06 is 50.62, whereas 1.02
        // / 2.01 would be 50.75. That is why it is the same in all three periods. Rows are
        // expected by name, not by ItemCode.
        QTest::newRow("month") << int(CustomerTargetData::Month)
                               << QStringList{"سكر 1.02 2.01 0.99 50.62", "شاي 7.5 10 2.5 75", "قهوة 2 4 2 50", "ماء 0.08 0.25 0.17 33.33"};
        QTest::newRow("quarter") << int(CustomerTargetData::Quarter)
                                 << QStringList{"سكر 3.05 6.02 2.97 50.62", "شاي 22.5 30 7.5 75", "قهوة 6 12 6 50", "ماء 0.25 0.75 0.5 33.33"};
        QTest::newRow("year") << int(CustomerTargetData::Year)
                              << QStringList{"سكر 12.18 24.06 11.88 50.62", "شاي 90 120 30 75", "قهوة 24 48 24 50", "ماء 1 3 2 33.33"};
    }
    void customerTarget() {
        QFETCH(int, period);
        QFETCH(QStringList, rows);
        QVERIFY(db->addCustomer(5, "سامر"));
        QVERIFY(db->run("INSERT INTO Item (ItemCode, ItemName) VALUES (101, 'شاي'), (102, 'قهوة'), (104, 'ماء'), (105, 'سكر')"));
        // Item 101 adds up to 90 over the two spellings of customer 5, without the 1000 of
        // customer 6. Item 103 must not be listed: it has no Item row, and its only target belongs
        // to customer 6.
        QVERIFY(db->run("INSERT INTO NewCustomerTarget (CustomerCode, ItemCode, QTY) VALUES"
                        " ('5', '101', 60), ('5.0', '101', 30), ('5', '102', 24), ('5', '103', 10),"
                        " ('5', '104', 1), ('5', '105', 12.18), ('6', '101', 1000)"));
        QVERIFY(db->run("INSERT INTO CustomerTarget (CustomerCode, TargetQTY, ItemCode) VALUES"
                        " ('5', 120, 101), ('5', 48, 102), ('5', 3, 104), ('5', 24.06, 105), ('6', 10, 103)"));
        // The view is pushed without data, so the customer has to be in Globals before pushView().
        Globals::CustomerCode = 5;
        Globals::CustomerName = "سامر";
        nav = std::make_unique<Navigator>();
        auto *view = qobject_cast<CustomerTarget *>(nav->pushView("CustomerTarget"));
        QVERIFY(view);
        QVERIFY(!view->actionBar()->isHidden());
        view->setPeriod(CustomerTargetData::Period(period));
        QStringList shown;
        for (const CustomerTargetRow &r : view->rows())
            shown << QStringList{r.ItemName, NumberText(r.Qty), NumberText(r.TargetQTY),
                                 NumberText(r.Remainder), NumberText(r.Percent)}.join(' ');
        QCOMPARE(shown, rows);
        QCOMPARE(view->findChild<QLabel *>("LblCustomerName")->text(), QString("سامر"));
    }
};

QTEST_MAIN(TstCustomerCard)
#include "tst_customercard.moc"
