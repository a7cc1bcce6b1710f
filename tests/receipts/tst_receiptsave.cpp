// The receipt's one transaction: the stored rows column by column, the balance, and a failure
// at each statement leaving nothing behind.
#include "ReceiptFixture.h"
#include "core/Text.h"
#include "core/records/Header.h"
#include "receipts/ReceiptEntry.h"
#include "receipts/ReceiptSave.h"

#include <QtTest>

namespace {

// A fixed clock with a one-digit hour and minute, which makes the unpadded form of the stored
// times visible: 9:05 is expected as 9:5.
const QDateTime Saved(QDate(2026, 12, 26), QTime(9, 5, 7));

// Builds the line through the entry code instead of filling the record by hand, so the save is
// tested with what the entry step produces. If the entry yields no line, value(0) gives a default
// record instead of crashing, and the column checks then fail.
TblTrans cashLine(double amount, int lin = 0) {
    ReceiptEntryFields f = ReceiptEntry::cleared({}, false);
    f.amount = NumberText(amount);
    TblTrans t = ReceiptEntry::add(f, false, {}, 101, lin).lines.value(0);
    return t;
}

// Like the cash line, but with the cheque flag set and a count of 1 for a single cheque. The bank,
// branch and account begin with zeros, and the account has 19 digits, so a column that turned them
// into numbers would show up in the stored text.
TblTrans chequeLine(double amount, int lin) {
    ReceiptEntryFields f;
    f.amount = NumberText(amount);
    f.count = "1";
    f.day = "15";
    f.month = "03";
    f.year = "2027";
    f.chequeNo = "1234";
    f.bank = "012";
    f.branch = "07";
    f.account = "0099887766554433221";
    return ReceiptEntry::add(f, true, {}, 101, lin).lines.value(0);
}

// A valid receipt of one cash line of 100 for customer 7, with no discount and no currency chosen.
// Each test changes only the fields it is about.
ReceiptSaveRequest request(const QString &path) {
    ReceiptSaveRequest r;
    r.databasePath = path;
    r.code = 101;
    // Differs from the time of saving on purpose: the Tim column must keep this text, while nTime
    // and OutTime come from the clock value below.
    r.tim = "8:59:30";
    r.lines = {cashLine(100)};
    r.customerCode = "7";
    r.customerName = "بقالة الأمل";
    r.numberText = "101";
    r.now = Saved;
    return r;
}

// typeof and text of each column of the only row that `sql` selects.
QStringList stored(ReceiptFixture &db, const QString &table, const QStringList &columns,
                   const QString &where) {
    // The outer loop runs over the columns, so two rows come out as Code, Code, Type, Type and not
    // row after row. Ordering by rowid keeps the rows of each column in the order they were
    // inserted. No matching row gives an empty list, which fails the comparison.
    QStringList out;
    for (const QString &c : columns) {
        const auto rows = Sql::select(db.db(), QString("SELECT typeof(%1), %1 FROM %2 WHERE %3 ORDER BY rowid")
                                                   .arg(c, table, where));
        for (const QSqlRecord &r : rows) out << c + "=" + r.value(0).toString() + ":" + r.value(1).toString();
    }
    return out;
}

}  // namespace

// Each test, and each data row, creates its own fixture, so no receipt or balance carries over to
// the next one.
class TstReceiptSave : public QObject {
    Q_OBJECT
private slots:
    // The chosen currency is stored in NewCurrency, NewRate and Remarks2, while Rate and the
    // line's Cur stay 1. The rate does not scale the balance either: 1000 - 100 = 900, not 1000 -
    // 470.
    void cashHeaderAndLine() {
        ReceiptFixture db;
        ReceiptSaveRequest r = request(db.path());
        r.remarks = "دفعة أولى";
        r.idNumber = "401234567";
        r.currency = ReceiptCurrency{2, "دينار", 4.7};
        const ReceiptSaveResult result = ReceiptSave::run(r);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(stored(db, "Header", Header::columns(), "Type = 'P'"),
                 QStringList({"Code=integer:101", "Type=text:P", "Customer=text:7",
                              "Dat=text:2026-12-26", "Remarks=text:دفعة أولى", "Tim=text:8:59:30",
                              "Status=integer:0", "Device=integer:1", "Curr=integer:101",
                              "Rate=real:1", "CustName=text:بقالة الأمل", "WareHouse=integer:1",
                              "VAT=real:0", "Sign=text:", "Discount=real:0", "nTime=text:9:5",
                              "OutTime=text:9:5", "XGPS=real:0", "YGPS=real:0", "PayMethod=integer:1",
                              "Warehouse2=integer:0", "Remarks2=text:دينار", "VisitType=integer:0",
                              "NewCurrency=real:2", "NewRate=real:4.7", "IdNumber=text:401234567"}));
        QCOMPARE(stored(db, "TblTransactions", TblTrans::columns(), "Type = 'P'"),
                 QStringList({"Code=integer:101", "Type=text:P", "Amount=real:100",
                              "PaymentType=integer:1", "CheqNo=integer:0", "DueDate=text:",
                              "Bank=text:", "Branch=text:0", "Remarks=text:", "CRDB=integer:-1",
                              "Cur=integer:1", "ManualCode=integer:0", "BankAccountCode=text:"}));
        QCOMPARE(db.balance(), 900.0);
    }

    // The cheque is entered before the cash line, and the rows must come back in that order. Both
    // amounts lower the balance: 1000 - 250 - 100 = 650.
    void chequeLinesInEntryOrder() {
        ReceiptFixture db;
        ReceiptSaveRequest r = request(db.path());
        r.lines = {chequeLine(250, 0), cashLine(100, 1)};
        QVERIFY(ReceiptSave::run(r).ok);
        QCOMPARE(stored(db, "TblTransactions", TblTrans::columns(), "Code = 101"),
                 QStringList({"Code=integer:101", "Code=integer:101", "Type=text:P", "Type=text:P",
                              "Amount=real:250", "Amount=real:100", "PaymentType=integer:2",
                              "PaymentType=integer:1", "CheqNo=integer:1234", "CheqNo=integer:0",
                              "DueDate=text:2027/03/15", "DueDate=text:", "Bank=text:012", "Bank=text:",
                              "Branch=text:07", "Branch=text:0", "Remarks=text:", "Remarks=text:",
                              "CRDB=integer:-1", "CRDB=integer:-1", "Cur=integer:1", "Cur=integer:1",
                              "ManualCode=integer:0", "ManualCode=integer:0",
                              "BankAccountCode=text:0099887766554433221", "BankAccountCode=text:"}));
        // No currency row selected: currency 1 at rate 1, named as the default.
        QCOMPARE(stored(db, "Header", {"NewCurrency", "NewRate", "Remarks2"}, "Code = 101"),
                 QStringList({"NewCurrency=real:1", "NewRate=real:1", "Remarks2=text:شيكل"}));
        QCOMPARE(db.balance(), 650.0);
    }

    // The expected balance is 1000 less the lines after discount: with a discount of 10 that is
    // 1000 - (150 - 10) = 860.
    void discountAndBalance_data() {
        QTest::addColumn<QString>("discount");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("isVoid");
        QTest::addColumn<double>("storedDiscount");
        QTest::addColumn<double>("balance");
        // Lines of 100 and 50 against a balance of 1000.
        QTest::newRow("ticked") << "10" << true << false << 10.0 << 860.0;
        // The text is still there but the box is not ticked, so the discount counts as 0.
        QTest::newRow("typed, then hidden") << "10" << false << false << 0.0 << 850.0;
        // Negative, unreadable and empty text all count as 0, and the receipt is still saved.
        QTest::newRow("negative") << "-10" << true << false << 0.0 << 850.0;
        QTest::newRow("not a number") << "abc" << true << false << 0.0 << 850.0;
        QTest::newRow("empty") << "" << true << false << 0.0 << 850.0;
        // The discount is not capped at the total: 1000 - (150 - 200) = 1050.
        QTest::newRow("above the total") << "200" << true << false << 200.0 << 1050.0;
        // A void receipt ignores a ticked discount and leaves the balance as it was.
        QTest::newRow("void with a discount") << "10" << true << true << 0.0 << 1000.0;
    }
    void discountAndBalance() {
        QFETCH(QString, discount);
        QFETCH(bool, ticked);
        QFETCH(bool, isVoid);
        QFETCH(double, storedDiscount);
        QFETCH(double, balance);
        ReceiptFixture db;
        ReceiptSaveRequest r = request(db.path());
        r.lines = {cashLine(100, 0), cashLine(50, 1)};
        // The void line replaces both cash lines, so no amount is left to lower the balance.
        if (isVoid) r.lines = {ReceiptEntry::voidLine(101, "0")};
        r.discountText = discount;
        r.discountTicked = ticked;
        r.isVoid = isVoid;
        const ReceiptSaveResult result = ReceiptSave::run(r);
        QVERIFY(result.ok);
        // The result must report the discount that was applied, not the one typed, and agree with
        // the header row.
        QCOMPARE(result.discount, storedDiscount);
        QCOMPARE(db.value("SELECT Discount FROM Header WHERE Code = 101").toDouble(), storedDiscount);
        QCOMPARE(db.balance(), balance);
    }

    // The new balance is worked out by the money rule and stored so: no binary noise in the
    // stored figure, each balance row of the customer lowered on its own, none stays none.
    void balanceByTheMoneyRule_data() {
        QTest::addColumn<QString>("balances");  // the customer's ExtraInfo rows, "NULL" for none
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<double>("percent");  // the customer's discount on every line
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("stored");  // each row's Balance as stored, in row order
        QTest::newRow("555.55 less 100") << "555.55" << QList<double>{100} << 0.0 << "" << "455.55";
        QTest::newRow("1234.57 less 275") << "1234.57" << QList<double>{275} << 0.0 << "" << "959.57";
        // Each line becomes 64 x 0.93 = 59.52, together 119.04; less 0.3 that is 118.74, and 100.1
        // - 118.74 = -18.64. A balance may go below zero.
        QTest::newRow("lines after 7 %, less a discount")
            << "100.1" << QList<double>{64, 64} << 7.0 << "0.3" << "-18.64";
        // The full amount comes off each row, it is not shared out: 555.55 - 0.1 and 0.3 - 0.1.
        // The second is 0.19999999999999998 in plain doubles.
        QTest::newRow("two rows of the customer, one without a balance")
            << "555.55,NULL,0.3" << QList<double>{0.1} << 0.0 << "" << "555.45,NULL,0.2";
    }
    void balanceByTheMoneyRule() {
        QFETCH(QString, balances);
        QFETCH(QList<double>, amounts);
        QFETCH(double, percent);
        QFETCH(QString, discount);
        QFETCH(QString, stored);
        ReceiptFixture db;
        QVERIFY(db.run("DELETE FROM ExtraInfo"));
        // The text goes into the SQL without quotes, so NULL becomes a real null and the figures
        // stay numbers.
        for (const QString &b : balances.split(','))
            QVERIFY(db.run(QString("INSERT INTO ExtraInfo (Code, Balance) VALUES ('7', %1)").arg(b)));
        // Another customer with the same starting balance, to catch an update that is not limited
        // to customer 7.
        QVERIFY(db.run("INSERT INTO ExtraInfo (Code, Balance) VALUES ('8', 555.55)"));
        ReceiptSaveRequest r = request(db.path());
        // Removes the line of 100 that the basic request brings along.
        r.lines.clear();
        for (double a : amounts) {
            ReceiptEntryFields f = ReceiptEntry::cleared({}, false);
            f.amount = NumberText(a);
            r.lines << ReceiptEntry::add(f, false, {percent, false, false}, 101, int(r.lines.size())).lines;
        }
        r.discountText = discount;
        r.discountTicked = !discount.isEmpty();
        QVERIFY(ReceiptSave::run(r).ok);
        QStringList rows;
        for (const QSqlRecord &row : db.rows("SELECT Balance FROM ExtraInfo WHERE Code = '7' ORDER BY rowid"))
            rows << (row.isNull(0) ? QString("NULL") : NumberText(row.value(0).toDouble()));
        QCOMPARE(rows.join(','), stored);
        QCOMPARE(NumberText(db.value("SELECT Balance FROM ExtraInfo WHERE Code = '8'").toDouble()), QString("555.55"));
    }

    // A missing balance row is no error: the line is stored, and no balance row is created for the
    // customer.
    void customerWithoutBalanceRow() {
        ReceiptFixture db;
        QVERIFY(db.run("DELETE FROM ExtraInfo"));
        QVERIFY(ReceiptSave::run(request(db.path())).ok);
        QCOMPARE(db.value("SELECT count(*) FROM ExtraInfo").toInt(), 0);
        QCOMPARE(db.value("SELECT count(*) FROM TblTransactions").toInt(), 1);
    }

    // The condition on the second line lets the amount of 100 through and stops at 50, so the
    // failure comes between two inserts into the same table.
    void failureAtEachStatement_data() {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("header") << "BEFORE INSERT ON Header";
        QTest::newRow("second line") << "BEFORE INSERT ON TblTransactions WHEN NEW.Amount = 50";
        QTest::newRow("balance") << "BEFORE UPDATE ON ExtraInfo";
    }
    // RAISE(ABORT) undoes only the statement that hit the trigger and leaves the transaction open.
    // What earlier statements wrote goes away only if the save itself rolls back.
    void failureAtEachStatement() {
        QFETCH(QString, trigger);
        ReceiptFixture db;
        // Taken before the failing save, so the comparison afterwards shows whether a trace of it
        // stayed in the file.
        const QString before = db.documents();
        QVERIFY(db.run(QString("CREATE TRIGGER fail %1 BEGIN SELECT RAISE(ABORT, 'disk says no'); END")
                           .arg(trigger)));
        ReceiptSaveRequest r = request(db.path());
        r.lines = {cashLine(100, 0), cashLine(50, 1)};
        const ReceiptSaveResult failed = ReceiptSave::run(r);
        QVERIFY(!failed.ok);
        QVERIFY2(failed.error.contains("disk says no"), qPrintable(failed.error));
        QCOMPARE(db.documents(), before);

        // With the trigger gone, the same request must go through: the failed try may leave
        // neither a lock nor a half-written receipt 101. The counts show it is stored once, and
        // the balance is lowered once, to 850.
        QVERIFY(db.run("DROP TRIGGER fail"));
        QVERIFY(ReceiptSave::run(r).ok);
        QCOMPARE(db.value("SELECT count(*) FROM Header WHERE Code = 101").toInt(), 1);
        QCOMPARE(db.value("SELECT count(*) FROM TblTransactions WHERE Code = 101").toInt(), 2);
        QCOMPARE(db.balance(), 850.0);
    }

    // SQLite creates a missing file but not missing folders, so opening fails here. The save must
    // report that as a result with a message.
    void unopenableFile() {
        ReceiptFixture db;
        ReceiptSaveRequest r = request(db.dir() + "/missing/dir/Vendrolix.db");
        const ReceiptSaveResult result = ReceiptSave::run(r);
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
    }
};

// The moc output is included below because the class is defined in this .cpp file.
QTEST_MAIN(TstReceiptSave)
#include "tst_receiptsave.moc"
