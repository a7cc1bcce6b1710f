/*
 * Checks the cart's editing rules without any widget. A row of keys_data is a script of steps with
 * the lines, panel and total expected afterwards; play turns the script into calls on a CartEditor
 * and a Calculator, and describe turns the list back into text. The editor changes the caller's
 * list itself, so results are read from there. The lines go in first, then activate sorts them and
 * shows the first one, and the steps follow.
 */
#include "checkout/CartEditor.h"
#include "core/Text.h"
#include "entry/Calculator.h"

#include <QtTest>

namespace {
// Total is not set here: the totals that the rows expect are worked out after activation.
StockTrans line(double item, int serial, double qty, double price, double bonus = 0, double qty1 = 0,
                double equivalance = 0, double discount = 0) {
    StockTrans t;
    t.ItemCode = item;
    t.ItemName = QStringLiteral("صنف %1").arg(item);
    t.Serial = serial;
    t.QTY = qty;
    t.Price = price;
    t.Bonos = bonus;
    t.QTY1 = qty1;
    t.Equivalance = equivalance;
    t.Discount = discount;
    return t;
}

// Letters other than q, p, b and u all mean the discount, so a mistyped field letter in a script
// changes the discount instead of failing.
CartField fieldOf(QChar c) {
    switch (c.toLatin1()) {
    case 'q': return CartField::Quantity;
    case 'p': return CartField::Price;
    case 'b': return CartField::Bonus;
    case 'u': return CartField::Unit2;
    default: return CartField::Discount;
    }
}

// Runs "+q", "-b", "next", "prev", "tap2", "rm" and keypad steps "kq=12.5ok" / "kd=c9cancel"
// ('c' is the clear key) as the cart's buttons and keypad do.
void play(CartEditor &cart, const QString &ops) {
    // Skipping empty parts keeps op[0] valid. Whole words are tested before first letters, and a
    // step that matches nothing is passed over silently.
    for (const QString &op : ops.split(',', Qt::SkipEmptyParts)) {
        if (op == "next") cart.next();
        else if (op == "prev") cart.previous();
        else if (op == "rm") cart.remove();
        else if (op.startsWith("tap")) cart.showRow(op.mid(3).toInt());
        else if (op[0] == '+') cart.plus(fieldOf(op[1]));
        else if (op[0] == '-') cart.minus(fieldOf(op[1]));
        else if (op[0] == 'k') {
            const CartField f = fieldOf(op[1]);
            // A locked field opens no keypad, so the whole step is dropped: "kp=9ok" with prices
            // locked leaves the price alone.
            if (!cart.isEditable(f)) continue;
            Calculator calc(6);
            // The keypad starts from the field's present text, which is why a 5 typed on a
            // quantity of 1 gives 15 unless the clear key comes first.
            calc.open(cart.text(f));
            const QString keys = op.mid(3);
            const bool ok = keys.endsWith("ok");
            // Cuts the closing word off the keys: 2 letters for "ok", 6 for "cancel". A keypad
            // step must therefore end in one of the two.
            for (QChar k : keys.left(keys.size() - (ok ? 2 : 6))) {
                // Clearing writes nothing to the cart's field here; the next key pressed brings
                // the new text over.
                if (k == 'c') calc.clear();
                else cart.text(f) = calc.press(k);
            }
            if (ok) {
                // An empty result means the keypad did not take the text. The field then returns
                // to what it held at opening and the line is not written.
                const std::optional<QString> taken = calc.ok();
                cart.text(f) = taken.value_or(calc.original());
                if (taken) cart.apply();
            } else {
                cart.text(f) = calc.cancel();
            }
        }
    }
}

// One line reads item:quantity/bonus/second unit/discount@price=total.
QString describe(const StockList &lines) {
    QStringList out;
    for (const StockTrans &t : lines)
        out << QString("%1:%2/%3/%4/%5@%6=%7")
                   .arg(NumberText(t.ItemCode), NumberText(t.QTY), NumberText(t.Bonos), NumberText(t.QTY1),
                        NumberText(t.Discount), NumberText(t.Price), NumberText(t.Total));
    return out.join(' ');
}
}  // namespace

class TstCartEditor : public QObject {
    Q_OBJECT
private slots:
    void keys_data() {
        QTest::addColumn<bool>("pricesAllowed");
        QTest::addColumn<QString>("ops");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("panel");  // code name qty, position
        QTest::addColumn<QString>("total");
        // Entered as 1 (Serial 30), 2 (10), 3 (20): listed 2, 3, 1.
        const QString start = "2:0.5/0/0/0@0.6667=0.3333 3:1/2/0/0@5=5 1:2/0/1/10@10=126";
        // Item 1 comes to 2*10 plus 1*12*10, which is 140, less 10 percent: 126. With 5 and
        // 0.5*0.6667 = 0.33335 the document is 131.33335, cut to 4 decimals.
        QTest::newRow("activation") << false << "" << start << "2 0.5 @0" << "131.3333";
        // 1.5*0.6667 is 1.00005, so both the line and the document lose the last digit when cut.
        QTest::newRow("quantity plus") << false << "+q"
                                       << "2:1.5/0/0/0@0.6667=1 3:1/2/0/0@5=5 1:2/0/1/10@10=126"
                                       << "2 1.5 @0" << "132";
        QTest::newRow("minus stops at 0 and keeps a line with a bonus")
            << false << "next,-q,+b" << "2:0.5/0/0/0@0.6667=0.3333 3:0/3/0/0@5=0 1:2/0/1/10@10=126"
            << "3 0 @1" << "126.3333";
        // The first minus takes 1 to 0 and the bonus of 2 holds the line; the second finds the
        // quantity already at 0 and removes it. The panel goes on showing the removed item.
        QTest::newRow("quantity minus at 0 removes whatever the bonus")
            << false << "next,-q,-q" << "2:0.5/0/0/0@0.6667=0.3333 1:2/0/1/10@10=126" << "3 0 @1" << "126.3333";
        QTest::newRow("0.5 minus gives 0 and the empty line leaves")
            << false << "-q" << "3:1/2/0/0@5=5 1:2/0/1/10@10=126" << "2 0 @0" << "131";
        QTest::newRow("bonus minus to 0 with quantity 0 removes")
            << false << "next,-q,-b,-b,-b" << "2:0.5/0/0/0@0.6667=0.3333 1:2/0/1/10@10=126" << "3 0 @1" << "126.3333";
        QTest::newRow("second unit: minus stops at 0")
            << false << "next,next,-u,-u" << "2:0.5/0/0/0@0.6667=0.3333 3:1/2/0/0@5=5 1:2/0/0/10@10=18"
            << "1 2 @2" << "23.3333";
        QTest::newRow("second unit locked without units per box")
            << false << "next,+u,ku=5ok" << start << "3 1 @1" << "131.3333";
        QTest::newRow("discount held at 100 by plus and keypad")
            << false << "kd=150ok,+d" << "2:0.5/0/0/100@0.6667=0 3:1/2/0/0@5=5 1:2/0/1/10@10=126"
            << "2 0.5 @0" << "131";
        QTest::newRow("prices locked") << false << "+p,kp=9ok" << start << "2 0.5 @0" << "131.3333";
        // Cut, not rounded: 12.34567 becomes 12.3456 and not 12.3457, and half of it is 6.1728.
        QTest::newRow("price keypad cut to 4 decimals")
            << true << "kp=c12.34567ok" << "2:0.5/0/0/0@12.3456=6.1728 3:1/2/0/0@5=5 1:2/0/1/10@10=126"
            << "2 0.5 @0" << "137.1728";
        // Unlike a price, a quantity keeps its fifth decimal; the line total 0.82308 is still cut
        // to 0.8230.
        QTest::newRow("quantity keypad keeps 1.23456")
            << false << "kq=c1.23456ok" << "2:1.23456/0/0/0@0.6667=0.823 3:1/2/0/0@5=5 1:2/0/1/10@10=126"
            << "2 1.23456 @0" << "131.823";
        QTest::newRow("keypad keys continue the field") << false << "next,kq=5ok"
            << "2:0.5/0/0/0@0.6667=0.3333 3:15/2/0/0@5=75 1:2/0/1/10@10=126" << "3 15 @1" << "201.3333";
        QTest::newRow("keypad cancel puts the field back")
            << false << "kq=c7cancel,+b" << "2:0.5/1/0/0@0.6667=0.3333 3:1/2/0/0@5=5 1:2/0/1/10@10=126"
            << "2 0.5 @0" << "131.3333";
        QTest::newRow("keypad OK on 0 removes, the panel still shows it")
            << false << "kq=c0ok" << "3:1/2/0/0@5=5 1:2/0/1/10@10=126" << "2 0 @0" << "131";
        // The plus still raises the panel's quantity from 0.5 to 1.5, but the removed line does
        // not come back and its neighbours stay unchanged.
        QTest::newRow("remove: later changes reach no line")
            << false << "rm,+q,+b" << "3:1/2/0/0@5=5 1:2/0/1/10@10=126" << "2 1.5 @0" << "131";
        // The third next stays on row 2, so one previous leads to row 1.
        QTest::newRow("next at the last row, then previous")
            << false << "next,next,next,prev" << start << "3 1 @1" << "131.3333";
        // The tap shows row 2 while the position stays at 0, so next goes to row 1 and not past
        // the end.
        QTest::newRow("a tap leaves the position") << false << "tap2,next" << start << "3 1 @1" << "131.3333";
        QTest::newRow("a shrunk list: previous past its end shows nothing new")
            << false << "next,next,rm,prev,rm,prev" << "2:0.5/0/0/0@0.6667=0.3333" << "2 0.5 @0" << "0.3333";
    }
    void keys() {
        QFETCH(bool, pricesAllowed);
        QFETCH(QString, ops);
        QFETCH(QString, lines);
        QFETCH(QString, panel);
        QFETCH(QString, total);
        StockList list;
        list.append(line(1, 30, 2, 10, 0, 1, 12, 10));
        list.append(line(2, 10, 0.5, 0.6667));
        list.append(line(3, 20, 1, 5, 2));
        CartEditor cart(list);
        CartSettings settings;
        settings.pricesAllowed = pricesAllowed;
        cart.activate(settings);
        play(cart, ops);
        QCOMPARE(describe(list), lines);
        QCOMPARE(QString("%1 %2 @%3").arg(cart.panel().TxtCode, cart.panel().TxtQTY).arg(cart.position()), panel);
        QCOMPARE(cart.documentTotalText(), total);
    }

    void documentWithoutLines() {
        StockList list;
        CartEditor cart(list);
        cart.activate({});
        // Without a line there is nothing to edit: no kind of step may add a line or leave a text
        // in the panel.
        play(cart, "+q,-q,+b,kq=5ok,next,rm");
        QVERIFY(list.isEmpty());
        QCOMPARE(cart.panel().TxtName, QString());
        QCOMPARE(cart.panel().TxtTotal, QString("0"));
        QVERIFY(!cart.panel().removeEnabled);
        QCOMPARE(cart.documentTotalText(), QString("0"));
    }

    void sortedListTakesLaterLinesInPlace() {
        StockList list;
        list.append(line(1, 30, 1, 1));
        list.append(line(2, 10, 1, 1));
        list.append(line(3, 20, 1, 1));
        // The editor is a temporary and is gone after this statement. The sort order stays with
        // the list, so Serial 15, added next, lands between 10 and 20.
        CartEditor(list).activate({});
        list.append(line(4, 15, 1, 1));  // added afterwards by an entry screen
        QStringList order;
        for (const StockTrans &t : list) order << QString::number(t.Serial);
        QCOMPARE(order.join(','), QString("10,15,20,30"));

        StockList unsorted;
        unsorted.append(line(1, 30, 1, 1));
        unsorted.append(line(2, 10, 1, 1));
        CartSettings keep;
        keep.sortBySerial = false;
        CartEditor(unsorted).activate(keep);
        QCOMPARE(unsorted.at(0).Serial, 30);
    }
};

// No widget is used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstCartEditor)
#include "tst_carteditor.moc"
