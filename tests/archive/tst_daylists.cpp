// The archive's day lists: which documents each lists on a day, with which name and total,
// the approved orders' listing, and the day arrows.
#include "ArchiveFixture.h"
#include "archive/DayListModel.h"
#include "archive/DayListView.h"
#include "archive/DayLists.h"

#include <QDateEdit>
#include <QTableView>

using K = DayLists::Kind;
// Lets the kind be stored in a QVariant, which addColumn and QFETCH need for a test data column.
// The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(DayLists::Kind)

namespace {

// The test line of every document: QTY 2, Price 5, second units 1, Equivalance 12, Discount 10.
void standardLine(ArchiveFixture &db, qint64 code, const QString &type) { QVERIFY(db.line(code, type, 101, 2, 5, 1, 12, 10)); }

// Writes each row as "code name total", with "-" for a null total so that it differs from a total
// of 0. Without keepOrder the entries are sorted as text, which hides the order read; pass true
// where that order is part of the expectation.
QString listed(const QList<DayListRow> &rows, bool keepOrder) {
    QStringList out;
    for (const DayListRow &r : rows)
        out << QStringLiteral("%1 %2 %3").arg(DayListModel::numberText(r.Code), r.Name,
                                              r.Total.isNull() ? QStringLiteral("-") : DayListModel::numberText(r.Total));
    if (!keepOrder) out.sort();
    return out.join(", ");
}

}  // namespace

class TstDayLists : public QObject {
    Q_OBJECT
private slots:
    // The standard line nets (2 + 1 x 12) x 5 = 70, less 10 % = 63. Returns count only the base
    // units without the discount, 2 x 5 = 10. Receipts add up their own type's amounts, 40 + 2.5 =
    // 42.5, and leave out the 99 stored under type O.
    void lists_data() {
        QTest::addColumn<K>("kind");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("expected");  // "code name total", sorted unless approved
        QTest::newRow("orders: net amount, stored name, no lines empty, NULL column left out")
            << K::Orders << false << "1 الاسم المخزن 63, 2 الاسم المخزن -, 5 الاسم المخزن 63";
        QTest::newRow("sales invoices") << K::Invoices << false << "1 الاسم المخزن 63";
        QTest::newRow("returns: base units only, current name") << K::Returns << false << "1 الاسم الحالي 10, 2 الاسم الحالي -";
        QTest::newRow("receipts: amounts, current name, none is 0") << K::Receipts << false
                                                                    << "1 الاسم الحالي 42.5, 2 الاسم الحالي 0";
        QTest::newRow("visits: no total") << K::Visits << false << "1 الاسم المخزن -";
        QTest::newRow("approved: sent ones of any day, newest first")
            << K::Approved << false << "3 الاسم المخزن 63, 1 الاسم المخزن 63";
        QTest::newRow("approved after the button: all of them, newest first")
            << K::Approved << true << "4 الاسم المخزن -, 3 الاسم المخزن 63, 1 الاسم المخزن 63, 2 الاسم المخزن -";
    }
    // Every data row builds the same database and reads one kind from it, so each list is also
    // tested against the documents of all the other kinds.
    void lists() {
        QFETCH(K, kind);
        QFETCH(bool, all);
        QFETCH(QString, expected);
        ArchiveFixture db;
        const QString day = ArchiveFixture::Day;
        // One document of each type, all with code 1: a list that joined by code alone would pick
        // up the lines or amounts of another type.
        for (const char *t : {"O", "S", "X", "L", "V", "P"}) QVERIFY(db.header(1, t));
        for (const char *t : {"O", "S", "X", "L"}) standardLine(db, 1, t);
        // Runs while order 1 is the only approved one, so the statuses given to 2, 3 and 4 further
        // down are not overwritten.
        QVERIFY(db.run("UPDATE Header SET Status = 1 WHERE Type = 'L'"));
        QVERIFY(db.run("INSERT INTO TblTransactions (Code, Type, Amount) VALUES (1, 'P', 40), (1, 'P', 2.5), (1, 'O', 99)"));
        // Without lines: empty totals, a receipt's 0.
        for (const char *t : {"O", "X", "P"}) QVERIFY(db.header(2, t));
        // Approved orders of other days: 3 sent (newer), 2 not sent (older), 4 received (newest).
        QVERIFY(db.header(2, "L", "7", "2026-01-10", 0));
        QVERIFY(db.header(3, "L", "7", "2026-04-01", 1));
        standardLine(db, 3, "L");
        // The NULL discount makes this line's net NULL. The sum skips it, and order 3 keeps the 63
        // of its standard line.
        QVERIFY(db.line(3, "L", 102, 1, 5, 0, 0, QVariant()));
        QVERIFY(db.header(4, "L", "7", "2026-05-01", 5));
        // A date stored in another form is on no day; a missing customer lists nowhere.
        QVERIFY(db.header(3, "O", "7", "05/03/2026"));
        standardLine(db, 3, "O");
        // Customer 99 is the missing one. The order has a day and a line that would otherwise list
        // it, so only the customer can keep it out.
        QVERIFY(db.header(4, "O", "99", day));
        standardLine(db, 4, "O");
        for (const char *t : {"S", "X", "P", "V"}) QVERIFY(db.header(9, t, "99", day));
        // A line with a NULL column adds nothing.
        QVERIFY(db.header(5, "O"));
        standardLine(db, 5, "O");
        QVERIFY(db.line(5, "O", 102, 1, 5, 0, 0, QVariant()));
        // Another day's order and an order of the same code in another type's list stay out.
        QVERIFY(db.header(6, "O", "7", "2026-03-06"));

        QList<DayListRow> rows;
        QVERIFY(DayLists::read(db.db(), kind, QDate(2026, 3, 5), &rows, all));
        QCOMPARE(listed(rows, kind == K::Approved), expected);
        // Approved orders are listed from several days, so only the other kinds are held to the
        // requested day.
        for (const DayListRow &r : rows)
            if (kind != K::Approved) QCOMPARE(r.Dat, day);
        // A file without the approved list's own indexes lists the same.
        if (kind == K::Approved) {
            QVERIFY(db.run("DROP INDEX ix_Header_approved_list"));
            QVERIFY(db.run("DROP INDEX ix_StockTransactions_approved_net"));
            // Reads into the list that is already filled. The same expected text holds only if
            // read replaces the old rows and does not append to them.
            QVERIFY(DayLists::read(db.db(), kind, QDate(2026, 3, 5), &rows, all));
            QCOMPARE(listed(rows, true), expected);
        }
    }

    // Amounts with binary noise, stored out of their order in the index: the approved list's
    // totals are the figures the plain sum over the lines gives.
    void approvedTotalsAreThePlainSums() {
        // Adding doubles in another order can change the last digits. The nets of order 1 are
        // about 0.2775, 253.873, 5.02251 and 1.3475, mixed in size so that a sum taken in index
        // order could drift from the one taken in line order.
        ArchiveFixture db;
        QVERIFY(db.header(1, "L", "7", "2026-04-01", 1));
        QVERIFY(db.header(2, "L", "7", "2026-04-02", 1));
        QVERIFY(db.line(1, "L", 101, 3, 0.1, 0, 12, 7.5));
        QVERIFY(db.line(1, "L", 102, 0.7, 19.99, 2, 6, 0));
        QVERIFY(db.line(1, "L", 103, 1.1, 0.3, 1, 24, 33.3));
        QVERIFY(db.line(1, "L", 104, 0.7, 2.2, 0, 1, 12.5));
        QVERIFY(db.line(2, "L", 101, 1, 1.15, 0, 1, 2.5));
        QVERIFY(db.line(2, "O", 101, 5, 5, 0, 1, 0));  // another type's line of the same code
        QList<DayListRow> fast;
        // An invalid date is enough here, since the approved list does not filter by day.
        QVERIFY(DayLists::read(db.db(), K::Approved, QDate(), &fast));
        // Without this index the second read has to total from the lines themselves, which gives
        // the figures to compare with.
        QVERIFY(db.run("DROP INDEX ix_StockTransactions_approved_net"));
        QList<DayListRow> plain;
        QVERIFY(DayLists::read(db.db(), K::Approved, QDate(), &plain));
        QCOMPARE(fast.size(), 2);
        QCOMPARE(plain.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(fast.at(i).Code, plain.at(i).Code);
            // Compared with == on purpose: QCOMPARE treats nearly equal doubles as equal and would
            // hide the very difference looked for. The message prints 17 digits, enough to tell
            // any two doubles apart.
            QVERIFY2(fast.at(i).Total.toDouble() == plain.at(i).Total.toDouble(),
                     qPrintable(QStringLiteral("%1: %2 against %3").arg(fast.at(i).Code.toString())
                                    .arg(fast.at(i).Total.toDouble(), 0, 'g', 17).arg(plain.at(i).Total.toDouble(), 0, 'g', 17)));
        }
    }

    void failedRead() {
        ArchiveFixture db;
        // A row is put in beforehand so that the test can see whether a failing read touches the
        // caller's list.
        QList<DayListRow> rows{DayListRow{1, "كان", "2026-03-05", 1.0, ""}};
        QVERIFY(db.run("ALTER TABLE Customers RENAME TO Kept"));
        // Renaming Customers breaks the query. The read must return false and leave the earlier
        // row in place, so a screen can keep what it showed.
        QVERIFY(!DayLists::read(db.db(), K::Orders, QDate(2026, 3, 5), &rows));
        QCOMPARE(rows.size(), 1);
    }

    // Steps across the ends of months and years: 2026 has no 29 February, 2028 has one.
    void arrows_data() {
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<int>("step");
        QTest::addColumn<QDate>("shown");
        QTest::newRow("31 January, next") << QDate(2026, 1, 31) << 1 << QDate(2026, 2, 1);
        QTest::newRow("1 March, previous") << QDate(2026, 3, 1) << -1 << QDate(2026, 2, 28);
        QTest::newRow("1 March of a leap year, previous") << QDate(2028, 3, 1) << -1 << QDate(2028, 2, 29);
        QTest::newRow("31 December, next") << QDate(2026, 12, 31) << 1 << QDate(2027, 1, 1);
        QTest::newRow("1 January, previous") << QDate(2027, 1, 1) << -1 << QDate(2026, 12, 31);
    }
    // Order 1 lies on the picked day and order 2 on the day stepped to, so the code listed tells
    // which day was loaded.
    void arrows() {
        QFETCH(QDate, picked);
        QFETCH(int, step);
        QFETCH(QDate, shown);
        ArchiveFixture db;
        QVERIFY(db.header(1, "O", "7", DateText(picked)));
        QVERIFY(db.header(2, "O", "7", DateText(shown)));
        ArchiveScreens screens;
        AllOrders *archive = screens.open();
        auto *list = ArchiveScreens::active<DayListView>(archive);
        QVERIFY(list);
        // Turned by hand the picker does not reload; the arrow steps from the picked day.
        list->TxtDate->setDate(picked);
        QVERIFY(list->rows().isEmpty());
        list->findChild<QPushButton *>(step > 0 ? "CmdNextDay" : "CmdPreviousDay")->click();
        QCOMPARE(list->TxtDate->date(), shown);
        QCOMPARE(listed(list->rows(), false), QString("2 الاسم المخزن -"));
        // Activation loads the picked day.
        list->TxtDate->setDate(picked);
        // Leaving for another tab and coming back activates the list again, this time with the
        // date set by hand.
        archive->tabButtons().at(1)->click();
        archive->tabButtons().at(0)->click();
        QCOMPARE(listed(list->rows(), false), QString("1 الاسم المخزن -"));
    }

    // The arrows move the date but never filter this list by day. They do end the "all" listing:
    // after the button shows 2 and 1, a step returns to the sent order 1 alone.
    void approvedArrowsKeepTheListing() {
        ArchiveFixture db;
        QVERIFY(db.header(1, "L", "7", "2026-01-01", 1));
        QVERIFY(db.header(2, "L", "7", "2026-01-02", 0));
        ArchiveScreens screens;
        AllOrders *archive = screens.open();
        archive->tabButtons().at(4)->click();
        auto *list = ArchiveScreens::active<DayListView>(archive);
        QVERIFY(list);
        // Guards the tab index used above: if the tabs were rearranged, the test would stop here
        // and not go on with another list.
        QCOMPARE(list->member().view, QString("ApprovedOrderView"));
        QCOMPARE(listed(list->rows(), true), QString("1 الاسم المخزن -"));
        list->findChild<QPushButton *>("CmdAllApproved")->click();
        QCOMPARE(listed(list->rows(), true), QString("2 الاسم المخزن -, 1 الاسم المخزن -"));
        // Taken from the picker, not fixed, so the check holds on whatever day the test runs.
        const QDate before = list->TxtDate->date();
        list->nextDay();
        QCOMPARE(list->TxtDate->date(), before.addDays(1));
        QCOMPARE(listed(list->rows(), true), QString("1 الاسم المخزن -"));
        // Saves a picture of the screen only when VX_SHOTS names a folder; an ordinary run writes
        // nothing.
        if (const QString out = qEnvironmentVariable("VX_SHOTS"); !out.isEmpty()) {
            screens.nav.show();
            screens.nav.grab().save(out + "/ApprovedOrderView.png");
        }
    }
};

QTEST_MAIN(TstDayLists)
#include "tst_daylists.moc"
