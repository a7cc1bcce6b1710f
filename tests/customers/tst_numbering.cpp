/*
 * Tests how the next code of a document or customer is found, and what header a started document
 * receives. The cases fill a fresh CustomerFixture with stored codes, ask for the next one and
 * compare it, including codes that no longer fit in 64 bits. Starting a document writes to the
 * static Order::Ord and to two static fields of Connection, so tests that judge what a start
 * leaves behind first put a known value there.
 */
#include "CustomerFixture.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "core/Text.h"
#include "customers/DocumentStart.h"
#include "core/HomeMenu.h"
#include "customers/CustomerNumbering.h"
#include "customers/NewCustomerStore.h"
#include "customers/Numbering.h"

#include <QtTest>

// Base of OrderSerial: a number, NoRow (table without a row) or NoTable.
constexpr qint64 NoRow = -1;
// A missing table differs from an empty one: without the table an order gets no number, while with
// an empty table it follows the greatest stored order.
constexpr qint64 NoTable = -2;
// Has the same value as NoRow without a clash, since this one is used in the expected column and
// NoRow in the base column.
constexpr qint64 Fails = -1;

class TstNumbering : public QObject {
    Q_OBJECT
private slots:
    // An order gets one more than the greatest order code above the base, or one more than the
    // base if there is none. With base 1200000 and orders 5 and 1200000 neither is above it, so
    // the result is 1200001. Each other type counts from 1 on its own and ignores the base.
    void nextNumber_data() {
        QTest::addColumn<qint64>("base");
        QTest::addColumn<QString>("stored");  // "type:code" pairs already saved
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("expected");

        QTest::newRow("first order, base 0") << qint64(0) << "" << "O" << qint64(1);
        QTest::newRow("first order, base 12 00000")
            << qint64(1200000) << "" << "O" << qint64(1200001);
        QTest::newRow("next order after a saved one")
            << qint64(1200000) << "O:1200001" << "O" << qint64(1200002);
        QTest::newRow("orders at or below the base do not count")
            << qint64(1200000) << "O:5 O:1200000" << "O" << qint64(1200001);
        QTest::newRow("orders go on from the greatest above the base")
            << qint64(0) << "O:1 O:7 O:3" << "O" << qint64(8);
        QTest::newRow("other types do not move orders")
            << qint64(700000) << "S:900000 X:800000" << "O" << qint64(700001);
        QTest::newRow("first invoice is 1 whatever orders hold")
            << qint64(700000) << "O:700004" << "S" << qint64(1);
        QTest::newRow("first return") << qint64(0) << "S:3" << "X" << qint64(1);
        QTest::newRow("first suggested order") << qint64(0) << "O:9" << "B" << qint64(1);
        QTest::newRow("first count") << qint64(0) << "" << "C" << qint64(1);
        QTest::newRow("first families count") << qint64(0) << "C:4" << "A" << qint64(1);
        QTest::newRow("first visit") << qint64(0) << "O:2 P:6" << "V" << qint64(1);
        QTest::newRow("next invoice") << qint64(0) << "S:4 S:11 O:50" << "S" << qint64(12);
        QTest::newRow("types need not be orders to use the base")
            << qint64(1200000) << "" << "C" << qint64(1);
        QTest::newRow("no base row, no orders") << NoRow << "" << "O" << qint64(1);
        // The greatest order is 1200003, so 1200004 follows. The invoice 9999999 is greater but of
        // another type.
        QTest::newRow("no base row: greatest order plus one")
            << NoRow << "O:1200003 O:4 S:9999999" << "O" << qint64(1200004);
        QTest::newRow("no base table: no number") << NoTable << "" << "O" << Fails;
        QTest::newRow("no base table leaves other types alone")
            << NoTable << "X:2" << "X" << qint64(3);
    }

    void nextNumber() {
        QFETCH(qint64, base);
        QFETCH(QString, stored);
        QFETCH(QString, type);
        QFETCH(qint64, expected);

        CustomerFixture db;
        // A base of 0 or more makes the table with its row, NoRow makes the table alone, and
        // NoTable makes neither.
        if (base >= 0) QVERIFY(db.setOrderBase(base));
        if (base == NoRow) QVERIFY(db.run("CREATE TABLE OrderSerial (Code INTEGER)"));
        // "O:1200001" splits into type O and code 1200001. Without SkipEmptyParts an empty column
        // would give one empty pair, and p[1] would not exist.
        for (const QString &pair : stored.split(' ', Qt::SkipEmptyParts)) {
            const QStringList p = pair.split(':');
            QVERIFY(db.addHeader(p[1].toLongLong(), p[0]));
        }

        const std::optional<qint64> got = type == "O"
                                              ? OrderNumbering::next(db.db())
                                              : TypeNumbering::next(db.db(), type);
        if (expected == Fails) {
            QVERIFY(!got.has_value());
            return;
        }
        QVERIFY(got.has_value());
        QCOMPARE(*got, expected);
        // Never a stored document key.
        QCOMPARE(db.count("SELECT count(*) FROM Header WHERE Code = :T1 AND Type = :T2",
                          {{":T1", *got}, {":T2", type}}),
                 0);
    }

    // The header of a started document, all from one reading of the clock.
    void startedHeader() {
        CustomerFixture db;
        // Base 700000 and a stored order 700004 lead to the 700005 expected in the header.
        QVERIFY(db.setOrderBase(700000));
        QVERIFY(db.addHeader(700004, "O"));
        QVERIFY(db.addCustomer(12, "x", {{"PriceList", 4}, {"Ratting", 3}}));
        DocumentStartContext c;
        c.customerCode = 12;
        // Differs from the "x" in the customer's row, so the header can only have taken the name
        // from the context. The price list and rating come from the row.
        c.customerName = "اسم مكتوب";
        c.externalCode = "AC-77";
        c.visitType = 2;
        c.customerDiscount = 2.5;
        // A fixed time with one-digit parts shows the formats: day before month and both padded,
        // 04/03/2026, but the hour without a leading zero, 9:05:07.
        const QDateTime now(QDate(2026, 3, 4), QTime(9, 5, 7));
        QCOMPARE(DocumentStart::InitOrder(db.db(), c, "O", now), StartOutcome::Started);
        const Header &h = Order::Ord.Hdr;
        QCOMPARE(h.Code, 700005.0);
        QCOMPARE(h.Type, QString("O"));
        QCOMPARE(h.Customer, 12.0);
        QCOMPARE(h.CustName, c.customerName);
        QCOMPARE(h.ExternalCode, QString("AC-77"));
        QCOMPARE(h.CustomerPL, QString("4"));
        QCOMPARE(h.Curr, 1);
        QCOMPARE(h.Rate, 1.0);
        QCOMPARE(h.VAT, 0.0);
        QCOMPARE(h.WareHouse, 1);
        QCOMPARE(h.Device, 1);
        QCOMPARE(h.VisitType, 2);
        // isEmpty() is also true for a null string, so both checks are needed to show that the
        // remarks are empty text and not null.
        QVERIFY(!h.Remarks.isNull() && h.Remarks.isEmpty());
        QVERIFY(!h.Remarks2.isNull() && h.Remarks2.isEmpty());
        QCOMPARE(h.Status, 500);
        QCOMPARE(h.Dat, QString("04/03/2026"));
        QCOMPARE(h.Tim, QString("9:05:07"));
        QCOMPARE(h.Discount, 2.5);
        QVERIFY(qIsNaN(h.Warehouse2));  // the rest keeps a new header's values
        QCOMPARE(Connection::CustomerPL, QString("4"));
        QCOMPARE(Connection::Ratting, 3);
    }

    void startWithoutPriceListOrRating() {
        CustomerFixture db;
        QVERIFY(db.addCustomer(12, "x", {{"PriceList", QString("")}, {"Ratting", QVariant()}}));
        // Stands for the rating of an earlier customer. A NULL rating must reset it to 0 and not
        // leave the 9 in place.
        Connection::Ratting = 9;
        QCOMPARE(DocumentStart::InitOrder(db.db(), DocumentStartContext{12, "x", "", 1, 0}, "S"),
                 StartOutcome::Started);
        QVERIFY(Connection::CustomerPL.isEmpty());
        QVERIFY(Order::Ord.Hdr.CustomerPL.isEmpty());
        QCOMPARE(Connection::Ratting, 0);
        QCOMPARE(Order::Ord.Hdr.Code, 1.0);
    }

    // No customer row or no number: the current document is left empty; an unreadable
    // customer table leaves it as it was.
    void startFailures_data() {
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("no customer row") << "DELETE FROM Customers" << "S"
                                         << int(StartOutcome::NoCustomer) << true;
        QTest::newRow("no OrderSerial table") << "DROP TABLE IF EXISTS OrderSerial" << "O"
                                              << int(StartOutcome::NumberFailed) << true;
        QTest::newRow("customers unreadable") << "DROP TABLE Customers" << "S"
                                              << int(StartOutcome::CustomerQueryFailed) << false;
    }
    void startFailures() {
        QFETCH(QString, breakage);
        QFETCH(QString, type);
        QFETCH(int, outcome);
        QFETCH(bool, emptied);
        CustomerFixture db;
        QVERIFY(db.addCustomer(12, "x"));
        QVERIFY(db.run(breakage));
        Order::Ord = OrderClass();
        // Marks the document as an old one. A start that empties it leaves a null type, and one
        // that stops before touching it leaves the "Z".
        Order::Ord.Hdr.Type = "Z";
        QCOMPARE(int(DocumentStart::InitOrder(db.db(), DocumentStartContext{12, "x", "", 1, 0}, type)),
                 outcome);
        QCOMPARE(Order::Ord.Hdr.Type.isNull(), emptied);
    }

    void nullBaseCountsAsMissing() {
        CustomerFixture db;
        QVERIFY(db.run("CREATE TABLE OrderSerial (Code INTEGER)"));
        QVERIFY(db.run("INSERT INTO OrderSerial (Code) VALUES (NULL)"));
        QVERIFY(db.addHeader(41, "O"));
        // The NULL is treated like a missing row, so the greatest order 41 gives 42. A missing
        // number would become 0 and fail.
        QCOMPARE(OrderNumbering::next(db.db()).value_or(0), qint64(42));
    }

    // Codes past 64 bits are refused with a message and nothing is stored; the order base
    // is made and filled together or not at all.
    void codesThatDoNotFit_data() {
        QTest::addColumn<QString>("code");       // customer, order, invoice, base
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("expected");   // the code, "refused", or the base table's rows
        const QString device = "INSERT INTO DeviceInfo (ID) VALUES (%1)";
        QTest::newRow("customer: device 7") << "customer" << QStringList{device.arg(7)} << "700000";
        // The base would be 10^14 times 100000, that is 10^19, above the largest 64-bit integer of
        // about 9.22 times 10^18.
        QTest::newRow("customer: device 10^14")
            << "customer" << QStringList{device.arg(qint64(1e14))} << "refused";
        QTest::newRow("customer: greatest code 1e19")
            << "customer" << QStringList{device.arg(7), "INSERT INTO Customers (Code) VALUES (1e19)"}
            << "refused";
        QTest::newRow("customer: greatest code the largest integer")
            << "customer"
            << QStringList{device.arg(7), "INSERT INTO Customers (Code) VALUES (9223372036854775807)"}
            << "refused";
        // One more than this code is exactly the largest integer, the last code that can still be
        // given out. The case before it starts at that integer and has no successor.
        QTest::newRow("customer: just below the largest integer")
            << "customer"
            << QStringList{device.arg(7), "INSERT INTO Customers (Code) VALUES (9223372036854775806)"}
            << "9223372036854775807";
        QTest::newRow("order: greatest code 1e19")
            << "order" << QStringList{"INSERT INTO Header (Code, Type) VALUES (1e19, 'O')"} << "refused";
        QTest::newRow("invoice: greatest code 1e19")
            << "invoice" << QStringList{"INSERT INTO Header (Code, Type) VALUES (1e19, 'S')"} << "refused";
        // A code with a fraction leads to the next whole number above it, so 41.5 gives 42 and not
        // 42.5.
        QTest::newRow("invoice: greatest code 41.5") << "invoice"
            << QStringList{"INSERT INTO Header (Code, Type) VALUES (41.5, 'S')"} << "42";
        QTest::newRow("base: device 12") << "base" << QStringList{device.arg(12)} << "1200000";
        QTest::newRow("base: device 10^14 makes no table")
            << "base" << QStringList{device.arg(qint64(1e14))} << "";
        // The insert lands in a temporary table of that name, whose trigger refuses it.
        QTest::newRow("base: failed insert leaves no table")
            << "base"
            << QStringList{device.arg(12), "CREATE TEMP TABLE OrderSerial (Code INTEGER)",
                           "CREATE TEMP TRIGGER NoSeed BEFORE INSERT ON OrderSerial "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END"}
            << "";
    }
    void codesThatDoNotFit() {
        QFETCH(QString, code);
        QFETCH(QStringList, setup);
        QFETCH(QString, expected);
        CustomerFixture db;
        // The order cases need the table, or they would fail for want of it and not for the size
        // of the code. The base cases must start without it, since making it is what they test.
        if (code != "base") QVERIFY(db.setOrderBase(0));
        for (const QString &sql : setup) QVERIFY(db.run(sql));
        // The setup may have stored a customer already, so a refused save is measured against this
        // count and not against 0.
        const int customers = db.count("SELECT count(*) FROM Customers");

        if (code == "base") {
            HomeMenu home;
            // The device has to be read first, because the base is worked out from it: device 12
            // gives 1200000.
            home.readDevice(db.db());
            QCOMPARE(home.ensureOrderSerial(db.db()), !expected.isEmpty());
            QStringList rows;
            // SQLite looks up a bare name among the temporary tables first, so "main." is needed
            // to avoid reading the temporary table of the last case.
            for (const QSqlRecord &r : Sql::select(db.db(), "SELECT Code FROM main.OrderSerial"))
                rows << r.value(0).toString();
            QCOMPARE(rows.join(' '), expected);
            // Having no rows does not tell an empty table from a missing one, so the table itself
            // is checked as well.
            QCOMPARE(Sql::tableExists(db.db(), "OrderSerial"), !expected.isEmpty());
        } else if (code == "customer") {
            QString refusal;
            const std::optional<qint64> next = CustomerNumbering::next(db.db(), &refusal);
            // next() reserves nothing, so the save right after it arrives at the same code, or at
            // the same refusal.
            const NewCustomerResult saved = NewCustomerStore::saveCompany(db.db(), CompanyCustomer{});
            if (expected == "refused") {
                QVERIFY(!next);
                QCOMPARE(refusal, Numbering::TooLargeMessage);
                QVERIFY(!saved.ok);
                QCOMPARE(saved.error, Numbering::TooLargeMessage);
                QCOMPARE(db.count("SELECT count(*) FROM Customers"), customers);
                QCOMPARE(db.count("SELECT count(*) FROM SalesManCustomers"), 0);
            } else {
                QCOMPARE(QString::number(next.value_or(-1)), expected);
                QVERIFY(saved.ok);
                QCOMPARE(QString::number(saved.code), expected);
            }
        } else {
            // InitOrder() needs the row of customer 12; without it the outcome would be NoCustomer
            // and the size of the code would never matter.
            QVERIFY(db.addCustomer(12, "x"));
            // Clears what an earlier case left in the static document. After a refusal its type
            // must be null.
            Order::Ord = OrderClass();
            const StartOutcome outcome = DocumentStart::InitOrder(
                db.db(), DocumentStartContext{12, "x", "", 1, 0}, code == "order" ? "O" : "S");
            if (expected == "refused") {
                QCOMPARE(int(outcome), int(StartOutcome::NumberTooLarge));
                QVERIFY(Order::Ord.Hdr.Type.isNull());
            } else {
                QCOMPARE(int(outcome), int(StartOutcome::Started));
                QCOMPARE(NumberText(Order::Ord.Hdr.Code), expected);
            }
        }
    }
};

// These tests make no widget, so the plain QCoreApplication of this macro is enough. A test that
// creates a QWidget would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TstNumbering)
#include "tst_numbering.moc"
