// Empty texts are stored empty, never NULL. A line nobody wrote a remark on, from each entry
// screen, is saved with the empty remark and uploads <Remarks></Remarks>; ExpDate and
// Remarks2, which no screen sets, stay NULL and upload "null", as does a NULL remark that an
// older file holds. The other savers store their empty texts as "" too.
#include "../catalog/GridScreen.h"
#include "../catalog/VanSaleFixture.h"
#include "catalog/VanSaleEntry.h"
#include "checkout/DocumentSave.h"
#include "counting/Counting.h"
#include "counting/Counting2.h"
#include "customers/DailyReportStore.h"
#include "customers/PhotoStore.h"
#include "customers/VisitClose.h"
#include "entry/TestListView.h"
#include "sync/DocumentUploadXml.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Both halves of a check rely on this code: save() writes the document under it and
// storedAndSent() builds the upload of the same one. Rows inserted by plain SQL have to use 5 too.
constexpr double DocumentCode = 5;

// The quotes make an empty text visible as '' and keep it apart from NULL.
QString shown(const QVariant &v) { return v.isNull() ? QStringLiteral("NULL") : "'" + v.toString() + "'"; }

// The stored Remarks, Remarks2 and ExpDate of each line, and the remark children of each
// Item of the document's upload.
QString storedAndSent(const QString &type) {
    QStringList out;
    for (const QSqlRecord &r : Sql::select(Connection::sqlConnection,
                                           "SELECT Remarks, Remarks2, ExpDate FROM StockTransactions ORDER BY LiNumber"))
        out << shown(r.value(0)) + " " + shown(r.value(1)) + " " + shown(r.value(2));
    const DocumentUploadXml::Message m = DocumentUploadXml::build(Connection::sqlConnection, type, DocumentCode, 1);
    // The error becomes the returned text, so the caller's QCOMPARE fails and shows it.
    if (m.outcome != DocumentUploadXml::Message::Outcome::Ready) return "no message: " + m.error;
    // Matches only where Remarks and Remarks2 stand side by side as the last children of an Item.
    // The captures follow the stored lines in the list, so a document of one line gives two parts
    // joined by a bar.
    static const QRegularExpression remarks("<Item>.*?(<Remarks>.*?</Remarks><Remarks2>.*?</Remarks2>)</Item>");
    for (auto it = remarks.globalMatch(m.text); it.hasNext();) out << it.next().captured(1);
    return out.join(" | ");
}

// Saves the current document as the checkout does, with an empty remarks box.
bool save() {
    // A fixture has to be alive here: the save goes to the file named by Connection::Connection,
    // and storedAndSent() reads it back through Connection::sqlConnection.
    Order::Ord.Hdr.Code = DocumentCode;
    DocumentSaveInput in;
    in.databasePath = Connection::Connection;
    in.remarks = QStringLiteral("");
    const DocumentSaveResult r = DocumentSave().run(Order::Ord, in);
    if (!r.saved()) qWarning("save: %s", qPrintable(r.error));
    return r.saved();
}

// One stored line with its Remarks, Remarks2 and ExpDate, then the upload of that line. A second
// line would add parts and fail the comparison.
const QString Expected = "'' NULL NULL | <Remarks></Remarks><Remarks2>null</Remarks2>";

}  // namespace

class TstEmptyTexts : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init() before each test function and each data row, so a value left in OPP by
    // one does not reach the next.
    void init() { Connection::OPP = 0; }

    // The list, grid and counting screens share the entry core over one item table.
    void entryScreens_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("type");
        QTest::newRow("list entry") << "ListViewTab" << "S";
        QTest::newRow("grid") << "gridTab" << "O";
        QTest::newRow("quantity count") << "Counting" << "C";
        QTest::newRow("mark count") << "Counting2" << "C";
    }
    void entryScreens() {
        QFETCH(QString, view);
        QFETCH(QString, type);
        // Declared before nav, so the database outlives the screens, which are destroyed first.
        EntryFixture db;
        QVERIFY(db.run("INSERT INTO Customers (Code, Name) VALUES (7, 'متجر الأمل')"));
        QVERIFY(db.run("INSERT INTO Settings (CatalogLisyView, ListViewCount) VALUES (3, 3)"));
        Order::Ord.Hdr.Type = type;
        Navigator nav;
        nav.resize(1280, 800);
        nav.show();
        View *pushed = nav.pushView(view);
        // A pushed view may be an EntryFrame, whose active inner view is the screen, or the screen
        // itself. If neither cast succeeds, the QVERIFY ends the test before screen is used.
        auto *frame = qobject_cast<EntryFrame *>(pushed);
        auto *screen = qobject_cast<TestListView *>(frame ? frame->inner()->activeView() : pushed);
        QVERIFY(screen);
        ListScreenSteps::settle();
        if (qobject_cast<Counting *>(screen)) screen->browser().display(0);
        else ListScreenSteps::tapCategory(screen->browser(), 1);
        const int row = ListScreenSteps::rowOf(screen->browser(), 101);
        QVERIFY(row >= 0);
        // Item 101 is entered by a mark, by a quantity followed by AddItem, or by a tap and the
        // plus button, depending on the screen. Each way must end with exactly one line in
        // Order::Ord.Stock.
        if (auto *marks = qobject_cast<Counting2 *>(screen)) {
            marks->counting().tap(row);
            marks->counting().mark(2);
        } else if (auto *count = qobject_cast<Counting *>(screen)) {
            count->counting().tap(row);
            count->entry().setField(ItemEntry::Field::Qty, QStringLiteral("3"));
            count->AddItem(101);
        } else {
            screen->tapItem(row);
            screen->findChild<QPushButton *>("cmdPlus")->click();
            ListScreenSteps::settle();
        }
        QCOMPARE(Order::Ord.Stock.size(), 1);
        QVERIFY(save());
        QCOMPARE(storedAndSent(type), Expected);
        // Callouts still open are closed here so that the next data row does not start with them.
        for (Callout *c : Callout::openCallouts()) c->closeWith();
    }

    void vanSale() {
        VanSaleFixture db;
        QVERIFY(db.run("INSERT INTO Customers (Code, Name) VALUES (7, 'بقالة الأمل')"));
        VanSaleEntry sale;
        sale.FillCategoies();
        // search() does the adding as well: when it reports One, the order already holds the line,
        // so no separate step comes before saving.
        QCOMPARE(sale.search("007"), VanSaleEntry::Found::One);
        QCOMPARE(Order::Ord.Stock.size(), 1);
        QVERIFY(save());
        QCOMPARE(storedAndSent("O"), Expected);
    }

    // A line held in memory with a null remark (a cleared text) is stored empty all the same.
    void clearedRemarkInMemory() {
        EntryFixture db;
        QVERIFY(db.run("INSERT INTO Customers (Code, Name) VALUES (7, 'متجر الأمل')"));
        StockTrans t;
        t.ItemCode = 101;
        t.QTY = 1;
        t.Price = 2;
        // clear() leaves a null QString, which Qt would bind as NULL if the save passed it on
        // unchanged.
        t.Remarks.clear();
        Order::Ord.Stock.append(t);
        QVERIFY(save());
        QCOMPARE(storedAndSent("S"), Expected);
    }

    // Each saver given null texts (cleared fields, labels never set): the columns read back.
    void saversStoreEmptyTexts_data() {
        // The tag of a row picks the saver, so it has to match one of the names tested below. A
        // visit is stored in Header too, which is why two rows query that table.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("stored");
        QTest::newRow("document header") << "SELECT CustName, Remarks, nTime, Sign FROM Header" << "'' '' '' ''";
        QTest::newRow("visit") << "SELECT CustName, Remarks, nTime FROM Header" << "'' '' ''";
        QTest::newRow("daily report") << "SELECT Dat, ModSales, ModCollection, Remarks, CurrentSales FROM DailyReport"
                                      << "'' '' '' '' ''";
        QTest::newRow("customer photo") << "SELECT Remarks FROM CustomerImages" << "''";
    }
    void saversStoreEmptyTexts() {
        QFETCH(QString, query);
        QFETCH(QString, stored);
        const QByteArray saver = QTest::currentDataTag();
        EntryFixture db;
        QString error;
        if (saver == "document header") {
            Order::Ord.Hdr.Code = DocumentCode;
            Order::Ord.Hdr.CustName = QString();
            // One line is needed, since a document without lines is refused as NoLines. The
            // remarks of the input stay unset, the null case that save() above does not cover.
            Order::Ord.Stock.append(StockTrans());
            DocumentSaveInput in;
            in.databasePath = Connection::Connection;
            QVERIFY(DocumentSave().run(Order::Ord, in).saved());
        } else if (saver == "visit") {
            VisitCloseRequest r;
            r.databasePath = Connection::Connection;
            r.customerCode = 7;
            const VisitCloseResult result = VisitClose::run(r);
            QVERIFY2(result.ok, qPrintable(result.message()));
        } else if (saver == "daily report") {
            DailyReportStore::Report r;
            r.customer = 7;
            QVERIFY2(DailyReportStore::save(db.db(), r, false, &error), qPrintable(error));
        } else if (saver == "customer photo") {
            PhotoStore::Photo photo;
            photo.customer = 7;
            photo.png = QByteArray("png");
            const PhotoStore::SaveResult result = PhotoStore::save(db.db(), photo);
            QVERIFY2(result.saved, qPrintable(result.error));
        }
        const auto rows = Sql::select(db.db(), query);
        QCOMPARE(rows.size(), 1);
        QStringList got;
        for (int i = 0; i < rows[0].count(); ++i) got << shown(rows[0].value(i));
        QCOMPARE(got.join(' '), stored);
    }

    // Inserts by SQL, because the savers would turn the null remark into an empty one. Remarks2
    // and ExpDate are not named in the insert and stay NULL, so the result differs from Expected
    // in Remarks alone.
    void olderFileNullStillTravelsAsNull() {
        EntryFixture db;
        QVERIFY(db.run("INSERT INTO Customers (Code, Name) VALUES (7, 'متجر الأمل')"));
        QVERIFY(db.run("INSERT INTO Header (Code, Type, Customer, Status) VALUES (5, 'S', '7', 0)"));
        QVERIFY(db.run("INSERT INTO StockTransactions (Code, Type, ItemCode, QTY, Price, Remarks, LiNumber) "
                       "VALUES (5, 'S', 101, 1, 2, NULL, 1)"));
        QCOMPARE(storedAndSent("S"), "NULL NULL NULL | <Remarks>null</Remarks><Remarks2>null</Remarks2>");
    }
};

// Widgets are shown and clicked in these tests, which needs the QApplication this macro creates.
QTEST_MAIN(TstEmptyTexts)
#include "tst_emptytexts.moc"
