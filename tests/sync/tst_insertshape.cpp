// A server statement run as its prepared shape stores exactly what the text itself stores, to
// the type and the bit, and a text SQLite would read otherwise runs as it stands.
#include "core/Sql.h"
#include "sync/InsertShape.h"
#include "sync/ServerSqlAuthorizer.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {
// One literal into a column of every affinity.
QString everyAffinity(const QString &literal) {
    // arg() replaces every %1, so the same literal lands in all five columns and meets five
    // different affinities in one statement.
    return QStringLiteral("INSERT INTO T VALUES (%1, %1, %1, %1, %1)").arg(literal);
}
}  // namespace

// Each data row runs twice: through the authorizer into Shaped, and straight through the SQLite C
// API into Direct. The two tables have the same columns, so any difference in success, message,
// type or value comes from the way the statement was run.
class TstInsertShape : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_db = Sql::openConnection(m_dir.filePath("shape.db"));
        QVERIFY(m_db.isOpen());
        // The names differ from T, the name used in the data rows, so that the test can aim one
        // text at either table.
        for (const char *t : {"Shaped", "Direct"})
            QVERIFY(Sql::exec(m_db, QStringLiteral("CREATE TABLE %1 (a INTEGER, b REAL, c TEXT, d NUMERIC, e BLOB)").arg(t)));
        // One authorizer for every row, so that a row runs on the shape an earlier row prepared.
        m_authorizer = std::make_unique<ServerSqlAuthorizer>(m_db);
        QVERIFY(m_authorizer->isInstalled());
    }
    // The authorizer was built on this connection, so it is destroyed before the connection is
    // closed.
    void cleanupTestCase() {
        m_authorizer.reset();
        Sql::closeConnection(m_db);
    }

    void storesWhatTheTextStores_data() {
        QTest::addColumn<QString>("statement");  // on table T
        // What InsertShape::split() must return for the text. It says whether the text can be
        // taken apart, not whether SQLite will accept it.
        QTest::addColumn<bool>("shaped");
        // 9223372036854775807 is the largest signed 64-bit integer, so the last two literals sit
        // at the edge of what is still shaped as an integer.
        for (const char *literal : {"1", "-42", "+7", "007", "9223372036854775807", "-9223372036854775807"})
            QTest::newRow(literal) << everyAffinity(literal) << true;
        // Reals whose reading is delicate: 9007199254740993.0 is 2^53 + 1, which a double can't
        // hold exactly, 1e999 overflows to infinity, and -0.0 has a sign that is easily lost.
        for (const char *literal : {"0.25", "33.85", "-0.6", "+0.5", "5.", ".5", "-.5e+2", "1e5", "2.5E-3", "-0.0", "1e999",
                                    "0.1000000000000000055511151231257827", "2.2250738585072011e-308",
                                    "9007199254740993.0", "123456789012345678901234567890.5"})
            QTest::newRow(literal) << everyAffinity(literal) << true;
        // Text must reach the column as text, since the column's affinity decides the rest: '12'
        // becomes the integer 12 in column a and stays text in column c.
        for (const char *literal : {"'text'", "''", "'it''s'", "''''", "'12'", "' 3.50 '", "'بقالة الأمل'", "NULL",
                                    "null", "X'00FF10'", "x''", "X'abCD'"})
            QTest::newRow(literal) << everyAffinity(QString::fromUtf8(literal)) << true;
        QTest::newRow("columns named, rows, ';'")
            << "insert into T (c, a) values ('x', 1), ('y', 2) ;\n" << true;
        QTest::newRow("quoted names") << "INSERT OR REPLACE INTO \"T\" ([a], `c`, \"d\") VALUES (1,'z',2.5)" << true;
        QTest::newRow("REPLACE") << "REPLACE INTO T (a) VALUES (-3)" << true;
        QTest::newRow("line breaks") << "INSERT\r\nINTO T\t(a)\nVALUES\n(\n5\n)" << true;
        // SQLite reads these otherwise, or fails them with its own message: run as they stand.
        QTest::newRow("hex") << everyAffinity("0x1F") << false;
        // One more than the largest 64-bit integer. SQLite reads it as a real, so binding it as an
        // integer would store something else.
        QTest::newRow("past 64 bits") << everyAffinity("9223372036854775808") << false;
        // The digits without their sign are already past the 64-bit maximum, although the negative
        // value itself would fit.
        QTest::newRow("most negative") << everyAffinity("-9223372036854775808") << false;
        QTest::newRow("expression") << everyAffinity("1+2") << false;
        QTest::newRow("function") << everyAffinity("abs(-2)") << false;
        QTest::newRow("true") << everyAffinity("TRUE") << false;
        QTest::newRow("comment") << "INSERT INTO T (a) VALUES (1 /* x */)" << false;
        QTest::newRow("line comment") << "INSERT INTO T (a) VALUES (--1\n2)" << false;
        QTest::newRow("parameter") << "INSERT INTO T (a) VALUES (?)" << false;
        QTest::newRow("select") << "INSERT INTO T (a) SELECT 1" << false;
        QTest::newRow("default values") << "INSERT INTO T DEFAULT VALUES" << false;
        QTest::newRow("string as table name") << "INSERT INTO 'T' (a) VALUES (1)" << false;
        // The table name is qualified with its schema, a form split() leaves alone, and the
        // statement must still run as plain text.
        QTest::newRow("schema") << "INSERT INTO main.T (a) VALUES (1)" << false;
        QTest::newRow("upsert") << "INSERT INTO T (a) VALUES (1) ON CONFLICT DO NOTHING" << false;
        QTest::newRow("returning") << "INSERT INTO T (a) VALUES (1) RETURNING a" << false;
        // Failing texts fail as they did, with the text's own message.
        QTest::newRow("too few values") << "INSERT INTO T VALUES (1, 2)" << true;
        // The text has the form of an insert, so it splits; only SQLite, knowing the columns, can
        // reject it.
        QTest::newRow("unknown column") << "INSERT INTO T (zz) VALUES (1)" << true;
        // The first row matches the two named columns and the second is one value short. Nothing
        // may be stored, not even the first row.
        QTest::newRow("rows unlike") << "INSERT INTO T (a, b) VALUES (1, 2), (3)" << true;
        QTest::newRow("second statement") << "INSERT INTO T (a) VALUES (1); INSERT INTO T (a) VALUES (2)" << false;
        QTest::newRow("unterminated") << "INSERT INTO T (c) VALUES ('x)" << false;
        QTest::newRow("odd blob") << "INSERT INTO T (e) VALUES (X'ABC')" << false;
        QTest::newRow("1.2.3") << "INSERT INTO T (b) VALUES (1.2.3)" << false;
        QTest::newRow("12ab") << "INSERT INTO T (b) VALUES (12ab)" << false;
        QTest::newRow("1e") << "INSERT INTO T (b) VALUES (1e)" << false;
        QTest::newRow("empty row") << "INSERT INTO T (a) VALUES ()" << false;
    }
    void storesWhatTheTextStores() {
        QFETCH(QString, statement);
        QFETCH(bool, shaped);
        QCOMPARE(InsertShape().split(statement.toUtf8()), shaped);
        // The tables are shared by all data rows, so both are emptied first; otherwise the
        // comparison below would include rows of earlier cases.
        QVERIFY(Sql::exec(m_db, "DELETE FROM Shaped") && Sql::exec(m_db, "DELETE FROM Direct"));

        QString error;
        // The word boundaries confine the replacement to T standing alone, so the T in INSERT or
        // INTO stays. The authorizer is given Shaped as the only permitted table.
        const bool ran = m_authorizer->run(ServerSqlAuthorizer::only({"Shaped"}),
                                           QString(statement).replace(QRegularExpression("\\bT\\b"), "Shaped").toUtf8(), &error);
        // The same text straight to SQLite.
        sqlite3 *handle = Sql::sqliteHandle(m_db);
        sqlite3_stmt *direct = nullptr;
        const QByteArray text = QString(statement).replace(QRegularExpression("\\bT\\b"), "Direct").toUtf8();
        const char *tail = nullptr;
        // sqlite3_prepare_v2 compiles only the first statement and points tail at what follows. A
        // tail of blanks, as after ";\n", is fine; anything more counts as not run.
        bool directRan = sqlite3_prepare_v2(handle, text.constData(), -1, &direct, &tail) == SQLITE_OK &&
                         QByteArray(tail).trimmed().isEmpty();
        if (directRan) {
            int rc;
            // A RETURNING clause yields rows before the statement is done, so they are stepped
            // over until another code arrives.
            while ((rc = sqlite3_step(direct)) == SQLITE_ROW) {
            }
            directRan = rc == SQLITE_DONE;
        }
        // sqlite3_errmsg describes the latest call on the connection, so the message is copied
        // before sqlite3_finalize.
        const QString directError = directRan ? QString() : QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_finalize(direct);
        // The direct side never stepped such a text, so there is no result to compare with and
        // only the refusal is checked.
        if (!QByteArray(tail).trimmed().isEmpty()) {
            QVERIFY(!ran);  // two statements: refused whole
            return;
        }
        QCOMPARE(ran, directRan);
        // A message may name the table, as in "table Shaped has 5 columns but 2 values were
        // supplied", so the names are made equal first.
        QCOMPARE(error.replace("Shaped", "Direct"), directError);

        // Each value is read beside its typeof, because an integer 1 and a real 1.0 could
        // otherwise pass for equal.
        auto rows = [this](const char *table) {
            QList<QVariantList> out;
            QSqlQuery q(m_db);
            q.exec(QStringLiteral("SELECT typeof(a), a, typeof(b), b, typeof(c), c, typeof(d), d, typeof(e), e "
                                  "FROM %1 ORDER BY rowid").arg(table));
            while (q.next()) {
                QVariantList row;
                for (int i = 0; i < 10; ++i) row << q.value(i);
                out << row;
            }
            return out;
        };
        const QList<QVariantList> stored = rows("Shaped");
        QCOMPARE(stored, rows("Direct"));
        // Equal tables could both be wrongly empty, so rows must be there exactly when the direct
        // run succeeded.
        QCOMPARE(stored.isEmpty(), !directRan);
    }

private:
    // Members are destroyed in reverse order, so the directory holding the database file goes
    // last.
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
    std::unique_ptr<ServerSqlAuthorizer> m_authorizer;
};

QTEST_GUILESS_MAIN(TstInsertShape)
#include "tst_insertshape.moc"
