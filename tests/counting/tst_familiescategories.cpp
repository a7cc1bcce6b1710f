/*
 * Checks how the categories of a tier are read and named, how order lines are made from them, and
 * when leftover photos are dropped. forTier reads the list and createLines turns it into lines of
 * an OrderClass, so a test can compare the list first and then the lines it led to. The database
 * is built anew before each data row, which leaves a test free to change rows or drop a table.
 */
#include "PhotoFixture.h"
#include "TestDb.h"
#include "TierFixture.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/records/OrderClass.h"
#include "counting/FamiliesCategories.h"

#include <QtTest>
#include <memory>

class TstFamiliesCategories : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDb> m_db;
    // Copies of a QSqlDatabase share one connection, so returning by value opens nothing new.
    QSqlDatabase db() const { return Connection::sqlConnection; }

private slots:
    void init() {
        // Comes first because the tier rows are written through m_db.
        m_db = std::make_unique<TestDb>();
        QVERIFY(PhotoFixture::buildSchema());
        QVERIFY(TierFixture::build([this](const QString &sql) { return m_db->exec(sql); }));
    }
    // Qt Test calls this after a failed test as well, so the next init does not meet the old
    // database.
    void cleanup() { m_db.reset(); }

    void categoriesOfATier_data() {
        QTest::addColumn<int>("tier");
        QTest::addColumn<QList<double>>("codes");
        QTest::addColumn<double>("firstExtraPoint");
        QTest::addColumn<QString>("tierName");
        // The category missing from Categories is not listed; one listed twice comes twice.
        QTest::newRow("tier 2") << 2 << QList<double>{31, 32, 31} << 10.0 << QString("فضي");
        // Two headers of one Typ: the rows of both, by Serial; the last Ratting row names it.
        QTest::newRow("two headers") << 3 << QList<double>{33, 31, 32} << 20.0 << QString("ذهبي");
        QTest::newRow("no rating, tier 0") << 0 << QList<double>{32} << 0.0 << QString("قبل");
        // A tier without a header is a successful read of nothing: ok must be true although the
        // list is empty.
        QTest::newRow("no header") << 9 << QList<double>{} << 0.0 << QString("قبل");
    }
    void categoriesOfATier() {
        QFETCH(int, tier);
        QFETCH(QList<double>, codes);
        QFETCH(double, firstExtraPoint);
        QFETCH(QString, tierName);
        // Starts false, so the check passes only if forTier reports its success.
        bool ok = false;
        const QList<FamiliesCategories::Category> list = FamiliesCategories::forTier(db(), tier, &ok);
        QVERIFY(ok);
        QList<double> got;
        for (const auto &c : list) got.append(c.code);
        // Compares order and repeats too: for tier 2 the result has to be 31, 32, 31.
        QCOMPARE(got, codes);
        if (!list.isEmpty()) QCOMPARE(list.first().extraPoint, firstExtraPoint);
        // The last argument is the name to fall back on; the two cases without a rating get it
        // back.
        QCOMPARE(FamiliesCategories::tierName(db(), tier, QStringLiteral("قبل")), tierName);

        OrderClass doc;
        // The result tells whether lines were made. An empty list gives false and no lines, while
        // the three entries of tier 2 give true and three lines, the repeated 31 included.
        QCOMPARE(FamiliesCategories::createLines(doc, list), !codes.isEmpty());
        QCOMPARE(doc.Stock.size(), codes.size());
    }

    void freshLinesCarryTheTargetsAndExistingLinesStay() {
        OrderClass doc;
        QVERIFY(FamiliesCategories::createLines(doc, FamiliesCategories::forTier(db(), 2)));
        const StockTrans &first = doc.Stock.at(0);
        QCOMPARE(first.ItemCode, 31.0);
        QCOMPARE(first.ItemName, QStringLiteral("شاي"));
        QCOMPARE(first.QTY, 0.0);
        QCOMPARE(first.Bonos, 0.0);
        // Price carries the category's target quantity: 6 for the first row of 31 and 7 for its
        // second, the same values that oneCategoryOfTheTier reads as targetQty.
        QCOMPARE(first.Price, 6.0);
        QCOMPARE(first.Discount, 3.0);
        QCOMPARE(first.QTY1, 1.0);
        QCOMPARE(first.Equivalance, 1.0);
        QCOMPARE(first.Total, 0.0);
        QCOMPARE(first.ExternalCode, QStringLiteral("31"));
        QCOMPARE(first.Parent1, 0.0);
        QVERIFY(first.Remarks.isEmpty());
        QCOMPARE(doc.Stock.at(2).Price, 7.0);  // the second row of 31 has its own targets

        // Shown again (after the camera or the checkout's back): lines untouched.
        StockTrans counted = doc.Stock.at(1);
        counted.QTY = 5;
        counted.Remarks = QStringLiteral("رف فارغ");
        doc.Stock.replace(1, counted);
        // The document already has lines, so nothing is made and the result is false, even though
        // the tier does have categories.
        QVERIFY(!FamiliesCategories::createLines(doc, FamiliesCategories::forTier(db(), 2)));
        QCOMPARE(doc.Stock.size(), 3);
        QCOMPARE(doc.Stock.at(1).QTY, 5.0);
        QCOMPARE(doc.Stock.at(1).Remarks, QStringLiteral("رف فارغ"));
    }

    void oneCategoryOfTheTier() {
        QList<double> prices;
        // The third argument narrows the tier to one category. Both rows of 31 must come, in their
        // order, not just the first.
        for (const auto &c : FamiliesCategories::forTier(db(), 2, 31)) prices.append(c.targetQty);
        QCOMPARE(prices, (QList<double>{6, 7}));
        QVERIFY(FamiliesCategories::forTier(db(), 2, 33).isEmpty());  // another tier's
    }

    void failedReadIsToldApart() {
        QVERIFY(m_db->exec("DROP TABLE Categories"));
        // Starts true, so the failed read has to lower it. The empty list alone would look like a
        // tier without a header.
        bool ok = true;
        QVERIFY(FamiliesCategories::forTier(db(), 2, &ok).isEmpty());
        QVERIFY(!ok);
    }

    // Photos under a fresh count's number belong to a count left unsaved, unless a stored
    // families count has the number.
    void leftoverPhotos_data() {
        QTest::addColumn<QString>("stored");  // a Header row, or none
        QTest::addColumn<int>("kept");
        QTest::newRow("no stored count") << QString() << 1;
        QTest::newRow("a stored families count") << "INSERT INTO Header (Code, Type) VALUES (12, 'A')" << 3;
        // Only the type 'A' header in the case above protects the photos; an order with the same
        // number 12 does not.
        QTest::newRow("a stored order of that number") << "INSERT INTO Header (Code, Type) VALUES (12, 'O')" << 1;
    }
    void leftoverPhotos() {
        QFETCH(QString, stored);
        QFETCH(int, kept);
        if (!stored.isEmpty()) QVERIFY(m_db->exec(stored));
        // Sts holds the count's number. Two photos belong to 12 and one to 11, so dropping those
        // of 12 leaves 1, whichever customer they show, and keeping them leaves 3.
        QVERIFY(m_db->exec("INSERT INTO CustomerImagesLoyality (CustomerCode, Sts, Serial) VALUES "
                           "('7', 12, 1), ('8', 12, 2), ('7', 11, 3)"));
        QString error;
        QVERIFY2(FamiliesCategories::dropLeftoverPhotos(db(), 12, &error), qPrintable(error));
        QCOMPARE(Sql::scalar(db(), "SELECT count(*) FROM CustomerImagesLoyality").toInt(), kept);
    }
};

QTEST_MAIN(TstFamiliesCategories)
#include "tst_familiescategories.moc"
