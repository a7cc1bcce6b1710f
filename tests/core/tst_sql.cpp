/*
 * Exercises the Sql helpers on a real database: bound values, the last row of a table, and
 * transactions tied to a scope. Each test creates its TestDb first, then sets up tables through
 * db.exec and reads them back through Connection::sqlConnection, so both must reach the same
 * database.
 */
#include "TestDb.h"
#include "core/Connection.h"
#include "core/Sql.h"

#include <QtTest>

class TstSql : public QObject {
    Q_OBJECT
private slots:
    void bindsValuesInsteadOfSplicingThem() {
        TestDb db;
        QVERIFY(db.exec("CREATE TABLE T (Name TEXT)"));
        // Spliced between quotes, this text would end the literal and drop T; bound, it must come
        // back unchanged.
        const QString hostile = "x'); DROP TABLE T; --";
        QVERIFY(Sql::exec(Connection::sqlConnection, "INSERT INTO T VALUES (:T1)", {{":T1", hostile}}));
        QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT Name FROM T").toString(), hostile);
        QVERIFY(Sql::tableExists(Connection::sqlConnection, "T"));
    }
    void lastRowWins() {
        TestDb db;
        QVERIFY(!Sql::lastRow(Connection::sqlConnection, "DeviceInfo").has_value());
        QVERIFY(db.exec("CREATE TABLE DeviceInfo (DPI INTEGER)"));
        // An empty table gives no value, just like the missing one above.
        QVERIFY(!Sql::lastRow(Connection::sqlConnection, "DeviceInfo").has_value());
        QVERIFY(db.exec("INSERT INTO DeviceInfo VALUES (120)"));
        QVERIFY(db.exec("INSERT INTO DeviceInfo VALUES (240)"));
        QCOMPARE(Sql::lastRow(Connection::sqlConnection, "DeviceInfo")->value("DPI").toInt(), 240);
    }
    void transactionRollsBackUnlessCommitted() {
        TestDb db;
        QVERIFY(db.exec("CREATE TABLE T (N INTEGER)"));
        {
            // Leaving the block without commit() undoes the insert, so the count is read after it.
            Sql::Transaction t(Connection::sqlConnection);
            QVERIFY(t.ok());
            QVERIFY(db.exec("INSERT INTO T VALUES (1)"));
        }
        QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT count(*) FROM T").toInt(), 0);
        {
            Sql::Transaction t(Connection::sqlConnection);
            QVERIFY(db.exec("INSERT INTO T VALUES (1)"));
            QVERIFY(t.commit());
        }
        QCOMPARE(Sql::scalar(Connection::sqlConnection, "SELECT count(*) FROM T").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TstSql)
#include "tst_sql.moc"
