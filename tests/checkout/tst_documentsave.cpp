/*
 * Saves documents into a fixture database, converts suggested orders, and compares what the tables
 * and the in-memory document hold afterwards. A test builds its document with CheckoutFixture,
 * changes it, passes it to DocumentSave or SuggestedOrderConversion, then reads the tables with
 * plain SQL or looks at the document itself. The save clock is a fixed time, so dates and times
 * can be compared as literal text on whatever day the tests run. Each test, and each data row,
 * builds a fixture of its own, while the steps inside one test build on the rows stored by the
 * steps before them.
 */
#include "CheckoutFixture.h"
#include "checkout/DocumentSave.h"
#include "checkout/SuggestedOrderConversion.h"
#include "core/Connection.h"

#include <QtTest>

namespace {
// The single-digit parts show the padding: the header is expected to hold 9:05:07, with minutes
// and seconds padded and the hour not.
const QDateTime SaveTime(QDate(2026, 12, 26), QTime(9, 5, 7));
DocumentSave saver() {
    return DocumentSave([] { return SaveTime; });
}
// Some types do not store these values as given: X and C keep payment 0 instead of 2, and only the
// A row expects the 4, in Warehouse2, where the other types expect 3.
DocumentSaveInput input(const QString &path, int payMethod = 2) {
    DocumentSaveInput in;
    in.databasePath = path;
    in.remarks = QStringLiteral("تسليم صباحا");
    in.payMethod = payMethod;
    in.signature = QStringLiteral("iVBORw0KGgo=");
    in.extraPointCount = 4;
    return in;
}
// Spells out NULL, because QVariant::toString() gives the same empty text for a NULL column and an
// empty one; the line rows expect an empty Remarks beside a NULL Remarks2.
QString columnText(const QSqlRecord &r, const QString &c) {
    const QVariant v = r.value(c);
    return v.isNull() ? QStringLiteral("NULL") : v.toString();
}
}  // namespace

class TstDocumentSave : public QObject {
    Q_OBJECT
private slots:
    // inOut is expected on each stored line: -1 for S, 1 for X, 0 for the rest. Type L has two
    // rows because its Status depends on LoadingAtWarehouse: 1 when loading, 0 otherwise.
    void savePerType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("payMethod");
        QTest::addColumn<QString>("warehouse2");
        QTest::addColumn<QString>("inOut");
        QTest::newRow("order") << "O" << false << "0" << "2" << "3" << "0";
        QTest::newRow("sales invoice") << "S" << false << "0" << "2" << "3" << "-1";
        QTest::newRow("return: no payment") << "X" << false << "0" << "0" << "3" << "1";
        QTest::newRow("suggested order") << "B" << false << "0" << "2" << "3" << "0";
        QTest::newRow("approved order loaded") << "L" << true << "1" << "2" << "3" << "0";
        QTest::newRow("approved order") << "L" << false << "0" << "2" << "3" << "0";
        QTest::newRow("count: no payment") << "C" << false << "0" << "0" << "3" << "0";
        QTest::newRow("families count: extra points") << "A" << false << "0" << "2" << "4" << "0";
    }
    void savePerType() {
        QFETCH(QString, type);
        QFETCH(bool, loading);
        QFETCH(QString, status);
        QFETCH(QString, payMethod);
        QFETCH(QString, warehouse2);
        QFETCH(QString, inOut);
        CheckoutFixture f;
        OrderClass doc = CheckoutFixture::document(type);
        doc.LoadingAtWarehouse = loading;
        // Called before the three lines are appended. They go in as 30, 10, 20 and are expected
        // back as 10, 20, 30, so LiNumber 1 to 3 follows the sorted order, not the order of entry.
        doc.Stock.sortBySerial();
        // Five decimals tell cutting from rounding: 1.23456 must be stored as 1.2345, where
        // rounding to four places would give 1.2346. The QTY1 of this line is expected in the
        // Price2 column.
        StockTrans a = CheckoutFixture::line(30, 2, 1.23456, 30);
        a.QTY1 = 1;
        a.Equivalance = 12;
        a.Discount = 10;
        a.Bonos = 1;
        doc.Stock.append(a);
        doc.Stock.append(CheckoutFixture::line(10, 1, 5, 10));
        doc.Stock.append(CheckoutFixture::line(20, 3, 2.5, 20));

        const DocumentSaveResult r = saver().run(doc, input(f.path()));
        QVERIFY2(r.saved(), qPrintable(r.error));

        const auto headers = Sql::select(f.db(), "SELECT * FROM Header");
        QCOMPARE(headers.size(), 1);
        const QSqlRecord &h = headers[0];
        const QList<QPair<QString, QString>> expected{
            {"Code", "12"},          {"Type", type},          {"Customer", "7"},
            {"Dat", "2026-12-26"},   {"Remarks", "تسليم صباحا"}, {"Tim", "9:05:07"},
            {"Status", status},      {"Device", "1"},         {"Curr", "1"},
            {"Rate", "1"},           {"CustName", "بقالة الأمل"}, {"WareHouse", "1"},
            {"VAT", "0"},            {"Sign", "iVBORw0KGgo="}, {"Discount", "0"},
            {"nTime", "8:15:00"},    {"OutTime", "9:05:07"},  {"XGPS", "0"},
            {"YGPS", "0"},           {"PayMethod", payMethod}, {"Warehouse2", warehouse2},
            {"Remarks2", ""},        {"VisitType", "2"},      {"NewCurrency", "1"},
            {"NewRate", "1"},        {"IdNumber", "0"}};
        // Together with SELECT *, this makes a column added to Header fail until it gets an
        // expected value. The column name is joined to both sides below so that a failure says
        // which column differs.
        QCOMPARE(h.count(), int(expected.size()));
        for (const auto &[column, value] : expected) QCOMPARE(column + "=" + columnText(h, column), column + "=" + value);

        const auto lines = Sql::select(f.db(), "SELECT * FROM StockTransactions ORDER BY rowid");
        QCOMPARE(lines.size(), 3);
        const QStringList columns{"Code", "Type", "ItemCode", "QTY", "Bonos", "Price", "Remarks", "InOut",
                                  "Price2", "LiNumber", "Unit", "Equivalance", "Discount", "ExpDate",
                                  "ShowInReport", "Remarks2"};
        const QList<QStringList> rows{
            {"12", type, "10", "1", "0", "5", "", inOut, "0", "1", "0", "0", "0", "NULL", "1", "NULL"},
            {"12", type, "20", "3", "0", "2.5", "", inOut, "0", "2", "0", "0", "0", "NULL", "1", "NULL"},
            {"12", type, "30", "2", "1", "1.2345", "", inOut, "1", "3", "0", "12", "10", "NULL", "1", "NULL"}};
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < columns.size(); ++c)
                QCOMPARE(columns[c] + "=" + columnText(lines[i], columns[c]), columns[c] + "=" + rows[i][c]);

        QCOMPARE(f.count("SELECT count(*) FROM PrintLog WHERE Code = '12' AND Type = :T AND Dat = '2026-12-26'",
                         {{":T", type}}),
                 1);
        // The in-memory header takes what the route and the prints read.
        QCOMPARE(doc.Hdr.Dat, QString("2026-12-26"));
        QCOMPARE(doc.Hdr.Remarks, QString("تسليم صباحا"));
        // The document in memory gets the payment method that was stored, so 0 for X and C
        // although the input asked for 2.
        QCOMPARE(doc.Hdr.PaymentMethod, payMethod.toDouble());
        QCOMPARE(doc.Hdr.XGPS, 0.0);
    }

    // An edit is keyed by code and type together. Three saves share code 12: O with items 1 and 2,
    // S with item 9, then O again with edit set and item 3 alone. The last must leave one O header
    // and one O line, numbered from 1 again, and must not touch the S document.
    void editReplacesItsRows() {
        CheckoutFixture f;
        OrderClass first = CheckoutFixture::document("O");
        first.Stock.append(CheckoutFixture::line(1, 1, 1));
        first.Stock.append(CheckoutFixture::line(2, 1, 1));
        QVERIFY(saver().run(first, input(f.path())).saved());
        OrderClass other = CheckoutFixture::document("S");  // same code, another type
        other.Stock.append(CheckoutFixture::line(9, 1, 1));
        QVERIFY(saver().run(other, input(f.path())).saved());

        OrderClass reopened = CheckoutFixture::document("O");
        reopened.edit = true;
        reopened.Hdr.VisitType = 0;
        reopened.Stock.append(CheckoutFixture::line(3, 4, 2));
        QVERIFY(saver().run(reopened, input(f.path())).saved());

        QCOMPARE(f.count("SELECT count(*) FROM Header WHERE Code = 12 AND Type = 'O'"), 1);
        QCOMPARE(f.count("SELECT count(*) FROM Header WHERE Code = 12 AND Type = 'S'"), 1);
        const auto lines = Sql::select(f.db(), "SELECT ItemCode, LiNumber FROM StockTransactions WHERE Type = 'O'");
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0].value("ItemCode").toInt(), 3);
        QCOMPARE(lines[0].value("LiNumber").toInt(), 1);
        QCOMPARE(f.count("SELECT count(*) FROM StockTransactions WHERE Type = 'S'"), 1);
    }

    void nothingIsStored_data() {
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<bool>("failingInsert");
        QTest::addColumn<QString>("blank");  // the header field the document lacks
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("error");  // what the result says, in part
        const int incomplete = int(DocumentSaveResult::Outcome::Incomplete);
        QTest::newRow("no lines") << false << false << "" << int(DocumentSaveResult::Outcome::NoLines) << "";
        QTest::newRow("second line refused") << true << true << "" << int(DocumentSaveResult::Outcome::Failed)
                                             << "disk refused the line";
        QTest::newRow("no type") << true << false << "type" << incomplete << DocumentSave::NoTypeMessage;
        QTest::newRow("a letter that is no type") << true << false << "letter" << incomplete
                                                  << DocumentSave::NoTypeMessage;
        QTest::newRow("no code") << true << false << "code" << incomplete << DocumentSave::NoCodeMessage;
        QTest::newRow("no customer") << true << false << "customer" << incomplete << DocumentSave::NoCustomerMessage;
        QTest::newRow("the fresh document after a save") << true << false << "all" << incomplete
                                                         << DocumentSave::NoTypeMessage;
    }
    void nothingIsStored() {
        QFETCH(bool, withLines);
        QFETCH(bool, failingInsert);
        QFETCH(QString, blank);
        QFETCH(int, outcome);
        QFETCH(QString, error);
        CheckoutFixture f;
        if (failingInsert)
            QVERIFY(f.run("CREATE TRIGGER refuse BEFORE INSERT ON StockTransactions WHEN NEW.LiNumber = 2 "
                          "BEGIN SELECT RAISE(ABORT, 'disk refused the line'); END"));
        OrderClass doc = CheckoutFixture::document("O");
        if (blank == "type") doc.Hdr.Type = QString();
        if (blank == "letter") doc.Hdr.Type = "Z";
        if (blank == "code") doc.Hdr.Code = NoValue;
        if (blank == "customer") doc.Hdr.Customer = NoValue;
        // Replaces the whole document, so it has to come before the lines are appended; done later
        // it would drop them, and the row would no longer test a document with lines.
        if (blank == "all") doc = OrderClass();
        if (withLines) {
            doc.Stock.append(CheckoutFixture::line(1, 1, 1));
            doc.Stock.append(CheckoutFixture::line(2, 1, 1));
        }
        const OrderClass before = doc;
        const DocumentSaveResult r = saver().run(doc, input(f.path()));
        QCOMPARE(int(r.outcome), outcome);
        QVERIFY2(r.error.contains(error), qPrintable(r.error));
        for (const char *table : {"Header", "StockTransactions", "PrintLog"})
            QCOMPARE(f.count(QString("SELECT count(*) FROM %1").arg(table)), 0);
        // Lines and Status in memory must be unchanged for each outcome, Failed included, whereas
        // Dat and Remarks are compared for Incomplete alone.
        QCOMPARE(doc.Stock.size(), withLines ? 2 : 0);
        QCOMPARE(doc.Hdr.Status, before.Hdr.Status);
        if (outcome == int(DocumentSaveResult::Outcome::Incomplete)) {
            // Refused before anything: the header in memory is as it was.
            QCOMPARE(doc.Hdr.Dat, before.Hdr.Dat);
            QCOMPARE(doc.Hdr.Remarks, before.Hdr.Remarks);
        }
    }

    // Sts is matched against the document code: when 12 is asked for, a row with Sts 13 does not
    // count and one with Sts 12 does. The matching row is still stored when the table is dropped,
    // so the last false comes from the failing query.
    void loyaltyPhoto() {
        CheckoutFixture f;
        QVERIFY(!DocumentSave::hasLoyaltyPhoto(f.db(), 12));
        QVERIFY(f.run("INSERT INTO CustomerImagesLoyality (CustomerCode, Sts, Serial) VALUES ('7', 13, 1)"));
        QVERIFY(!DocumentSave::hasLoyaltyPhoto(f.db(), 12));
        QVERIFY(f.run("INSERT INTO CustomerImagesLoyality (CustomerCode, Sts, Serial) VALUES ('7', 12, 2)"));
        QVERIFY(DocumentSave::hasLoyaltyPhoto(f.db(), 12));
        QVERIFY(f.run("DROP TABLE CustomerImagesLoyality"));
        QVERIFY(!DocumentSave::hasLoyaltyPhoto(f.db(), 12));  // a failing count counts as none
    }

    // The counts become document lines at price 1. Against a safety stock of 10, a count of 4
    // leaves 10 - 4 = 6 to order at the line's own price. A count of 12 leaves nothing and the
    // line goes, unless it has a bonus, when it stays with quantity 0. Targeted items nobody
    // counted are appended at the full 10; item 3, with a safety stock of 0, is not.
    void conversion_data() {
        QTest::addColumn<QString>("counts");  // item:qty[:bonus] of the suggested order
        QTest::addColumn<QString>("ordered");  // item:qty@price of the order
        QTest::addColumn<bool>("storedOrder");
        QTest::addColumn<double>("code");
        // Targets: item 1 safety 10 (price list 2 has 4.5), item 2 safety 10 (item price 3.25),
        // item 3 safety 0.
        QTest::newRow("count below the safety stock") << "1:4" << "1:6@1,2:10@3.25" << true << 901.0;
        QTest::newRow("count above it orders nothing") << "1:12" << "2:10@3.25" << false << 1.0;
        QTest::newRow("count above it with a bonus stays") << "1:12:2" << "1:0@1,2:10@3.25" << false << 1.0;
        QTest::newRow("no count: safety stock at the list price") << "" << "1:10@4.5,2:10@3.25" << false << 1.0;
        QTest::newRow("item without a target keeps its count") << "5:7" << "5:7@1,1:10@4.5,2:10@3.25" << true << 901.0;
    }
    void conversion() {
        QFETCH(QString, counts);
        QFETCH(QString, ordered);
        QFETCH(bool, storedOrder);
        QFETCH(double, code);
        CheckoutFixture f;
        // Three of these rows must be passed over: price 8 belongs to list 9, so item 2 falls back
        // to its own 3.25; the target of 50 belongs to customer 8; and header 5000 is of type B,
        // so the next order code is 900 + 1 = 901.
        for (const char *sql :
             {"INSERT INTO Item (ItemCode, ItemName, Price, Serial, ExternalCode, Parent1, Parent2) VALUES (1, 'شاي', 2, 5, 'E1', 7, 8)",
              "INSERT INTO Item (ItemCode, ItemName, Price, Serial) VALUES (2, 'سكر', 3.25, 6)",
              "INSERT INTO Item (ItemCode, ItemName, Price, Serial) VALUES (3, 'رز', 1, 7)",
              "INSERT INTO PriceListTransaction (PriceList, Item, Price) VALUES ('2', '1', 4.5)",
              "INSERT INTO PriceListTransaction (PriceList, Item, Price) VALUES ('9', '2', 8)",
              "INSERT INTO CustomerTarget (CustomerCode, ItemCode, SaftyStock) VALUES ('7', 1, '10')",
              "INSERT INTO CustomerTarget (CustomerCode, ItemCode, SaftyStock) VALUES ('7', 2, '10')",
              "INSERT INTO CustomerTarget (CustomerCode, ItemCode, SaftyStock) VALUES ('7', 3, '0')",
              "INSERT INTO CustomerTarget (CustomerCode, ItemCode, SaftyStock) VALUES ('8', 3, '50')",
              "INSERT INTO Header (Code, Type) VALUES (900, 'O')",
              "INSERT INTO Header (Code, Type) VALUES (5000, 'B')"})
            QVERIFY(f.run(QString::fromUtf8(sql)));
        // With no O header left, numbering starts at 1 although B 5000 is still stored.
        if (!storedOrder) QVERIFY(f.run("DELETE FROM Header WHERE Type = 'O'"));
        OrderClass doc = CheckoutFixture::document("B", 5000);
        // SkipEmptyParts turns the row without counts into a document without lines; an empty part
        // would have no second field for p[1] to read.
        for (const QString &c : counts.split(',', Qt::SkipEmptyParts)) {
            const QStringList p = c.split(':');
            StockTrans t = CheckoutFixture::line(p[0].toDouble(), p[1].toDouble(), 1);
            if (p.size() > 2) t.Bonos = p[2].toDouble();
            doc.Stock.append(t);
        }
        SuggestedOrderConversion::run(f.db(), doc);
        QCOMPARE(doc.Hdr.Type, QString("O"));
        QCOMPARE(doc.Hdr.Code, code);
        QCOMPARE(doc.Hdr.Status, 500);
        QStringList got;
        for (const StockTrans &t : doc.Stock)
            got << QString("%1:%2@%3").arg(t.ItemCode).arg(t.QTY).arg(t.Price);
        QCOMPARE(got.join(','), ordered);
        // Checked only when the conversion itself added item 1 from its target; where counts begin
        // with item 1, the line was built by the test. Total is 10 * 4.5 = 45, and Parent3, which
        // the insert leaves out, reads as 0.
        const int added = doc.Stock.indexOfItem(1);
        if (added >= 0 && !counts.startsWith("1:")) {
            const StockTrans &t = doc.Stock.at(added);
            QCOMPARE(t.ItemName, QString("شاي"));
            QCOMPARE(t.Serial, 5);
            QCOMPARE(t.ExternalCode, QString("E1"));
            QCOMPARE(t.Equivalance, 1.0);
            QCOMPARE(t.Total, 45.0);
            QCOMPARE(t.Parent1, 7.0);
            QCOMPARE(t.Parent3, 0.0);
        }
    }

    // With both tables gone the queries have nothing to read, and the conversion still finishes:
    // numbering starts at 1, and the counted line keeps its 4 as an item without a target does.
    void conversionWithoutTargetsOrTables() {
        CheckoutFixture f;
        QVERIFY(f.run("DROP TABLE CustomerTarget"));
        QVERIFY(f.run("DROP TABLE Header"));
        OrderClass doc = CheckoutFixture::document("B");
        doc.Stock.append(CheckoutFixture::line(1, 4, 2));
        SuggestedOrderConversion::run(f.db(), doc);
        QCOMPARE(doc.Hdr.Code, 1.0);
        QCOMPARE(doc.Stock.size(), 1);
        QCOMPARE(doc.Stock.at(0).QTY, 4.0);
    }
};

QTEST_GUILESS_MAIN(TstDocumentSave)
#include "tst_documentsave.moc"
