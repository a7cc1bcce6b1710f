/*
 * Checks the item search queries held in Connection against a small database whose rows are chosen
 * so that a wrong filter, sort order, price or stock lookup changes the result. Each test creates
 * a TestDb, fills it with buildFixture, sends a query through run with three bound values, then
 * compares the code list from codes or single fields from itemRow. Tables are made through TestDb,
 * while documents and queries go through Connection::sqlConnection, so both must reach the same
 * database and the TestDb must come first.
 */
#include "DocumentTables.h"
#include "TestDb.h"
#include "core/Connection.h"
#include "core/Sql.h"
#include "core/records/Header.h"
#include "core/records/StockTrans.h"
#include "core/records/Stored.h"

#include <QtTest>

namespace {

// Items:   1 Apple        category 10, serial 3, active, stock row 12, own Balance 999, Discount 7
//          2 Apricot      category 10, serial 1, inactive (-1)
//          3 Apple green  category 10, serial 2, Active NULL
//          6 Apple juice  category 20, serial 4, active, no stock row
//          4 Banana       active, not among the representative's items
//          5 Almond       competitor item (Opp 1)
// Documents holding item 1: customer 7 orders 2 (price 4.75, then 4.8) and 1 (4.5), stored
// with the greater code first; customer 8 order 3 (1); customer 7 invoice 9 (2, 3 units out);
// customer 8 return 4 (1 unit back).
void buildFixture(TestDb &db) {
    // Item carries its own Balance and Discount so that their names clash with the figures the
    // queries compute.
    QVERIFY(db.exec(
        "CREATE TABLE Item (ItemCode INTEGER NOT NULL, ItemName TEXT, Price REAL, Category INTEGER,"
        " Active INTEGER, Serial INTEGER, Balance REAL, Opp INTEGER DEFAULT 0, Discount Real)"));
    // The key is text while ItemCode is an integer, so '1' and '1.0' can stand side by side as two
    // rows for item 1.
    QVERIFY(db.exec("CREATE TABLE ItemQTY (Code TEXT PRIMARY KEY, QTY REAL, QTY2 REAL)"));
    QVERIFY(db.exec("CREATE TABLE SalesManItemTarget (SalesMan INTEGER, ItemCode INTEGER, TargetAmount REAL)"));
    createHeaderAndLineTables(db);
    // Serial runs against the code order: sorted by it, items 1, 2, 3 and 6 come out as 2, 3, 1,
    // 6, which the expected lists rely on.
    QVERIFY(db.exec("INSERT INTO Item VALUES (1, 'Apple', 5, 10, 1, 3, 999, 0, 7),"
                    " (2, 'Apricot', 6, 10, -1, 1, 0, 0, 0), (3, 'Apple green', 7, 10, NULL, 2, 0, 0, 0),"
                    " (6, 'Apple juice', 8, 20, 1, 4, 0, 0, 0), (4, 'Banana', 9, 10, 1, 5, 0, 0, 0),"
                    " (5, 'Almond', 3, 10, 1, 6, 0, 1, 0)"));
    QVERIFY(db.exec("INSERT INTO ItemQTY VALUES ('1', 12, NULL)"));
    // Item 4 is left out and item 5 is put in, so Banana is dropped for lack of a target and
    // Almond for its Opp value alone.
    QVERIFY(db.exec("INSERT INTO SalesManItemTarget (SalesMan, ItemCode) VALUES (1, 1), (1, 2), (1, 3), (1, 5), (1, 6)"));

    // Each pair in lines is price, then quantity.
    struct Doc { double code; const char *type; double customer; QList<QPair<double, double>> lines; };
    // Order 2 goes in before order 1, so a query that took the last stored document would answer
    // 4.5 instead of 4.75.
    const QList<Doc> docs{
        {2, "O", 7, {{4.75, 1}, {4.8, 1}}}, {1, "O", 7, {{4.5, 1}}}, {3, "O", 8, {{1, 1}}},
        {9, "S", 7, {{2, 3}}}, {4, "X", 8, {{1, 1}}}};
    for (const auto &d : docs) {
        Header h;
        h.Code = d.code;
        h.Type = QString::fromLatin1(d.type);
        h.Customer = d.customer;
        QVERIFY(Stored::insertByPosition(Connection::sqlConnection, "Header", Header::columns(), h.storedValues()));
        // Line numbers restart at 1 in each document; the first-line price expected by lastPrice
        // depends on them.
        int n = 0;
        for (const auto &[price, qty] : d.lines) {
            StockTrans t;
            t.ItemCode = 1;
            t.Price = price;
            t.QTY = qty;
            QVERIFY(Stored::insertByPosition(Connection::sqlConnection, "StockTransactions",
                                             StockTrans::columns(), t.storedValues(h, ++n)));
        }
    }
}

// Binds :T1 to the name or code pattern or the category, :T2 to the customer and :T3 to the
// document type. An SQL error is printed as a warning, and the verdict is left to the caller's
// comparison.
QList<QSqlRecord> run(const QString &query, const QVariant &t1, const QVariant &t2, const QVariant &t3) {
    QString error;
    const auto rows = Sql::select(Connection::sqlConnection, query,
                                  {{":T1", t1}, {":T2", t2}, {":T3", t3}}, &error);
    if (!error.isEmpty()) qWarning() << error;
    return rows;
}

// Keeps row order and duplicates, so comparing the list also checks sorting, and counting a code
// shows whether an item was repeated.
QList<int> codes(const QList<QSqlRecord> &rows) {
    QList<int> c;
    for (const auto &r : rows) c.append(r.value("ItemCode").toInt());
    return c;
}

// Gives the first row with this code, or an empty record when there is none.
QSqlRecord itemRow(const QList<QSqlRecord> &rows, int code) {
    for (const auto &r : rows)
        if (r.value("ItemCode").toInt() == code) return r;
    return {};
}

}  // namespace

// QtTest pairs a slot with the one of the same name ending in _data and runs it once per data row,
// so each row gets a freshly built database.
class TstSearchQueries : public QObject {
    Q_OBJECT
private slots:
    void filters_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QList<int>>("items");
        QTest::newRow("name, active only: inactive and NULL Active left out")
            << Connection::SearchLikeItemNameItemCode << QVariant("%Ap%") << QList<int>{1, 6};
        QTest::newRow("name, edit keeps inactive and NULL Active")
            << Connection::SearchLikeItemNameItemCodeEdit << QVariant("%Ap%") << QList<int>{2, 3, 1, 6};
        QTest::newRow("code pattern") << Connection::SearchLikeItemNameItemCode << QVariant("%6%")
                                      << QList<int>{6};
        // The bare "%" matches Banana and Almond too, which "%Ap%" does not, so here their absence
        // comes from the target and Opp conditions.
        QTest::newRow("competitor and non-target items never listed")
            << Connection::SearchLikeItemNameItemCodeEdit << QVariant("%") << QList<int>{2, 3, 1, 6};
        QTest::newRow("category, active only") << Connection::SeachAll << QVariant(10) << QList<int>{1};
        QTest::newRow("category given as text") << Connection::SeachAll << QVariant("10") << QList<int>{1};
        QTest::newRow("category, edit") << Connection::SeachAllEdit << QVariant(10) << QList<int>{2, 3, 1};
        QTest::newRow("no match") << Connection::SearchLikeItemNameItemCode << QVariant("%zzz%")
                                  << QList<int>{};
    }
    void filters() {
        QFETCH(QString, query);
        QFETCH(QVariant, value);
        QFETCH(QList<int>, items);
        TestDb db;
        buildFixture(db);
        QCOMPARE(codes(run(query, value, 7, "O")), items);
    }

    void lastPrice_data() {
        QTest::addColumn<QVariant>("customer");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("price");
        // Orders 2 and 1 are the candidates, since 3 and 4 belong to customer 8 and 9 has another
        // type. Code 2 wins, and its first line gives 4.75, not the later 4.8.
        QTest::newRow("greater code wins, its first line") << QVariant(7) << "O" << 4.75;
        QTest::newRow("customer bound as a real") << QVariant(7.0) << "O" << 4.75;
        QTest::newRow("customer bound as text") << QVariant("7") << "O" << 4.75;
        QTest::newRow("another customer") << QVariant(8) << "O" << 1.0;
        QTest::newRow("another type") << QVariant(7) << "S" << 2.0;
        // Return 4 has type X but belongs to customer 8, so customer and type must match on the
        // same document; otherwise item 1 falls back to its Price of 5.
        QTest::newRow("no document of that type: own price") << QVariant(7) << "X" << 5.0;
        // A QVariant built from a type alone is null and is bound as SQL NULL, which matches no
        // customer.
        QTest::newRow("no customer: own price") << QVariant(QMetaType::fromType<double>()) << "O" << 5.0;
    }
    void lastPrice() {
        QFETCH(QVariant, customer);
        QFETCH(QString, type);
        QFETCH(double, price);
        TestDb db;
        buildFixture(db);
        const auto rows = run(Connection::SearchLikeItemNameItemCode, "%Apple%", customer, type);
        QCOMPARE(itemRow(rows, 1).value("LastPrice").toDouble(), price);
        QCOMPARE(itemRow(rows, 6).value("LastPrice").toDouble(), 8.0);  // never sold: own price
    }

    void stockFiguresByName() {
        TestDb db;
        buildFixture(db);
        for (const QString &query : {Connection::SearchLikeItemNameItemCode, Connection::SeachAllEdit}) {
            // The two queries read :T1 differently, one as a category and the other as a pattern;
            // both values bring back item 1.
            const QVariant t1 = query == Connection::SeachAllEdit ? QVariant(10) : QVariant("%Apple%");
            const auto rows = run(query, t1, 7, "O");
            // QSqlRecord answers a name with the first field that bears it, so if a query returns
            // two Balance fields, the computed one has to come first.
            const QSqlRecord apple = itemRow(rows, 1);
            // A field missing from an empty record reads as 0.0, so the zero checks below mean
            // something only once the row is known to exist.
            QVERIFY(!apple.isEmpty());
            // Item's own Balance (999) and Discount (7) must not answer for the computed ones.
            QCOMPARE(apple.value("Balance").toDouble(), -2.0);  // 3 out on the invoice, 1 back
            QCOMPARE(apple.value("Discount").toDouble(), 0.0);
            QCOMPARE(apple.value("Stock").toDouble(), 12.0);
            for (const char *zero : {"Qty", "Bonos", "Price3"}) QCOMPARE(apple.value(zero).toDouble(), 0.0);
            // Every column of Item is there.
            QCOMPARE(apple.value("ItemName").toString(), QStringLiteral("Apple"));
            QCOMPARE(apple.value("Category").toInt(), 10);
            QCOMPARE(apple.value("Serial").toInt(), 3);
        }
        const auto juice = itemRow(run(Connection::SearchLikeItemNameItemCode, "%juice%", 7, "O"), 6);
        QCOMPARE(juice.value("Stock").toDouble(), 0.0);    // no ItemQTY row
        QCOMPARE(juice.value("Balance").toDouble(), 0.0);  // no lines
    }

    // The stock row is found by its key text, and an item is listed once whatever ItemQTY holds.
    void stockRowByKeyText_data() {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<double>("stock");
        QTest::newRow("whole number text") << "('1', 12, NULL)" << 12.0;
        QTest::newRow("written as a real") << "('1.0', 4, NULL)" << 4.0;
        // The '1.0' row is inserted first, so 12 cannot come from taking the first row, and a
        // plain numeric join would list item 1 twice.
        QTest::newRow("both texts: the plain one, item once") << "('1.0', 4, NULL), ('1', 12, NULL)" << 12.0;
        // As a number '001' equals 1, so a numeric comparison would wrongly give 5.
        QTest::newRow("padded text is another key") << "('001', 5, NULL)" << 0.0;
        QTest::newRow("empty QTY") << "('1', NULL, NULL)" << 0.0;
        QTest::newRow("another item's row") << "('10', 3, NULL)" << 0.0;
    }
    void stockRowByKeyText() {
        QFETCH(QString, rows);
        QFETCH(double, stock);
        TestDb db;
        buildFixture(db);
        // The fixture's own '1' row must go: it would clash with the new '1' rows on the primary
        // key, and would answer 12 in the other cases.
        QVERIFY(db.exec("DELETE FROM ItemQTY"));
        // The text is a whole VALUES list, which lets one data row insert several stock rows.
        QVERIFY(db.exec("INSERT INTO ItemQTY VALUES " + rows));
        for (const QString &query : {Connection::SearchLikeItemNameItemCode, Connection::SeachAllEdit}) {
            const QVariant t1 = query == Connection::SeachAllEdit ? QVariant(10) : QVariant("%Apple%");
            const auto found = run(query, t1, 7, "O");
            QCOMPARE(codes(found).count(1), 1);
            QCOMPARE(itemRow(found, 1).value("Stock").toDouble(), stock);
        }
    }
};

// Runs the tests under a QCoreApplication, with no display needed. The moc include follows because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstSearchQueries)
#include "tst_searchqueries.moc"
