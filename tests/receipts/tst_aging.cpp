// Aging over 30-day and 14-day buckets, per customer and for every customer, and the cheques
// tab, through the dashboard and the home menu that open them.
#include "../customers/DashboardHarness.h"
#include "core/Connection.h"
#include "core/Text.h"
#include "receipts/Agein.h"
#include "receipts/AgingNew.h"
#include "receipts/AgingRows.h"
#include "receipts/AllAging.h"
#include "receipts/ChequeTrans.h"
#include "receipts/NewALLAging.h"
#include "receipts/PartiesGrid.h"
#include "customers/DashTiles.h"
#include "platform/ActionBar.h"
#include "platform/CaptionHeaderRenderer.h"

#include <QPushButton>
#include <QtTest>

using Table = AgingRows::Table;
using Texts = QList<QStringList>;
// QTest::addColumn and QFETCH carry column values as QVariants, so the enum has to be a registered
// metatype. The macro must stand at global scope, before the first use of Table as a column type.
Q_DECLARE_METATYPE(AgingRows::Table)

namespace {
// The name goes straight into SQL text, because a table name cannot be bound as a parameter. Any
// value other than Aging gives Aging2.
QString tableName(Table t) { return t == Table::Aging ? "Aging" : "Aging2"; }

// CustomerCode, LastPayment, LastSell, Currency, Balance, then the buckets.
bool agingRow(CustomerFixture &db, Table t, const QVariantList &values) {
    // A short list is filled up with NULLs: {8, "x", "x", 1, 1, 1} has six values, so it gets
    // three NULLs for Aging and four for Aging2. A list that is too long is not cut.
    QVariantList all = values;
    // The INSERT below names no columns, so the number of values must equal the table's width:
    // five leading columns plus four buckets, or five plus five.
    const int width = t == Table::Aging ? 9 : 10;
    while (all.size() < width) all << QVariant();
    QStringList marks;
    Sql::Params p;
    // Each marker is both written into the statement and used as the key of its value, so text and
    // parameters cannot drift apart. Nine values give VALUES (:V0,...,:V8).
    for (int i = 0; i < all.size(); ++i) {
        marks << QString(":V%1").arg(i);
        p.insert(marks.last(), all.at(i));
    }
    return db.run(QString("INSERT INTO %1 VALUES (%2)").arg(tableName(t), marks.join(',')), p);
}

// Reads the texts the model holds, not what its display role returns. A negative balance therefore
// compares here as plain "-999.25", while data() gives it as a left-to-right run.
Texts gridTexts(const PartiesGrid *grid) { return grid->rows()->rows(); }

// Our screens, put back over the stand-ins the dashboard harness registers.
void registerOurs() {
    ViewRegistry::add<Agein>("Agein");
    ViewRegistry::add<AgingNew>("AgingNew");
    ViewRegistry::add<ChequeTrans>("ChequeTrans");
    ViewRegistry::add<AllAging>("AllAging");
    ViewRegistry::add<NewALLAging>("NewALLAging");
}

// Gives null both when the tab has no navigator and when its active view is of another type, so
// callers must check the result before using it.
template <class T> T *tabAt(CustomerDashBoardView *dash, int index) {
    Navigator *nav = dash->TbDash->navigatorAt(index);
    return nav ? qobject_cast<T *>(nav->activeView()) : nullptr;
}
}  // namespace

// The first two tests call the AgingRows queries directly on a database fixture. The others go
// through DashboardHarness, open a screen by tile or by name and compare the texts of its grid.
// Each test builds its own fixture and may drop tables in it.
class TstAging : public QObject {
    Q_OBJECT
private slots:
    void customerRows_data() {
        QTest::addColumn<Table>("table");
        QTest::newRow("Aging") << Table::Aging;
        QTest::newRow("Aging2") << Table::Aging2;
    }
    void customerRows() {
        QFETCH(Table, table);
        CustomerFixture db;
        // These nine values fill an Aging row exactly; in Aging2 the last bucket is left NULL.
        QVERIFY(agingRow(db, table, {7, "2026-01-02", "2026-01-20", 1, 1200.5, 100, 200, 300, 600.5}));
        // Belongs to customer 8 and must not appear in the result for customer 7.
        QVERIFY(agingRow(db, table, {8, "x", "x", 1, 1, 1}));
        QVERIFY(agingRow(db, table, {7, "2025-12-01", QVariant(), 2, 50, 50}));
        const auto grid = AgingRows::customer(db.db(), table, 7);
        QVERIFY(grid);
        QStringList columns = {"CustomerCode", "LastPayment", "LastSell", "Currency", "Balance"};
        // The bucket names are taken from the code under test, so this checks their place after
        // the five leading columns, not their spelling.
        columns << AgingRows::buckets(table);
        QCOMPARE(grid->fields, columns);
        QCOMPARE(grid->rows.size(), 2);
        // Compared as a set, because this test does not fix the order of one customer's
        // currencies.
        QSet<int> currencies;
        for (const QVariantList &r : grid->rows) currencies << r.at(3).toInt();
        QCOMPARE(currencies, (QSet<int>{1, 2}));
        // A customer without rows gives a result that is present but empty. The null result
        // checked after the DROP means that the table could not be read; callers have to keep the
        // two apart.
        QVERIFY(AgingRows::customer(db.db(), table, 9)->rows.isEmpty());
        QVERIFY(db.run("DROP TABLE " + tableName(table)));
        QVERIFY(!AgingRows::customer(db.db(), table, 7));
    }

    void allCustomers_data() { customerRows_data(); }
    void allCustomers() {
        QFETCH(Table, table);
        CustomerFixture db;
        // The customer record has balance 999.25 while the aging rows below carry 1.5, so the
        // expected texts show that the balance is taken from the customer.
        QVERIFY(db.addCustomer(7, "بقالة الأمل", {{"ExternalCode", "AC-7"}, {"Balance", 999.25}}));
        QVERIFY(db.addCustomer(8, "مخبز السلام", {{"ExternalCode", "AC-8"}, {"Balance", -15}}));
        const int last = table == Table::Aging ? 8 : 9;  // the oldest bucket's position
        const auto row = [&](int code, int currency, const QVariant &oldest) {
            // Five leading values, zeros up to the oldest bucket, then that bucket. For Aging the
            // zeros fill positions 5 to 7 and the oldest is 8; for Aging2 they fill 5 to 8 and the
            // oldest is 9.
            QVariantList v = {code, "2026-01-02", "2026-01-03", currency, 1.5};
            while (v.size() < last) v << 0;
            v << oldest;
            return agingRow(db, table, v);
        };
        QVERIFY(row(7, 1, 10));
        QVERIFY(row(8, 1, QVariant()));
        QVERIFY(row(7, 2, 500));
        // With 10000 in the oldest bucket this row would come first if it were not dropped for
        // want of a customer.
        QVERIFY(row(55, 1, 10000));  // no such customer
        QVERIFY(row(8, 2, 0));
        const auto grid = AgingRows::allCustomers(db.db(), table);
        QVERIFY(grid);
        QStringList columns = {"ExternalCode", "Name", "CustomerCode", "LastPayment", "LastSell", "Currency",
                               "Balance"};
        columns << AgingRows::buckets(table);
        QCOMPARE(grid->fields, columns);
        Texts got;
        for (const QVariantList &r : grid->rows)
            got << QStringList{r.at(0).toString(), r.at(5).toString(), r.at(6).toString(), r.last().toString()};
        // Rows come back with the largest oldest bucket first: 500, 10, 0, then the NULL. They
        // were inserted as 10, NULL, 500, 0, so insertion order cannot pass for it.
        QCOMPARE(got, (Texts{{"AC-7", "2", "999.25", "500"}, {"AC-7", "1", "999.25", "10"}, {"AC-8", "2", "-15", "0"},
                             {"AC-8", "1", "-15", ""}}));
        // A NULL turns into "" in the texts above, just as an empty string would, so the value
        // itself is checked too.
        QVERIFY(grid->rows.last().last().isNull());
    }

    // The Aging2 setting picks the screen: 0 and NULL both open Agein, 1 opens AgingNew. Of the
    // table's columns, CustomerCode and LastSell are not shown, which leaves three plus four
    // buckets (7) or three plus five (8). NULL buckets show as empty cells.
    void dashboardAgingTileByAging2_data() {
        QTest::addColumn<QVariant>("aging2");
        QTest::addColumn<QString>("view");
        QTest::addColumn<Texts>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("0: Agein") << QVariant(0) << "Agein"
                                  << Texts{{"2026-01-02", "1", "1200.5", "100", "200", "300", "600.5"},
                                           {"2025-12-01", "2", "50", "50", "", "", ""}}
                                  << 7;
        QTest::newRow("NULL: Agein") << QVariant() << "Agein"
                                     << Texts{{"2026-01-02", "1", "1200.5", "100", "200", "300", "600.5"},
                                              {"2025-12-01", "2", "50", "50", "", "", ""}}
                                     << 7;
        QTest::newRow("1: AgingNew") << QVariant(1) << "AgingNew"
                                     << Texts{{"2026-01-02", "1", "1200.5", "100", "200", "300", "400", "200.5"},
                                              {"2025-12-01", "2", "50", "50", "", "", "", ""}}
                                     << 8;
    }
    void dashboardAgingTileByAging2() {
        QFETCH(QVariant, aging2);
        QFETCH(QString, view);
        QFETCH(Texts, rows);
        QFETCH(int, columns);
        DashboardHarness h;
        registerOurs();
        QVERIFY(h.db.addCustomer(7, "بقالة الأمل"));
        QVERIFY(h.db.run("INSERT INTO Settings (Aging2) VALUES (:A)", {{":A", aging2}}));
        // Both tables are filled in every case and differ in the late buckets, 600.5 against 400
        // and 200.5, so a screen reading the wrong table shows the wrong cells.
        QVERIFY(agingRow(h.db, Table::Aging, {7, "2026-01-02", "2026-01-20", 1, 1200.5, 100, 200, 300, 600.5}));
        QVERIFY(agingRow(h.db, Table::Aging, {7, "2025-12-01", QVariant(), 2, 50, 50}));
        QVERIFY(agingRow(h.db, Table::Aging, {8, "x", "x", 9, 9, 9}));
        QVERIFY(agingRow(h.db, Table::Aging2, {7, "2026-01-02", "2026-01-20", 1, 1200.5, 100, 200, 300, 400, 200.5}));
        QVERIFY(agingRow(h.db, Table::Aging2, {7, "2025-12-01", QVariant(), 2, 50, 50}));
        QVERIFY(agingRow(h.db, Table::Aging2, {8, "x", "x", 9, 9, 9}));
        h.open(7, "بقالة الأمل");

        h.dash->Execute(DashAction::Aging);
        QCOMPARE(h.dash->TbDash->selectedIndex(), int(CustomerDashBoardView::AgingTab));
        // Both screens are reached through AgingView, so the checks below serve either; viewName()
        // tells which one was opened.
        auto *tab = tabAt<AgingView>(h.dash, CustomerDashBoardView::AgingTab);
        QVERIFY(tab);
        QCOMPARE(tab->viewName(), view);
        QVERIFY(tab->actionBar()->isHidden());
        QCOMPARE(tab->partiesGrid->header()->captions().size(), columns);
        QCOMPARE(gridTexts(tab->partiesGrid), rows);

        // Each bringing to the front reads anew; a failed read keeps the rows on show.
        QVERIFY(h.db.run("DELETE FROM " + tableName(tab->table()) + " WHERE Currency = 2"));
        h.dash->Execute(DashAction::Aging);
        QCOMPARE(gridTexts(tab->partiesGrid), rows.mid(0, 1));
        QVERIFY(h.db.run("DROP TABLE " + tableName(tab->table())));
        // The table is gone, so this read fails; the one remaining row must still be on show.
        h.dash->Execute(DashAction::Aging);
        QCOMPARE(gridTexts(tab->partiesGrid), rows.mid(0, 1));
    }

    // The first cell is a running number and the other seven come from the table, filtered by
    // checkSource.
    void dashboardChequesTile() {
        DashboardHarness h;
        registerOurs();
        QVERIFY(h.db.addCustomer(7, "بقالة الأمل"));
        // BankCode, BankAccount, bankBranch, CheqNo, DueDate, dat, Amount, name, checkSource
        QVERIFY(h.db.run("INSERT INTO ChequeTrans VALUES ('10', '55', 'نابلس', '2', '2026/02/01', '2026-01-20', 250, 'س', '7'),"
                         "('10', '55', 'نابلس', '1', '01/01/1900', '05/01/2026', 100.25, 'س', '7'),"
                         "('11', '66', 'جنين', '9', '2026/02/01', '2026-01-01', 5, 'س', '8')"));
        h.open(7, "بقالة الأمل");
        h.dash->Execute(DashAction::Cheques);
        QCOMPARE(h.dash->TbDash->selectedIndex(), int(CustomerDashBoardView::ChequesTab));
        auto *tab = tabAt<ChequeTrans>(h.dash, CustomerDashBoardView::ChequesTab);
        QVERIFY(tab);
        QVERIFY(tab->actionBar()->isHidden());
        QCOMPARE(tab->partiesGrid->header()->captions().size(), 8);
        // Cheque 1 was inserted second yet comes first. Its due date 01/01/1900 is shown as an
        // empty cell, while dat is shown as stored in either format. The row with checkSource 8 is
        // left out.
        const Texts rows = {{"1", "10", "55", "نابلس", "1", "100.25", "", "05/01/2026"},
                            {"2", "10", "55", "نابلس", "2", "250", "2026/02/01", "2026-01-20"}};
        QCOMPARE(gridTexts(tab->partiesGrid), rows);
        // Numbering starts again from 1 at every activation.
        QVERIFY(h.db.run("DELETE FROM ChequeTrans WHERE CheqNo = '1'"));
        h.dash->Execute(DashAction::Cheques);
        QCOMPARE(gridTexts(tab->partiesGrid), (Texts{{"1", "10", "55", "نابلس", "2", "250", "2026/02/01", "2026-01-20"}}));
        QVERIFY(h.db.run("DROP TABLE ChequeTrans"));
        h.dash->Execute(DashAction::Cheques);
        // After the failed read the single row stays, as on the aging tab.
        QCOMPARE(gridTexts(tab->partiesGrid).size(), 1);
    }

    // Nine columns are the external code, name, last payment, currency, balance and four buckets;
    // the second screen has one bucket more.
    void allCustomerScreens_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("AllAging") << "AllAging" << 9
                                  << QStringList{"AC-7", "بقالة الأمل", "2026-01-02", "1", "-999.25", "1", "2", "3", "4"};
        QTest::newRow("NewALLAging") << "NewALLAging" << 10
                                     << QStringList{"AC-7", "بقالة الأمل", "2026-01-02", "1", "-999.25", "1", "2", "3",
                                                    "4", "5"};
    }
    void allCustomerScreens() {
        QFETCH(QString, screen);
        QFETCH(int, columns);
        QFETCH(QStringList, first);
        DashboardHarness h;
        registerOurs();
        QVERIFY(h.db.addCustomer(7, "بقالة الأمل", {{"ExternalCode", "AC-7"}, {"Balance", -999.25}}));
        // The aging rows hold balances 10 and 15, so the expected -999.25 can only come from the
        // customer record.
        QVERIFY(agingRow(h.db, Table::Aging, {7, "2026-01-02", "2026-01-03", 1, 10, 1, 2, 3, 4}));
        QVERIFY(agingRow(h.db, Table::Aging2, {7, "2026-01-02", "2026-01-03", 1, 15, 1, 2, 3, 4, 5}));
        auto *view = qobject_cast<AgingView *>(h.nav.pushView(screen));
        QVERIFY(view);
        QCOMPARE(view->partiesGrid->header()->captions().size(), columns);
        QCOMPARE(gridTexts(view->partiesGrid), (Texts{first}));
        // A signed amount is shown as one left-to-right run; words as they are.
        const QAbstractItemModel *model = view->partiesGrid->model();
        QCOMPARE(model->index(0, 4).data().toString(), LeftToRightRun("-999.25"));
        QCOMPARE(model->index(0, 1).data().toString(), QString("بقالة الأمل"));
        // Opened by itself the screen keeps its action bar, which is hidden when the same kind of
        // view sits in a dashboard tab.
        QVERIFY(!view->actionBar()->isHidden());
        QVERIFY(view->title().isEmpty());
        auto *home = view->findChild<QPushButton *>("CmdHome");
        QVERIFY(home);
        home->click();
        // The home button leaves nothing above Home on the stack.
        QCOMPARE(h.nav.names(), QStringList{"Home"});
    }
};

QTEST_MAIN(TstAging)
#include "tst_aging.moc"
