// The back-office statement: the live reply's rows, the stored rows, what a row tap hands on,
// and the document lines it opens.
#include "StatementFixture.h"
#include "receipts/DetailedStatementLines.h"
#include "receipts/StatementReplyXml.h"
#include "receipts/VelqaStatementRows.h"

#include <QtTest>

using Rows = QList<QStringList>;  // Dat, TransType, Debit, Credit, RunningBalance, Remarks
// Rows and Lines are the same type, so this one declaration also serves the column of document
// lines; a second one for Lines would not compile.
Q_DECLARE_METATYPE(Rows)

namespace {
// The amounts are strings in Statemnt and are compared as they came, so 150.50 and 150.5 count as
// different. Code is left out because reply() checks it by itself.
Rows texts(const QList<Statemnt> &rows) {
    Rows out;
    for (const Statemnt &s : rows)
        out << QStringList{s.Dat, s.TransType, s.Debit, s.Credit, s.RunningBalance, s.Remarks};
    return out;
}
using Lines = QList<QStringList>;  // ItemName, QTY, bonos, price, total
Lines lineTexts(const QList<DetailedStatementLines::Line> &lines) {
    Lines out;
    for (const auto &l : lines) out << QStringList{l.ItemName, l.QTY, l.bonos, l.price, l.total};
    return out;
}
}  // namespace

class TstStatementLines : public QObject {
    Q_OBJECT
private slots:
    void reply_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<Rows>("rows");
        // Only Table1 elements directly under the root make rows; the one inside the schema does
        // not. Code and type are joined by one blank into TransType, start_date becomes
        // RunningBalance, the escaped ampersand is decoded and a missing debit is empty. The date
        // keeps its time part here.
        QTest::newRow("two rows in order, other children ignored")
            << "<NewDataSet xmlns=\"urn:x\"><xs:schema xmlns:xs=\"urn:s\"><Table1><code>9</code></Table1></xs:schema>"
               "<Table1><date>2026-01-05T00:00:00</date><code>INV-12</code><type>فاتورة</type><debit>150.50</debit>"
               "<credit>0</credit><start_date>150.5</start_date><note>تسليم &amp; تركيب</note><extra>x</extra></Table1>"
               "<Other><code>no</code></Other>"
               "<Table1><date>06/01/2026</date><code>R-3</code><type>قبض</type><credit>50</credit>"
               "<start_date>100.50</start_date></Table1></NewDataSet>"
            << true
            << Rows{{"2026-01-05T00:00:00", "INV-12 فاتورة", "150.50", "0", "150.5", "تسليم & تركيب"},
                    {"06/01/2026", "R-3 قبض", "", "50", "100.50", ""}};
        // The blank is put in even when a part is missing, so an empty Table1 still makes a row
        // whose TransType is a single blank.
        QTest::newRow("no code: the key begins with the blank")
            << "<r><Table1><type>قبض</type></Table1><Table1/></r>" << true << Rows{{"", " قبض", "", "", "", ""},
                                                                          {"", " ", "", "", "", ""}};
        QTest::newRow("any root name, declaration") << "<?xml version=\"1.0\"?>\n<Root><Table1><code>1</code><type>a</type>"
                                                       "</Table1></Root>"
                                                    << true << Rows{{"", "1 a", "", "", "", ""}};
        QTest::newRow("no Table1") << "<NewDataSet><Table2><code>1</code></Table2></NewDataSet>" << true << Rows{};
        QTest::newRow("empty root") << "<NewDataSet/>" << true << Rows{};
        // Text without markup is a reply with no rows, not an error; once a tag follows the text,
        // as further down, the reply is unreadable.
        QTest::newRow("plain text") << "لا يوجد بيانات" << true << Rows{};
        QTest::newRow("empty text") << "" << true << Rows{};
        QTest::newRow("broken markup") << "<NewDataSet><Table1><code>1</code></Table1>" << false << Rows{};
        // An error after the root has closed still drops the whole reply, including the row that
        // came before it.
        QTest::newRow("broken after good rows")
            << "<NewDataSet><Table1><code>1</code></Table1></NewDataSet><oops>" << false << Rows{};
        QTest::newRow("text then markup") << "Error: <b>down</b>" << false << Rows{};
        // The markup is well-formed, yet a reply with a document type is refused, so its entity x
        // does not end up expanded in a note.
        QTest::newRow("document type declaration")
            << "<!DOCTYPE r [<!ENTITY x \"xxxxxxxxxx\">]><r><Table1><note>&x;&x;&x;</note></Table1></r>" << false
            << Rows{};
    }
    void reply() {
        QFETCH(QString, reply);
        QFETCH(bool, readable);
        QFETCH(Rows, rows);
        const auto got = StatementReplyXml::parse(reply);
        QCOMPARE(bool(got), readable);
        if (!got) return;
        QCOMPARE(texts(*got), rows);
        // The code lives on only inside TransType; Code itself is left null.
        for (const Statemnt &s : *got) QVERIFY(s.Code.isNull());
    }

    // Rows come in the order of Lin: this customer's are stored as 2, 1, 3. Unlike in the ledger,
    // the texts pass through untouched, so 01/01/1900 and 100.000 stay as they are, and NULL
    // becomes empty text.
    void storedRowsByLin() {
        StatementFixture f;
        // Curr, Account, Dat, TransType, subAct, Branch, Debit, Credit, RunningBalance, Remarks, Ref, Lin
        QVERIFY(f.insert("VelqaStatement", {"1", "7", "2026-01-02", "S 2", "", "", "", "40.00", "60", "ر", "", 2}));
        QVERIFY(f.insert("VelqaStatement", {"1", "7", "01/01/1900", "S 1", "", "", "100.000", "", "100", "", "", 1}));
        QVERIFY(f.insert("VelqaStatement", {"1", "8", "2026-01-01", "X", "", "", "5", "", "5", "", "", 0}));
        QVERIFY(f.insert("VelqaStatement", {"1", "7", QVariant(), QVariant(), "", "", QVariant(), "7", "", "", "", 3}));
        const auto got = VelqaStatementRows::load(f.db(), 7);
        QVERIFY(got);
        QCOMPARE(texts(*got), (Rows{{"01/01/1900", "S 1", "100.000", "", "100", ""},
                                    {"2026-01-02", "S 2", "", "40.00", "60", "ر"},
                                    {"", "", "", "7", "", ""}}));
        QCOMPARE(VelqaStatementRows::load(f.db(), 9)->size(), 0);
        QVERIFY(f.run("DROP TABLE VelqaStatement"));
        QVERIFY(!VelqaStatementRows::load(f.db(), 7));
    }

    void tapHandsKeyAndAmount_data() {
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("total");
        QTest::newRow("debit") << "150.50" << "0" << "150.50";
        // The credit is taken when the debit is an empty text; in the row above, the credit of 0
        // is ignored because there is a debit.
        QTest::newRow("no debit: the credit") << "" << "50" << "50";
        QTest::newRow("neither") << "" << "" << "";
    }
    void tapHandsKeyAndAmount() {
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QFETCH(QString, total);
        Statemnt s;
        // The leading blank of a row without a code must survive, because the document lines are
        // found by the exact key.
        s.TransType = " قبض";
        s.Debit = debit;
        s.Credit = credit;
        QCOMPARE(VelqaStatementRows::detailData(s), (QVariantMap{{"Cod", " قبض"}, {"Total", total}}));
    }

    void documentLines_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("total");
        QTest::addColumn<Lines>("lines");
        // The total row shows the total handed over by the tap, not a sum: the two lines found
        // below add up to 225, and 250 is still shown.
        const QStringList totalRow = {"المجموع", "", "", "", "250"};
        // Items are matched as numbers, so 40.0 finds ItemCode 40. The line for item 99 has no
        // Item row and is left out.
        QTest::newRow("lines by numeric item code, missing item dropped")
            << "INV-12 فاتورة" << QVariant("250")
            << Lines{{"عصير برتقال", "10", "1", "12.50", "125.00"}, {"بسكويت", "5.0", "0", "20", "100"}, totalRow};
        // The key has two blanks here where the stored one has one. Without a match the total row
        // still appears, where the ledger would give an empty list.
        QTest::newRow("a blank apart matches nothing") << "INV-12  فاتورة" << QVariant("250") << Lines{totalRow};
        QTest::newRow("letter case apart matches nothing") << "inv-12 فاتورة" << QVariant("250") << Lines{totalRow};
        QTest::newRow("no total handed") << "none" << QVariant() << Lines{{"المجموع", "", "", "", ""}};
    }
    void documentLines() {
        QFETCH(QString, key);
        QFETCH(QVariant, total);
        QFETCH(Lines, lines);
        StatementFixture f;
        QVERIFY(f.run("INSERT INTO Item (ItemCode, ItemName) VALUES (12, 'عصير برتقال'), (40, 'بسكويت')"));
        // Parent, approval, contact, name, dat, item, unit, QTY, bonos, bonoPer, price, total
        const auto line = [&f](const char *parent, const char *item, const char *qty, const char *bonos,
                               const char *price, const char *total) {
            return f.insert("DetailedStatement", {QString::fromUtf8(parent), "", "", "", "", item, "", qty, bonos, "",
                                                  price, total});
        };
        QVERIFY(line("INV-12 فاتورة", "12", "10", "1", "12.50", "125.00"));
        QVERIFY(line("INV-12 فاتورة", "99", "3", "0", "1", "3"));  // no such item
        QVERIFY(line("INV-12 فاتورة", "40.0", "5.0", "0", "20", "100"));
        QVERIFY(line("INV-13 فاتورة", "12", "1", "0", "1", "1"));
        const auto got = DetailedStatementLines::load(f.db(), key, total);
        QVERIFY(got);
        QCOMPARE(lineTexts(*got), lines);
    }

    // A failed read gives no result at all, not even the total row that an unknown key gets.
    void documentLinesFailedRead() {
        StatementFixture f;
        QVERIFY(f.run("DROP TABLE DetailedStatement"));
        QVERIFY(!DetailedStatementLines::load(f.db(), "x", "1"));
    }
};

QTEST_MAIN(TstStatementLines)
#include "tst_statementlines.moc"
