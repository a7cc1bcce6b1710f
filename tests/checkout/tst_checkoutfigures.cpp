/*
 * Feeds the checkout's arithmetic from small text tables and compares the amounts as texts. The
 * helper builds a StockList from a table; refreshLineTotals then writes each line's Total and
 * returns the document's sum, which totalText formats. The discount, VAT and score functions are
 * checked on their own, with no list or a list built in the test. No database or screen takes
 * part.
 */
#include "checkout/CheckoutFigures.h"

#include <QtTest>

namespace {
// "qty*price[*qty1*equiv][-discount]" per line, comma separated.
StockList *lines(const QString &table, QObject *parent) {
    // The list belongs to the parent, so the test's local owner object deletes it.
    auto *list = new StockList(parent);
    int item = 0;
    for (const QString &l : table.split(',', Qt::SkipEmptyParts)) {
        // The discount is split off first: "2*10*1*12-10" gives quantity 2, price 10, second unit
        // 1 of 12 pieces and discount 10. A negative number cannot be written in this notation.
        const QStringList d = l.split('-');
        const QStringList p = d[0].split('*');
        StockTrans t;
        t.ItemCode = ++item;
        t.QTY = p[0].toDouble();
        t.Price = p[1].toDouble();
        // The second unit needs both its parts; a lone third number would be ignored.
        if (p.size() > 3) {
            t.QTY1 = p[2].toDouble();
            t.Equivalance = p[3].toDouble();
        }
        if (d.size() > 1) t.Discount = d[1].toDouble();
        list->append(t);
    }
    return list;
}
}  // namespace

class TstCheckoutFigures : public QObject {
    Q_OBJECT
private slots:
    void totals_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("lineTotals");
        QTest::addColumn<QString>("total");
        // The line keeps three decimals while the document's text is cut to two, not rounded up to
        // 11.
        QTest::newRow("10.999 shows 10.99") << "1*10.999" << "10.999" << "10.99";
        QTest::newRow("a whole total") << "1*7" << "7" << "7";
        // Each line is 0.33335, stored as 0.3333. The sum of 0.6667 shows as 0.66, where rounding
        // would give 0.67.
        QTest::newRow("0.33335 twice: uncut amounts summed") << "0.5*0.6667,0.5*0.6667" << "0.3333,0.3333" << "0.66";
        QTest::newRow("second unit and discount") << "2*10*1*12-10" << "126" << "126";
        // The discount is 93, so 7 percent is left. In binary 64 * (1 - 0.93) falls just below
        // 4.48, and a bare cut would show 4.47.
        QTest::newRow("64 at 7 percent off") << "1*64-93" << "4.48" << "4.48";
        QTest::newRow("discount above 100 held at 100") << "1*50-150" << "0" << "0";
        QTest::newRow("no lines") << "" << "" << "0";
    }
    void totals() {
        QFETCH(QString, table);
        QFETCH(QString, lineTotals);
        QFETCH(QString, total);
        QObject owner;
        StockList *list = lines(table, &owner);
        const double sum = CheckoutFigures::refreshLineTotals(*list);
        QStringList got;
        for (const StockTrans &t : *list) got << QString::number(t.Total);
        QCOMPARE(got.join(','), lineTotals);
        QCOMPARE(CheckoutFigures::totalText(sum), total);
    }

    void cashDiscountAndVat_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("cash");
        QTest::addColumn<QString>("vat");
        QTest::newRow("5 percent of 100, VAT 16 on 95") << 100.0 << 5.0 << "95" << "";
        QTest::newRow("VAT 16 on 95") << 95.0 << 16.0 << "" << "110.2";
        // 10.99 * 1.16 is 12.7484.
        QTest::newRow("VAT cut to 2 decimals") << 10.99 << 16.0 << "" << "12.74";
    }
    void cashDiscountAndVat() {
        QFETCH(double, value);
        QFETCH(double, rate);
        QFETCH(QString, cash);
        QFETCH(QString, vat);
        // The rate serves as a discount or as VAT, depending on which text the row fills; a text
        // left empty skips its check.
        if (!cash.isEmpty()) QCOMPARE(CheckoutFigures::cashDiscountText(value, rate), cash);
        if (!vat.isEmpty()) QCOMPARE(CheckoutFigures::vatTotalText(value, rate), vat);
    }

    void familiesScores_data() {
        QTest::addColumn<QString>("table");  // found/target faces-found/faces-target per line
        QTest::addColumn<int>("extraCount");
        QTest::addColumn<int>("extraTarget");
        QTest::addColumn<QStringList>("shown");  // distribution, facing, extra points, average
        // Scores are averaged per line: 100 and 33.33 give 66.66, faces of 50 and 0 give 25. With
        // extra points at 0 of 5 the average is 91.66 / 3, cut to 30.55.
        QTest::newRow("100 and 33.33 percent") << "3/3 1/2,1/3 0/4" << 0 << 5
                                               << QStringList{"66.66%", "25.00%", "0.00%", "30.55%"};
        // With a target of 0 a found item counts as 100 percent, while 0 of 0 in the next row
        // counts as 0; neither may divide by zero.
        QTest::newRow("target 0 with something found") << "3/0 2/0" << 2 << 0
                                                       << QStringList{"100.00%", "100.00%", "100.00%", "100.00%"};
        // 9 of 3 and 3 of 2 are both held at 100, so the average is 200 / 3.
        QTest::newRow("above target counts 100") << "9/3 0/0" << 3 << 2
                                                 << QStringList{"100.00%", "0.00%", "100.00%", "66.66%"};
        QTest::newRow("a count without lines") << "" << 0 << 0
                                               << QStringList{"0.00%", "0.00%", "0.00%", "0.00%"};
    }
    void familiesScores() {
        QFETCH(QString, table);
        QFETCH(int, extraCount);
        QFETCH(int, extraTarget);
        QFETCH(QStringList, shown);
        StockList list;
        int item = 0;
        for (const QString &l : table.split(',', Qt::SkipEmptyParts)) {
            const QStringList parts = l.split(' ');
            StockTrans t;
            t.ItemCode = ++item;
            // In a families count the line's fields change meaning: QTY is what was found, Price
            // the target, Bonos the faces found and Discount the faces wanted.
            t.QTY = parts[0].section('/', 0, 0).toDouble();
            t.Price = parts[0].section('/', 1, 1).toDouble();
            t.Bonos = parts[1].section('/', 0, 0).toDouble();
            t.Discount = parts[1].section('/', 1, 1).toDouble();
            list.append(t);
        }
        const auto s = CheckoutFigures::familiesScores(list, extraCount, extraTarget);
        QCOMPARE((QStringList{CheckoutFigures::scoreText(s.distribution), CheckoutFigures::scoreText(s.facing),
                              CheckoutFigures::scoreText(s.extraPoints), CheckoutFigures::scoreText(s.average)}),
                 shown);
    }
};

QTEST_GUILESS_MAIN(TstCheckoutFigures)
#include "tst_checkoutfigures.moc"
