/*
 * Checks a sales report that sums order lines per item name within a date range, and the category
 * browsing that narrows it. choose() goes one level deeper and filters on the parent column of
 * that level, up() and Refill() move back through the categories without reading the items again,
 * and find() reads the whole range. Clicks holds the depth and LastCode the category, and both
 * carry over from one press to the next, so the order of the presses decides the result.
 */
#include "ReportFixture.h"
#include "core/Text.h"
#include "reports/SalesByItem.h"

namespace {

const QDate From(2026, 3, 1);
const QDate To(2026, 3, 31);

// Food (10) > Dairy (11) > Milk (111), Food > Bread (12); Drinks (20).
void fillSales(ReportDb &f) {
    QVERIFY(f.exec("INSERT INTO Categories (Code, Name, Parent) VALUES (10, 'Food', -1), (20, 'Drinks', -1), "
                   "(11, 'Dairy', 10), (12, 'Bread', 10), (111, 'Milk', 11)"));
    // Unused parent levels hold 1, which is not a category in this table. Items 3 and 4 share a
    // name under different codes.
    QVERIFY(f.exec("INSERT INTO Item (ItemCode, ItemName, Parent1, Parent2, Parent3, Parent4, Parent5, Parent6) VALUES "
                   "(1, 'Milk A', 10, 11, 111, 1, 1, 1), (2, 'Bread', 10, 12, 1, 1, 1, 1), "
                   "(3, 'Cola', 20, 1, 1, 1, 1, 1), (4, 'Cola', 20, 1, 1, 1, 1, 1)"));
    // Documents 1 and 2 lie exactly on the two ends of the range, so both bounds must be included;
    // document 4 falls one day after it.
    f.header(1, "O", "7", "2026-03-01");
    f.line(1, "O", 1, {2, 5, 1, 6, 10}, 1);  // adds 2, 5 and 10: no second units, no discount
    f.line(1, "O", 2, {3, 1.005, 0, 0, 0});  // 3.015
    f.line(1, "O", 3, {1, 2, 0, 0, 0});
    f.line(1, "O", 4, {1, 3, 0, 0, 0}, 2);  // the same name: one row
    f.line(1, "O", 9, {100, 100, 0, 0, 0});  // no such item
    // The last 0 takes this line out of the report; its 100 x 100 would be obvious in the sum.
    f.line(1, "O", 1, {100, 100, 0, 0, 0}, 0, 0);  // not in the report
    f.header(2, "O", "7", "2026-03-31", 1);
    f.line(2, "O", 1, {1, 5, 0, 0, 0});
    // These types share one document code and one date inside the range, so only the type can keep
    // their 50 pieces out.
    for (const char *type : {"S", "X", "L", "B", "C", "A", "V"}) {
        f.header(3, type, "7", "2026-03-15");
        f.line(3, type, 1, {50, 1, 0, 0, 0});
    }
    f.header(4, "O", "7", "2026-04-01");
    f.line(4, "O", 1, {50, 1, 0, 0, 0});
}

QString rowsText(const SalesByItem &s) {
    QStringList out;
    for (const auto &r : s.rows())
        out << QStringList{r.ItemName, NumberText(r.QTY), NumberText(r.Bonos), NumberText(r.Price),
                           NumberText(r.Total)}
                   .join(u'|');
    return out.join(u' ');
}

QString namesOf(const SalesByItem &s) {
    QStringList out;
    for (const auto &c : s.categories()) out << c.Name;
    return out.join(u',');
}

}  // namespace

class TstSalesByItem : public QObject {
    Q_OBJECT
private slots:
    void report() {
        ReportDb f;
        fillSales(f);
        SalesByItem s(Connection::sqlConnection);
        s.from = From;
        s.to = To;
        s.find();
        // Milk A adds up both documents: quantity 2 + 1, price 5 + 5 and total 10 + 5. Cola merges
        // items 3 and 4, and for Bread 3.015 becomes 3.02.
        QCOMPARE(rowsText(s), QStringLiteral("Bread|3|0|1.005|3.02 Cola|2|2|5|5 Milk A|3|1|10|15"));
        // The start now lies after the end, so nothing can match.
        s.from = To.addDays(1);
        s.find();
        QCOMPARE(rowsText(s), QString());  // the previous rows are not kept
        s.from = From;
        s.to = From;
        s.find();
        QCOMPARE(rowsText(s), QStringLiteral("Bread|3|0|1.005|3.02 Cola|2|2|5|5 Milk A|2|1|5|10"));
        QVERIFY(f.exec("DROP TABLE Item"));
        s.LastCode = 10;
        s.choose(10);  // a failing query: Clicks and the category list stay
        QCOMPARE(s.Clicks, 0);
        // The three rows of the search before are gone: a failed query leaves no old result on
        // show.
        QCOMPARE(rowsText(s), QString());
    }

    void presses_data() {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<qint64>("lastCode");
        QTest::addColumn<QString>("categories");
        QTest::addColumn<QString>("items");
        QTest::newRow("activation") << QStringList{} << 0 << qint64(0) << "Food,Drinks" << "";
        QTest::newRow("top level filters on Parent1") << QStringList{"10"} << 1 << qint64(10) << "Dairy,Bread"
                                                      << "Bread,Milk A";
        QTest::newRow("next level on Parent2") << QStringList{"10", "11"} << 2 << qint64(11) << "Milk" << "Milk A";
        // Category 111 has no children, so the list shows the category itself.
        QTest::newRow("no sub-categories: the category alone") << QStringList{"10", "11", "111"} << 3
                                                               << qint64(111) << "Milk" << "Milk A";
        // The fourth press compares Parent4, which is 1 for each item, with 111 and finds nothing.
        QTest::newRow("chosen again: one level deeper") << QStringList{"10", "11", "111", "111"} << 4
                                                        << qint64(111) << "Milk" << "";
        QTest::newRow("up") << QStringList{"10", "11", "up"} << 1 << qint64(10) << "Dairy,Bread" << "Milk A";
        // LastCode becomes -1, the parent of the top categories, and further presses of up leave
        // it there. The items are still those of the last choice.
        QTest::newRow("up to the top") << QStringList{"10", "11", "up", "up"} << 0 << qint64(-1)
                                       << "Food,Drinks" << "Milk A";
        QTest::newRow("up at the top") << QStringList{"10", "up", "up", "up"} << 0 << qint64(-1)
                                       << "Food,Drinks" << "Bread,Milk A";
        // Going to the top resets Clicks but keeps LastCode at 11, unlike going up step by step.
        QTest::newRow("top") << QStringList{"10", "11", "top"} << 0 << qint64(11) << "Food,Drinks" << "Milk A";
        QTest::newRow("find keeps Clicks") << QStringList{"10", "find"} << 1 << qint64(10) << "Dairy,Bread"
                                           << "Bread,Cola,Milk A";
        QTest::newRow("choice after find") << QStringList{"10", "find", "11"} << 2 << qint64(11) << "Milk"
                                           << "Milk A";
        // Parent6 is the last column, so the seventh press uses it again. It holds 1 for each
        // item, and both Colas form one row.
        QTest::newRow("sixth level and deeper on Parent6")
            << QStringList{"10", "11", "111", "111", "111", "111", "1"} << 7 << qint64(1) << "Milk" << "Bread,Cola,Milk A";
    }
    void presses() {
        QFETCH(QStringList, presses);
        QFETCH(int, clicks);
        QFETCH(qint64, lastCode);
        QFETCH(QString, categories);
        QFETCH(QString, items);
        ReportDb f;
        fillSales(f);
        SalesByItem s(Connection::sqlConnection);
        s.from = From;
        s.to = To;
        // Loads the top categories, as the activation row expects, before the first press. The
        // dates are set earlier because choose() reads the same range.
        s.FillCategoies();
        for (const QString &p : presses) {
            if (p == "up") s.up();
            else if (p == "top") s.Refill();
            else if (p == "find") s.find();
            else s.choose(p.toLongLong());
        }
        QCOMPARE(s.Clicks, clicks);
        QCOMPARE(s.LastCode, lastCode);
        QCOMPARE(namesOf(s), categories);
        QStringList names;
        for (const auto &r : s.rows()) names << r.ItemName;
        QCOMPARE(names.join(u','), items);
    }
};

QTEST_MAIN(TstSalesByItem)
#include "tst_salesbyitem.moc"
