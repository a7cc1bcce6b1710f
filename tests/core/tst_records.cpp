/*
 * Checks the document, line and receipt records from their start values to the database and back.
 * A record leaves as a map from storedValues, is inserted by Stored::insertByPosition with its
 * type's columns, is read by Sql::select and returns through fromStored. Order::Ord, Payment::Pay
 * and the static members of Connection and Globals are shared by the whole process, so their start
 * values are tested before other tests write to them. Further tests follow the line list as a Qt
 * model: the row a line lands on, the signals sent and the sort order that travels with copies.
 */
#include "DocumentTables.h"
#include "TestDb.h"
#include "core/Connection.h"
#include "core/Globals.h"
#include "core/Order.h"
#include "core/Payment.h"
#include "core/Sql.h"
#include "core/records/DashCust.h"
#include "core/records/Stored.h"
#include "core/records/WsItem.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

namespace {

// Qt tells a null QString from an empty one: QString() is null, while a QString made from "" is
// empty but not null. The checks need these two helpers because isEmpty is true for both.
bool noValue(const QString &s) { return s.isNull(); }
bool emptyText(const QString &s) { return !s.isNull() && s.isEmpty(); }

// The tables are made through db and later reached through Connection::sqlConnection, so both lead
// to one database and db stays in scope until the last query. A QVERIFY in here returns from this
// helper alone: a failed CREATE marks the test failed, and the caller carries on.
void createDocumentTables(TestDb &db) {
    createHeaderAndLineTables(db);
    QVERIFY(db.exec(
        "CREATE TABLE TblTransactions (Code INTEGER, Type TEXT, Amount Real, PaymentType INTEGER,"
        " CheqNo INTEGER, DueDate TEXT, Bank TEXT, Branch TEXT, Remarks TEXT, CRDB INTEGER,"
        " Cur INTEGER, ManualCode INTEGER, BankAccountCode TEXT)"));
}

// Fields not given keep their start values, so Total is NaN and the second-unit quantity 0. The
// sort tests pass a serial.
StockTrans line(double item, double qty, double price, int serial = 0) {
    StockTrans t;
    t.ItemCode = item;
    t.QTY = qty;
    t.Price = price;
    t.Serial = serial;
    return t;
}

// Flattens the list to its serials in row order, so one comparison covers both the order and the
// number of lines.
QList<int> serials(const StockList &list) {
    QList<int> s;
    for (const auto &l : list) s.append(l.Serial);
    return s;
}

}  // namespace

// Qt Test calls the private slots in the order they are declared, and a slot ending in _data
// supplies rows to the slot of the same name. The test that writes to Order::Ord and Payment::Pay
// puts empty objects back at its end.
class TstRecords : public QObject {
    Q_OBJECT
private slots:
    // Runs first: nothing in this process has touched the holders yet.
    void holdersStartEmpty() {
        QVERIFY(!Connection::StaticLoged);
        QVERIFY(noValue(Connection::Connection));
        QVERIFY(!Connection::sqlConnection.isValid());
        QVERIFY(noValue(Connection::CustomerCode));
        QVERIFY(noValue(Connection::CustomerPL));
        // Whole numbers start at 0 and cannot tell unset from zero; the doubles below start at
        // NaN, which can. NaN is unequal even to itself, hence std::isnan.
        QCOMPARE(Connection::Paymentype, 0);
        QCOMPARE(Connection::GCateg, 0);
        QCOMPARE(Connection::GClicks, 0);
        QVERIFY(std::isnan(Connection::OPP));
        QVERIFY(std::isnan(Connection::GMaxB));
        QVERIFY(std::isnan(Connection::GBons));
        QVERIFY(std::isnan(Connection::OfferCode));
        QVERIFY(Connection::Litems.isEmpty());

        QCOMPARE(Globals::mobileServices, nullptr);
        QVERIFY(std::isnan(Globals::CustomerCode));
        QVERIFY(noValue(Globals::CustomerName));
        QVERIFY(noValue(Globals::Startime));
        QVERIFY(!Globals::StartV);
        // The coordinates start at 0 and not at NaN, and stored headers depend on it: their XGPS
        // and YGPS have to be zeros, not NULL, when no position was taken.
        QCOMPARE(Globals::GlobalX, 0.0);
        QCOMPARE(Globals::GlobalY, 0.0);
        QCOMPARE(Globals::Code, 0);

        QVERIFY(!Order::Ord.edit);
        QVERIFY(!Order::Ord.LoadingAtWarehouse);
        QVERIFY(Order::Ord.Stock.isEmpty());
        QCOMPARE(Order::Ord.Hdr.Status, 0);
        QVERIFY(Payment::Pay.Trans.isEmpty());
        QVERIFY(noValue(Payment::Pay.Hdr.Type));
    }

    // The texts are visited through pointers because a braced list of QString would hold copies.
    // An unset double is NaN, so a header without a rate differs from one with rate 0.
    void freshHeaderHasNoValues() {
        const Header h;
        for (const QString *s : {&h.Type, &h.CustName, &h.CustomerPL, &h.Dat, &h.Tim, &h.Remarks,
                                 &h.Remarks2, &h.ExternalCode, &h.CurrName, &h.TimOut})
            QVERIFY(noValue(*s));
        for (int i : {h.Status, h.Device, h.Curr, h.WareHouse, h.VisitType}) QCOMPARE(i, 0);
        for (double d : {h.Code, h.Customer, h.Rate, h.VAT, h.Discount, h.PaymentMethod, h.XGPS,
                         h.YGPS, h.Warehouse2, h.OrderCode})
            QVERIFY(std::isnan(d));
        QVERIFY(h.Sign.isNull());
    }

    // A line mixes both kinds of start value. Item, quantity and price are NaN until given, while
    // the optional parts are 0, so a line without a second unit needs no filling in: QTY1 0 times
    // Equivalance 0 adds nothing.
    void freshLineStartValues() {
        const StockTrans t;
        for (double d : {t.Total, t.ItemCode, t.QTY, t.Price}) QVERIFY(std::isnan(d));
        for (double d : {t.QTY1, t.Equivalance, t.Discount, t.Bonos, t.lastPrice, t.Category, t.Price2})
            QCOMPARE(d, 0.0);
        for (int i : {t.Unit, t.LiNumber, t.Serial, t.InOut}) QCOMPARE(i, 0);
        QCOMPARE(t.CK, 1.0);
        for (double p : {t.Parent1, t.Parent2, t.Parent3, t.Parent4, t.Parent5, t.Parent6})
            QCOMPARE(p, 1.0);
        QVERIFY(t.ShowInCart);
        // Empty and null differ in the database too: ExpDate starts null and reaches its column as
        // SQL NULL.
        for (const QString *s : {&t.Remarks, &t.ExternalCode, &t.Unit1Name, &t.Unit2Name})
            QVERIFY(emptyText(*s));
        for (const QString *s : {&t.ItemName, &t.Balance, &t.Remarks2, &t.ExpDate}) QVERIFY(noValue(*s));
        QVERIFY(t.SubItem.isEmpty());
    }

    void otherRecordsStartValues() {
        const TblTrans m;
        QVERIFY(std::isnan(m.Code));
        QVERIFY(std::isnan(m.Amount));
        for (int i : {m.LinNumber, m.PaymentType, m.CheqNo, m.ManualCode}) QCOMPARE(i, 0);
        QVERIFY(noValue(m.DueDate));
        const WsItem w;
        QCOMPARE(w.Checked, 0);
        QVERIFY(std::isnan(w.Debit) && std::isnan(w.Amount));
        QVERIFY(!w.Dat1.isValid());
        QVERIFY(noValue(w.Name));
        QCOMPARE(DashCust().Code, 0);
        QVERIFY(noValue(Letters().LetterName));
    }

    // The second unit is turned into first units before pricing: 2 + 1 * 12 = 14 at 10 make 140,
    // and the discount of 10 counts as a percentage, which leaves 126. Taken as an amount it would
    // leave 130.
    void lineAmount() {
        StockTrans t = line(1, 2, 10);
        t.QTY1 = 1;
        t.Equivalance = 12;
        t.Discount = 10;
        QCOMPARE(LineNetAmount(t), 126.0);
    }

    // A view bound to the list inside Order::Ord stays bound when the document changes, so an
    // assignment has to refill that list in place and announce it. The model tester runs along and
    // fails the test when signals and rows disagree.
    void replacingTheDocumentKeepsBoundViewsAlive() {
        StockList &bound = Order::Ord.Stock;
        QAbstractItemModelTester tester(&bound, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&bound, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&bound, &QAbstractItemModel::modelReset);

        Order::Ord.Hdr.Status = 500;
        Order::Ord.edit = true;
        Order::Ord.Stock.append(line(12, 5, 1));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(bound.rowCount(), 1);
        QCOMPARE(bound.data(bound.index(0), StockList::LineRole).value<StockTrans>().ItemCode, 12.0);

        // Assigning an empty document has to clear the rows with a single modelReset; without that
        // signal a bound view would go on showing the line of item 12.
        Order::Ord = OrderClass();
        QCOMPARE(&Order::Ord.Stock, &bound);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(bound.rowCount(), 0);
        QVERIFY(!Order::Ord.edit);
        QCOMPARE(Order::Ord.Hdr.Status, 0);

        OrderClass started;
        started.Hdr.Type = QStringLiteral("O");
        started.Stock.append(line(3, 1, 2));
        started.Stock.append(line(4, 1, 2));
        Order::Ord = started;
        QCOMPARE(bound.rowCount(), 2);
        QCOMPARE(Order::Ord.Hdr.Type, QStringLiteral("O"));
        started.Stock.removeAt(0);  // the copy is independent of its source
        QCOMPARE(Order::Ord.Stock.size(), 2);
        Order::Ord = OrderClass();

        Payment::Pay.Trans.append(TblTrans());
        Payment::Pay = PaymentClass();
        QVERIFY(Payment::Pay.Trans.isEmpty());
    }

    void sortBySerialStaysWithTheList() {
        StockList list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Before the first sort, append adds at the end whatever the serial is.
        list.append(line(1, 1, 1, 30));
        list.append(line(2, 1, 1, 10));
        list.append(line(3, 1, 1, 20));
        QCOMPARE(serials(list), (QList<int>{30, 10, 20}));

        // Sorting also puts the list in a sorted mode, in which append finds the row by serial and
        // returns it. Into 10, 20, 30, serial 15 goes to row 1 and 99 to row 4; a second 10 goes
        // after its equal, to row 1, which item code 6 confirms.
        list.sortBySerial();
        QCOMPARE(serials(list), (QList<int>{10, 20, 30}));
        QCOMPARE(list.append(line(4, 1, 1, 15)), 1);
        QCOMPARE(list.append(line(5, 1, 1, 99)), 4);
        QCOMPARE(list.append(line(6, 1, 1, 10)), 1);  // after the line already at 10
        QCOMPARE(serials(list), (QList<int>{10, 10, 15, 20, 30, 99}));
        QCOMPARE(list.at(1).ItemCode, 6.0);

        // A changed serial moves the line. Item 2 leaves row 0 with serial 25, the rest is 10, 15,
        // 20, 30, 99, and 25 fits in at row 3. A caller has to go on with the returned row, not
        // the one it passed.
        StockTrans moved = list.at(0);
        moved.Serial = 25;
        QCOMPARE(list.replace(0, moved), 3);
        QCOMPARE(serials(list), (QList<int>{10, 15, 20, 25, 30, 99}));

        // The spy starts after the move, so it counts just the replacement in place: same serial,
        // same row, one dataChanged.
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        StockTrans same = list.at(2);
        same.QTY = 7;
        QCOMPARE(list.replace(2, same), 2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(list.indexOfItem(same.ItemCode), 2);
        QCOMPARE(list.indexOfItem(404), -1);

        list.removeAt(0);
        QCOMPARE(list.size(), 5);
        // Assigning a plain QList takes the rows as given and ends the sorted mode, hence 5 before
        // 1.
        list.assign(QList<StockTrans>{line(1, 1, 1, 5), line(2, 1, 1, 1)});
        QVERIFY(!list.isSortedBySerial());
        QCOMPARE(serials(list), (QList<int>{5, 1}));
    }

    // Van sale keeps its lines newest first; the order goes with the document's copies, and
    // the cart's ascending sort replaces it.
    void highestSerialFirstStaysWithTheList() {
        OrderClass doc;
        StockList &list = doc.Stock;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.append(line(1, 1, 1, 0));
        list.append(line(2, 1, 1, 2));
        list.append(line(3, 1, 1, 1));
        list.sortBySerial(Qt::DescendingOrder);
        QCOMPARE(serials(list), (QList<int>{2, 1, 0}));
        QCOMPARE(list.append(line(4, 1, 1, 3)), 0);
        QCOMPARE(list.append(line(5, 1, 1, 1)), 3);  // beside the line already at 1, after it
        QCOMPARE(serials(list), (QList<int>{3, 2, 1, 1, 0}));
        // The line with serial 0 becomes 9, the highest, and so moves from the last row to the
        // first.
        StockTrans moved = list.at(4);
        moved.Serial = 9;
        QCOMPARE(list.replace(4, moved), 0);

        // The copy takes over the sort mode with the lines, so 10 enters it at row 0. The original
        // does not gain that line, as its next listing shows.
        OrderClass copy = doc;
        QVERIFY(copy.Stock.isSortedBySerial());
        QCOMPARE(copy.Stock.serialOrder(), Qt::DescendingOrder);
        QCOMPARE(copy.Stock.append(line(6, 1, 1, 10)), 0);

        list.sortBySerial();
        QCOMPARE(serials(list), (QList<int>{1, 1, 2, 3, 9}));
        QCOMPARE(list.serialOrder(), Qt::AscendingOrder);
        QCOMPARE(list.append(line(7, 1, 1, 4)), 4);
    }

    // inOut is the sign a stored line must carry for its document type: -1 for an invoice, 1 for a
    // return, 0 for the other three.
    void documentLinesStoreAndReload_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("inOut");
        QTest::newRow("sales invoice") << "S" << -1;
        QTest::newRow("return") << "X" << 1;
        QTest::newRow("order") << "O" << 0;
        QTest::newRow("count") << "C" << 0;
        QTest::newRow("suggested order") << "B" << 0;
    }
    void documentLinesStoreAndReload() {
        QFETCH(QString, type);
        QFETCH(int, inOut);
        TestDb db;
        createDocumentTables(db);
        Header h;
        h.Code = 1000001;
        h.Type = type;
        h.Customer = 7;
        h.CustName = QStringLiteral("بقالة");
        h.Dat = QStringLiteral("2024-01-15");
        h.Tim = QStringLiteral("9:05:07");
        h.Remarks = QStringLiteral("");
        // The header's own time goes to nTime, and the caller sets Tim and IdNumber. Tim gets a
        // different time so that a mix-up shows: the reloaded record has to take 10:00:00 from
        // Tim, not 9:05:07 from nTime.
        QVariantMap row = h.storedValues();
        row.insert(QStringLiteral("Tim"), QStringLiteral("10:00:00"));
        row.insert(QStringLiteral("IdNumber"), 0);
        QString error;
        QVERIFY2(Stored::insertByPosition(Connection::sqlConnection, "Header", Header::columns(), row, &error),
                 qPrintable(error));

        // The price has more decimals than are kept. Storing cuts after the fourth, giving 1.2345;
        // rounding would give 1.2346.
        StockTrans t = line(12, 3, 1.23456789);
        t.QTY1 = 2;
        t.Equivalance = 12;
        t.Discount = 10;
        QVERIFY2(Stored::insertByPosition(Connection::sqlConnection, "StockTransactions",
                                          StockTrans::columns(), t.storedValues(h, 1), &error),
                 qPrintable(error));

        // typeof asks SQLite how the value is held, which toString would hide. A double bound to a
        // text column is kept as 7.0, and a search for the text 7 would miss it.
        const auto stored = Sql::select(Connection::sqlConnection,
                                        "SELECT *, typeof(Customer) AS ct FROM Header");
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].value("Customer").toString(), QStringLiteral("7"));  // not "7.0"
        QCOMPARE(stored[0].value("ct").toString(), QStringLiteral("text"));
        QCOMPARE(stored[0].value("nTime").toString(), QStringLiteral("9:05:07"));
        QCOMPARE(stored[0].value("Tim").toString(), QStringLiteral("10:00:00"));
        QCOMPARE(stored[0].value("XGPS").toDouble(), 0.0);  // GlobalX: no fix taken

        const auto lines = Sql::select(Connection::sqlConnection,
                                       "SELECT *, typeof(ExpDate) AS et FROM StockTransactions");
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].value("InOut").toInt(), inOut);
        QCOMPARE(lines[0].value("Price2").toDouble(), 2.0);  // the second-unit quantity
        QCOMPARE(lines[0].value("Price").toDouble(), 1.2345);
        QCOMPARE(lines[0].value("LiNumber").toInt(), 1);
        QCOMPARE(lines[0].value("ShowInReport").toInt(), 1);
        QCOMPARE(lines[0].value("et").toString(), QStringLiteral("null"));
        QCOMPARE(lines[0].value("Type").toString(), type);

        // fromStored puts Price2 back into QTY1. Total comes back as NaN, so it has to be worked
        // out again from the line.
        const StockTrans back = StockTrans::fromStored(lines[0]);
        QCOMPARE(back.ItemCode, 12.0);
        QCOMPARE(back.QTY1, 2.0);
        QCOMPARE(back.Equivalance, 12.0);
        QCOMPARE(back.Discount, 10.0);
        QVERIFY(std::isnan(back.Total));
        QCOMPARE(back.Parent1, 1.0);

        const Header hb = Header::fromStored(stored[0]);
        QCOMPARE(hb.Code, 1000001.0);
        QCOMPARE(hb.Customer, 7.0);
        QCOMPARE(hb.Tim, QStringLiteral("10:00:00"));
        QCOMPARE(hb.Type, type);
        QCOMPARE(hb.Status, 0);
        // The rate was never set and reloads as NaN, unlike the missing numbers of a line, which
        // reload as 0.
        QVERIFY(std::isnan(hb.Rate));
    }

    // status is what reaches the row from a memory status of 500. It is 1 when type L and the
    // loading flag come together; either one without the other gives 0.
    void storedHeaderIsNotTheMemoryState_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("status");
        QTest::newRow("order held in memory") << "O" << false << 0;
        QTest::newRow("approved order") << "L" << false << 0;
        QTest::newRow("approved order loaded at the warehouse") << "L" << true << 1;
        QTest::newRow("loading flag on another type") << "S" << true << 0;
    }
    void storedHeaderIsNotTheMemoryState() {
        QFETCH(QString, type);
        QFETCH(bool, loading);
        QFETCH(int, status);
        Header h;
        h.Type = type;
        h.Status = 500;
        h.Discount = 5;  // the customer's cash-discount percent
        const QVariantMap row = h.storedValues(loading);
        QCOMPARE(row.value("Status").toInt(), status);
        QCOMPARE(row.value("Discount"), QVariant(0));
        QCOMPARE(row.value("XGPS").toDouble(), 0.0);
        // A null variant also converts to 0.0, so this check is what proves that a coordinate was
        // written.
        QVERIFY(!row.value("XGPS").isNull());
        QCOMPARE(row.value("YGPS").toDouble(), 0.0);
        QVERIFY(!row.value("YGPS").isNull());
    }

    // A line read from the database gets 0 for missing numbers, not the NaN of a fresh line. The
    // insert fills neither ItemName nor Serial: the query adds them under those names and
    // fromStored picks them up.
    void nullStoredNumbersReloadAsZero() {
        TestDb db;
        createDocumentTables(db);
        QVERIFY(db.exec("INSERT INTO StockTransactions (Code, Type, ItemCode) VALUES (1, 'O', 5)"));
        const auto lines = Sql::select(Connection::sqlConnection,
                                       "SELECT s.*, 'Tea' AS ItemName, 4 AS Serial FROM StockTransactions s");
        const StockTrans back = StockTrans::fromStored(lines.value(0));
        QCOMPARE(back.QTY, 0.0);
        QCOMPARE(back.Price, 0.0);
        QCOMPARE(back.QTY1, 0.0);
        QCOMPARE(back.ItemName, QStringLiteral("Tea"));
        QCOMPARE(back.Serial, 4);
    }

    void receiptLinesStoreAndReload() {
        TestDb db;
        createDocumentTables(db);
        TblTrans cheque;
        cheque.Code = 55;
        cheque.Type = QStringLiteral("P");
        cheque.Amount = 90.5;
        cheque.PaymentType = 2;
        // toInt reads in base 10, so 00123 becomes 123 and the leading zeros are not kept.
        cheque.CheqNo = QStringLiteral("00123").toInt();
        cheque.DueDate = QStringLiteral("2024/03/05");
        cheque.Bank = QStringLiteral("B7");
        cheque.Branch = QStringLiteral("Main");
        cheque.BankAccountCode = QStringLiteral("4411");
        TblTrans cash;
        cash.Code = 55;
        cash.Type = QStringLiteral("P");
        cash.Amount = 10;
        cash.PaymentType = 1;
        cash.DueDate = QStringLiteral("");
        for (const auto &m : {cheque, cash})
            QVERIFY(Stored::insertByPosition(Connection::sqlConnection, "TblTransactions",
                                             TblTrans::columns(), m.storedValues()));
        const auto rows = Sql::select(Connection::sqlConnection, "SELECT * FROM TblTransactions");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].value("CheqNo").toInt(), 123);
        QCOMPARE(rows[0].value("CRDB").toInt(), -1);
        QCOMPARE(rows[0].value("Cur").toInt(), 1);
        QCOMPARE(rows[0].value("BankAccountCode").toString(), QStringLiteral("4411"));

        // The table has no line number column, so the caller passes the position. The due date
        // changes form on the way back, from 2024/03/05 as stored to 05/03/2024 with the day
        // first.
        const TblTrans c = TblTrans::fromStored(rows[0], 0);
        QCOMPARE(c.PaymentType, 2);
        QCOMPARE(c.DueDate, QStringLiteral("05/03/2024"));
        QCOMPARE(c.Amount, 90.5);
        QCOMPARE(c.CheqNo, 123);
        QVERIFY(noValue(c.BankAccountCode));  // not loaded for a reprint
        const TblTrans k = TblTrans::fromStored(rows[1], 1);
        QCOMPARE(k.PaymentType, 1);
        QVERIFY(emptyText(k.DueDate));
        QCOMPARE(k.LinNumber, 1);
    }

    void storedNumberForms_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("asText");
        QTest::newRow("whole") << 7.0 << "7";
        QTest::newRow("negative whole") << -3.0 << "-3";
        QTest::newRow("fraction") << 2.5 << "2.5";
        QTest::newRow("no value") << std::nan("") << "";
    }
    void storedNumberForms() {
        QFETCH(double, value);
        QFETCH(QString, asText);
        TestDb db;
        // The TEXT column makes the form visible: 7.0 bound as a double would read back as 7.0, so
        // a whole value has to be bound without its decimal part.
        QVERIFY(db.exec("CREATE TABLE T (V TEXT)"));
        QVERIFY(Sql::exec(Connection::sqlConnection, "INSERT INTO T VALUES (:v)",
                          {{":v", Stored::number(value)}}));
        const QVariant v = Sql::scalar(Connection::sqlConnection, "SELECT V FROM T");
        QCOMPARE(v.isNull(), std::isnan(value));
        QCOMPARE(v.toString(), asText);
        // NULL reads as the fallback passed in, so NaN survives the round trip. It needs its own
        // branch below because NaN == NaN is false.
        const double back = Stored::readNumber(v, std::nan(""));
        QVERIFY(std::isnan(value) ? std::isnan(back) : back == value);
    }
};

QTEST_MAIN(TstRecords)
#include "tst_records.moc"
