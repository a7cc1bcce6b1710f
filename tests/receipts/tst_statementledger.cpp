// The local statement's ledger, the cheque rows that share its date rules, and the dates of
// server rows.
#include "StatementFixture.h"
#include "core/Text.h"
#include "receipts/ChequeRows.h"
#include "receipts/ServerDate.h"
#include "receipts/StatementLedger.h"
#include "platform/CaptionHeaderRenderer.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"
#include "receipts/PartiesGrid.h"
#include "receipts/StatementOfAccount.h"

#include <QPushButton>

#include <QtTest>

namespace {
// What the amount does depends on crdb: 1 adds it as a debit, -1 takes it off as a credit, 0 sets
// the balance to it, and another value or NULL leaves the balance alone. dat and crdb are variants
// so that a row can hold NULL.
struct Entry {
    QString code;
    double amount;
    QVariant dat;
    QVariant crdb;
};
// Code, Debit, Credit, RTotal, Dat of a shown row.
using Shown = QList<QStringList>;

QString num(double v) { return NumberText(v); }

Shown shown(const QList<WsItem> &rows) {
    Shown out;
    for (const WsItem &w : rows) out << QStringList{w.Code, num(w.Debit), num(w.Credit), num(w.RTotal), w.Dat};
    return out;
}
}  // namespace
// A test column travels in a QVariant, so its type is made known as a metatype. The macro
// specialises a Qt template and has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<Entry>)

class TstStatementLedger : public QObject {
    Q_OBJECT
private slots:
    void ledger_data() {
        QTest::addColumn<QList<Entry>>("entries");  // in stored order, account 7
        QTest::addColumn<Shown>("rows");            // the last one the total row

        const QString y = QStringLiteral("2026-01-");
        // The carried-in 500 replaces the balance of 70 instead of adding to it, so the last debit
        // gives 500 + 20 = 520. It counts as neither debit nor credit: the total row holds 100 +
        // 20 = 120 and 30.
        QTest::newRow("debit, credit, carried in, debit")
            << QList<Entry>{{"1", 100, y + "01", 1}, {"2", 30, y + "02", -1}, {"3", 500, y + "03", 0},
                            {"4", 20, y + "04", 1}}
            << Shown{{"1", "100", "0", "100", "2026-01-01"}, {"2", "0", "30", "70", "2026-01-02"},
                     {"3", "0", "0", "500", "2026-01-03"}, {"4", "20", "0", "520", "2026-01-04"},
                     {"", "120", "30", "0", ""}};
        // Both rows still appear, with 0 in debit and credit, and the balance of 50 passes through
        // them unchanged.
        QTest::newRow("another CRDB and NULL carry nothing")
            << QList<Entry>{{"1", 50, y + "01", 1}, {"2", 999, y + "02", 2}, {"3", 999, y + "03", QVariant()}}
            << Shown{{"1", "50", "0", "50", "2026-01-01"}, {"2", "0", "0", "50", "2026-01-02"},
                     {"3", "0", "0", "50", "2026-01-03"}, {"", "50", "0", "0", ""}};
        // Only the shown balance is cut to two decimals, towards zero; the running sum keeps its
        // full value. 0.005 shows as 0, then 0.005 - 1.004 = -0.999 shows as -0.99. Had the cut 0
        // been carried on, the second row would show -1.
        QTest::newRow("balance cut, not rounded")
            << QList<Entry>{{"1", 0.005, y + "01", 1}, {"2", 1.004, y + "02", -1}, {"3", 10.129, y + "03", 0}}
            << Shown{{"1", "0.005", "0", "0", "2026-01-01"}, {"2", "0", "1.004", "-0.99", "2026-01-02"},
                     {"3", "0", "0", "10.12", "2026-01-03"}, {"", "0.005", "1.004", "0", ""}};
        // In binary 10.1 + 20.2 comes out just under 30.3, and a plain cut would show 30.29.
        QTest::newRow("binary noise costs no cent")
            << QList<Entry>{{"1", 10.1, y + "01", 1}, {"2", 20.2, y + "02", 1}}
            << Shown{{"1", "10.1", "0", "10.1", "2026-01-01"}, {"2", "20.2", "0", "30.3", "2026-01-02"},
                     {"", "30.3", "0", "0", ""}};
        // Sorting goes by the stored value, not the shown text. Rows 2 and 4 have no readable day
        // and come first, in stored order; row 1 is read as 1 January 1900 and follows them,
        // although its date is shown blank. Row 4 is blank because its first ten characters are
        // 01/01/1900.
        QTest::newRow("blank and cut dates")
            << QList<Entry>{{"1", 1, "01/01/1900 10:00", 1}, {"2", 1, QVariant(), 1},
                            {"3", 1, "2026-01-05 13:45:00", 1}, {"4", 1, "01/01/19000", 1}}
            << Shown{{"2", "1", "0", "1", ""}, {"4", "1", "0", "2", ""}, {"1", "1", "0", "3", ""},
                     {"3", "1", "0", "4", "2026-01-05"}, {"", "4", "0", "0", ""}};
        // Sorted as text, 02/02/2026 would come before 15/01/2026. By date the carried-in 100
        // comes first, so the balances run 100, 90, 95.
        QTest::newRow("day-first dates in date order")
            << QList<Entry>{{"c", 5, "15/03/2026", 1}, {"a", 100, "15/01/2026", 0}, {"b", 10, "02/02/2026", -1}}
            << Shown{{"a", "0", "0", "100", "15/01/2026"}, {"b", "0", "10", "90", "02/02/2026"},
                     {"c", "5", "0", "95", "15/03/2026"}, {"", "5", "10", "0", ""}};
        // same1 and same2 fall on 10 January in two notations, so their stored order decides.
        QTest::newRow("year-first and day-first mixed, ties in stored order")
            << QList<Entry>{{"late", 1, "2026-02-01", 1}, {"same1", 1, "10/01/2026", 1},
                            {"same2", 1, "2026-01-10 08:00", 1}, {"early", 100, "2025/12/31", 0}}
            << Shown{{"early", "0", "0", "100", "2025/12/31"}, {"same1", "1", "0", "101", "10/01/2026"},
                     {"same2", "1", "0", "102", "2026-01-10"}, {"late", "1", "0", "103", "2026-02-01"},
                     {"", "3", "0", "0", ""}};
        // Text that is no date sorts with NULL, ahead of the dated row, but is still shown as
        // stored. The 50 it carries in is therefore the base for the rows after it.
        QTest::newRow("unreadable dates first")
            << QList<Entry>{{"dated", 1, "2026-01-01", 1}, {"none", 50, "غير معروف", 0}, {"null", 1, QVariant(), 1}}
            << Shown{{"none", "0", "0", "50", "غير معروف"}, {"null", "1", "0", "51", ""},
                     {"dated", "1", "0", "52", "2026-01-01"}, {"", "2", "0", "0", ""}};
    }

    void ledger() {
        QFETCH(QList<Entry>, entries);
        QFETCH(Shown, rows);
        StatementFixture f;
        for (const Entry &e : entries) QVERIFY(f.ledger(QStringLiteral("7"), e.code, e.amount, e.dat, e.crdb));
        // Another customer's rows, one under a code that differs only as "7.0", stay out.
        QVERIFY(f.ledger(QStringLiteral("8"), "x", 1000, "2026-01-01", 1));
        QVERIFY(f.ledger(QStringLiteral("7.0"), "y", 1000, "2026-01-01", 1));
        const auto got = StatementLedger::load(f.db(), 7);
        QVERIFY(got);
        QCOMPARE(shown(*got), rows);
        QCOMPARE(got->last().Type, QStringLiteral("المجموع"));
    }

    // A customer with no rows gets an empty list, without a total row of zeros. The result itself
    // is still there, which sets it apart from a failed read.
    void ledgerWithoutRowsHasNoTotal() {
        StatementFixture f;
        QVERIFY(f.ledger(QStringLiteral("8"), "x", 1, "2026-01-01", 1));
        const auto got = StatementLedger::load(f.db(), 7);
        QVERIFY(got);
        QVERIFY(got->isEmpty());
    }

    // With the tables gone the queries fail, and both loaders report that by a result that tests
    // false, not by an empty list.
    void failedReadIsNoRows() {
        StatementFixture f;
        QVERIFY(f.run("DROP TABLE CTransactions"));
        QVERIFY(f.run("DROP TABLE ChequeTrans"));
        QVERIFY(!StatementLedger::load(f.db(), 7));
        QVERIFY(!ChequeRows::load(f.db(), 7));
    }

    void screenShowsLedgerAndKeepsItOnAFailedRead() {
        StatementFixture f;
        QVERIFY(f.ledger(QStringLiteral("7"), "1001", 100, "2026-01-01 10:00", 1));
        QVERIFY(f.ledger(QStringLiteral("7"), "R-5", 30.5, "02/01/2026", -1));
        ViewRegistry::add<StatementOfAccount>("StatementOfAccount");
        Navigator nav;
        nav.pushView(new View);
        auto *screen = qobject_cast<StatementOfAccount *>(
            nav.pushView("StatementOfAccount", {{"Nam", "بقالة الأمل"}, {"Cod", 7}, {"ExternalCode", "AC-7"}}));
        QVERIFY(screen);
        QCOMPARE(screen->partiesGrid->header()->captions().size(), 6);
        // The grid has its own column order: date, code, type, debit, credit, balance. The time is
        // cut off the first date, and 100 - 30.5 gives 69.5.
        const QList<QStringList> rows = {{"2026-01-01", "1001", "فاتورة", "100", "0", "100"},
                                         {"02/01/2026", "R-5", "فاتورة", "0", "30.5", "69.5"},
                                         {"", "", "المجموع", "100", "30.5", "0"}};
        QCOMPARE(screen->partiesGrid->rows()->rows(), rows);
        QVERIFY(f.run("DROP TABLE CTransactions"));
        // The failed read must not empty the grid: the rows from the first load stay as they were.
        screen->GetData();
        QCOMPARE(screen->partiesGrid->rows()->rows(), rows);
        screen->findChild<QPushButton *>("CmdBack")->click();
        QCOMPARE(nav.length(), 1);
    }

    void cheques() {
        StatementFixture f;
        QVERIFY(f.cheque("7", "300", "2026/03/01", "2026-02-10", 300));
        QVERIFY(f.cheque("7", "100", "01/01/1900 00:00:00", "05/01/2026 09:30", 100.5));
        QVERIFY(f.cheque("8", "999", "2026/01/01", "2026-01-01", 999));
        QVERIFY(f.cheque("7", "000", QVariant(), "01/01/1900", 1));
        QVERIFY(f.cheque("7", "200", "2026/04/15 00:00", QVariant(), 200));
        const auto got = ChequeRows::load(f.db(), 7);
        QVERIFY(got);
        QList<QStringList> rows;
        for (const WsItem &w : *got)
            rows << QStringList{QString::number(w.Psts), w.CheqNo, num(w.Amount), w.DueDate, w.dat, w.BankCode,
                                w.BankAccount, w.bankBranch};
        // Psts is the position after sorting by dat, counted from 1 over this customer's rows:
        // NULL first, then 1900, then January and February 2026. DueDate does not decide the
        // order; it loses its time, and NULL and 01/01/1900 are shown blank.
        const QList<QStringList> expected = {
            {"1", "200", "200", "2026/04/15", "", "12", "3344", "رام الله"},
            {"2", "000", "1", "", "", "12", "3344", "رام الله"},
            {"3", "100", "100.5", "", "05/01/2026", "12", "3344", "رام الله"},
            {"4", "300", "300", "2026/03/01", "2026-02-10", "12", "3344", "رام الله"}};
        QCOMPARE(rows, expected);
        QCOMPARE(ChequeRows::load(f.db(), 9)->size(), 0);
    }

    void day_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QDate>("day");  // invalid: none
        QTest::newRow("year-first") << QVariant("2026-01-15") << QDate(2026, 1, 15);
        QTest::newRow("year-first with time") << QVariant("2026-01-15T10:00:00") << QDate(2026, 1, 15);
        QTest::newRow("year-first slashes") << QVariant("2026/1/5") << QDate(2026, 1, 5);
        QTest::newRow("day-first") << QVariant("15/01/2026") << QDate(2026, 1, 15);
        QTest::newRow("day-first with time") << QVariant("5/1/2026 10:00 AM") << QDate(2026, 1, 5);
        QTest::newRow("no day") << QVariant("31/02/2026") << QDate();
        // The first ten characters would make 15 January; the digit after them makes the value
        // unreadable instead of being cut off.
        QTest::newRow("digits run on") << QVariant("2026-01-150") << QDate();
        QTest::newRow("text") << QVariant("اليوم") << QDate();
        QTest::newRow("NULL") << QVariant() << QDate();
    }
    void day() {
        QFETCH(QVariant, stored);
        QFETCH(QDate, day);
        QCOMPARE(ServerDate::day(stored).value_or(QDate()), day);
    }
};

QTEST_MAIN(TstStatementLedger)
#include "tst_statementledger.moc"
