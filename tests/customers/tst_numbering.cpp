#include "CustomerFixture.h"
#include "customers/Numbering.h"

#include <QtTest>

// Base of OrderSerial: a number, NoRow (table without a row) or NoTable.
constexpr qint64 NoRow = -1;
constexpr qint64 NoTable = -2;
constexpr qint64 Fails = -1;

class TstNumbering : public QObject {
    Q_OBJECT
private slots:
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
        if (base >= 0) QVERIFY(db.setOrderBase(base));
        if (base == NoRow) QVERIFY(db.run("CREATE TABLE OrderSerial (Code INTEGER)"));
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

    void nullBaseCountsAsMissing() {
        CustomerFixture db;
        QVERIFY(db.run("CREATE TABLE OrderSerial (Code INTEGER)"));
        QVERIFY(db.run("INSERT INTO OrderSerial (Code) VALUES (NULL)"));
        QVERIFY(db.addHeader(41, "O"));
        QCOMPARE(OrderNumbering::next(db.db()).value_or(0), qint64(42));
    }
};

QTEST_GUILESS_MAIN(TstNumbering)
#include "tst_numbering.moc"
