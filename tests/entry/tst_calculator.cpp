/*
 * Checks decimal entry at two levels: the Calculator object driven key by key, and the same rows
 * clicked through the callout that CalculatorPad::openOn opens on a field. One shared table feeds
 * both, so a row must give the same field text and the same stored flag either way. The remaining
 * tests cover typing straight into the entry box, the static rule that OK applies to keyed text,
 * and cutting text to a number of decimals.
 */
#include "entry/Calculator.h"
#include "entry/CalculatorPad.h"
#include "platform/Callout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Each _data slot fills the table for the slot of the same name, which QTest then runs once per
// row. The two static helpers are not slots, so QTest does not run them as tests.
class TestCalculator : public QObject {
    Q_OBJECT

    // Keys: digits and '.', 'C' the clear key; the last step is "ok", "cancel" or "".
    static void addColumns() {
        // Values are matched to columns by position, so a column added here needs a value at the
        // same place in every row of addRows.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("shown");  // the field's text afterwards
        QTest::addColumn<bool>("stored");
    }
    static void addRows() {
        // The first key replaces a lone 0, giving "7" and not "07". Without a closing step the
        // field already shows the key, but nothing is stored.
        QTest::newRow("0 and 7") << "0" << "7" << "" << "7" << false;
        QTest::newRow("keys continue the field") << "12" << "3" << "" << "123" << false;
        QTest::newRow("second point refused") << "1.5" << "." << "" << "1.5" << false;
        QTest::newRow("third decimal refused") << "1.25" << "7" << "" << "1.25" << false;
        // While the pad is open the field shows the raw keys, here ".5"; only OK tidies them, as
        // in the two rows below.
        QTest::newRow("point after 0 keeps the point") << "0" << ".5" << "" << ".5" << false;
        QTest::newRow("ok on 5.") << "5" << "." << "ok" << "5" << true;
        QTest::newRow("ok on 0.50") << "0" << ".50" << "ok" << "0.5" << true;
        QTest::newRow("clear then ok stores 0") << "8" << "C" << "ok" << "0" << true;
        // Clear alone does not write to the field: it keeps 8 until the next key writes 4 or OK
        // writes 0.
        QTest::newRow("clear leaves the field") << "8" << "C" << "" << "8" << false;
        QTest::newRow("clear then keys start anew") << "8" << "C4" << "" << "4" << false;
        QTest::newRow("a lone point is 0") << "" << "." << "ok" << "0" << true;
        QTest::newRow("empty field, ok") << "" << "" << "ok" << "0" << true;
        QTest::newRow("cancel puts the field back") << "3" << "45" << "cancel" << "3" << false;
        QTest::newRow("cancel after clear") << "3" << "C" << "cancel" << "3" << false;
        // Three decimals are more than keys may enter. The field's own text is still kept: keys
        // are refused, and OK stores 0.125 uncut.
        QTest::newRow("a field past the limit, ok without a key") << "0.125" << "" << "ok" << "0.125" << true;
        QTest::newRow("a field past the limit takes no key") << "0.125" << "5." << "ok" << "0.125" << true;
    }

private slots:
    void keys_data() {
        addColumns();
        addRows();
    }
    void keys() {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, close);
        QFETCH(QString, shown);
        QFETCH(bool, stored);
        Calculator calc;
        calc.open(field);
        // Stands for the field on a screen: press returns its new text, while clear leaves it as
        // it was.
        QString text = field;
        for (QChar k : keys) {
            if (k == QLatin1Char('C')) calc.clear();
            else text = calc.press(k);
        }
        bool didStore = false;
        if (close == QLatin1String("ok")) {
            const std::optional<QString> taken = calc.ok();
            // An empty optional means nothing was taken, and the field then falls back to the text
            // it was opened with.
            text = taken.value_or(calc.original());
            didStore = taken.has_value();
        } else if (close == QLatin1String("cancel")) {
            text = calc.cancel();
        }
        QCOMPARE(text, shown);
        QCOMPARE(didStore, stored);
        if (!close.isEmpty()) QCOMPARE(calc.entry(), QStringLiteral("0"));
    }

    // The same table through the keypad callout on a label, as a screen opens it.
    void padOnField_data() {
        addColumns();
        addRows();
    }
    void padOnField() {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, close);
        QFETCH(QString, shown);
        QFETCH(bool, stored);
        QWidget window;
        auto *label = new QLabel(field, &window);
        window.show();
        int storedCalls = 0;
        QString fieldAtStore;
        // The callback copies the label's text while it runs, so the check below can tell whether
        // the field was updated before the store and not after it.
        Callout *c = CalculatorPad::openOn(label, [&] {
            ++storedCalls;
            fieldAtStore = label->text();
        });
        QVERIFY(Callout::openCallouts().contains(c));
        // QVERIFY2 returns from the lambda only: a missing button records a failure and is not
        // clicked, but the test body runs on.
        auto click = [&](const QString &name) {
            auto *b = c->findChild<QPushButton *>(name);
            QVERIFY2(b, qPrintable(name));
            b->click();
        };
        for (QChar k : keys) {
            if (k == QLatin1Char('C')) click(QStringLiteral("CmdClear"));
            else if (k == QLatin1Char('.')) click(QStringLiteral("KeyPoint"));
            else click(QStringLiteral("Key") + k);
        }
        if (close == QLatin1String("ok")) click(QStringLiteral("CmdOk"));
        else if (close == QLatin1String("cancel")) click(QStringLiteral("CmdCancel"));
        QCOMPARE(label->text(), shown);
        QCOMPARE(storedCalls, stored ? 1 : 0);
        if (stored) QCOMPARE(fieldAtStore, shown);  // the line is stored from the field's new text
        // Only the pointer value is compared, so the check also holds for a callout that has
        // already been destroyed.
        QCOMPARE(Callout::openCallouts().contains(c), close.isEmpty());
        if (close.isEmpty()) c->closeWith();
    }

    void typedEntryIsLimitedAndReachesTheFieldOnlyWithOk() {
        QWidget window;
        auto *field = new QLineEdit(QStringLiteral("2"), &window);
        Callout *c = CalculatorPad::openOn(field);
        auto *entry = c->findChild<QLineEdit *>(QStringLiteral("TxNumbers"));
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("2"));
        entry->setText(QString());
        // 3, point and 1 go in, the second point is refused, 4 fills the second decimal, and 5 and
        // 9 are refused: 3.14.
        QTest::keyClicks(entry, QStringLiteral("3.1.459"));
        QCOMPARE(entry->text(), QStringLiteral("3.14"));
        // Typed text waits for OK, unlike the pad's keys, which write to the field at each click.
        QCOMPARE(field->text(), QStringLiteral("2"));
        c->findChild<QPushButton *>(QStringLiteral("CmdOk"))->click();
        QCOMPARE(field->text(), QStringLiteral("3.14"));
    }

    // The one rule of every keypad's OK: a plain unsigned decimal within the field's decimals.
    void keyedRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("taken");  // "refused": nothing is taken
        QTest::newRow("leading zeros") << "007" << 2 << "7";
        QTest::newRow("trailing point") << "5." << 2 << "5";
        QTest::newRow("zeros after the point") << "0.50" << 2 << "0.5";
        QTest::newRow("no whole part") << ".5" << 2 << "0.5";
        QTest::newRow("empty") << "" << 2 << "0";
        QTest::newRow("lone point") << "." << 2 << "0";
        // A double cannot hold these twenty digits exactly, so a rule that went through one would
        // change them.
        QTest::newRow("long digits stay exact") << "12345678901234567890" << 0 << "12345678901234567890";
        QTest::newRow("a decimal past the field's") << "1.234" << 2 << "refused";
        QTest::newRow("whole numbers only") << "1.5" << 0 << "refused";
        QTest::newRow("two points") << "1.2.3" << 2 << "refused";
        QTest::newRow("minus zero") << "-0" << 2 << "refused";
        QTest::newRow("trailing blank") << "5 " << 2 << "refused";
        QTest::newRow("exponent") << "1e3" << 4 << "refused";
        // QChar::isDigit is true for this character, so the rule must accept only 0 to 9.
        QTest::newRow("Arabic-Indic digit") << QStringLiteral("٥") << 2 << "refused";
        QTest::newRow("infinity") << "inf" << 2 << "refused";
    }
    void keyedRule() {
        QFETCH(QString, text);
        QFETCH(int, decimals);
        QFETCH(QString, taken);
        QCOMPARE(Calculator::keyed(text, decimals).value_or(QStringLiteral("refused")), taken);
    }

    // A typed sign stays in the entry: the keys after it write nothing through, and OK puts
    // the field back as cancel does, without storing.
    void keysAfterATypedSignReachNothing() {
        QWidget window;
        auto *field = new QLabel(QStringLiteral("3"), &window);
        int stored = 0;
        Callout *c = CalculatorPad::openOn(field, [&] { ++stored; });
        auto *entry = c->findChild<QLineEdit *>(QStringLiteral("TxNumbers"));
        // With the 3 selected, the typed text replaces it instead of joining it.
        entry->selectAll();
        QTest::keyClicks(entry, QStringLiteral("-5"));
        c->findChild<QPushButton *>(QStringLiteral("Key0"))->click();
        QCOMPARE(entry->text(), QStringLiteral("-5"));
        QCOMPARE(field->text(), QStringLiteral("3"));
        c->findChild<QPushButton *>(QStringLiteral("CmdOk"))->click();
        QCOMPARE(field->text(), QStringLiteral("3"));
        QCOMPARE(stored, 0);
        QVERIFY(!Callout::openCallouts().contains(c));
    }

    void fourDecimalsWhereAScreenAsksForThem() {
        // The text is cut, not rounded: rounding to four decimals would give 1.2346.
        QCOMPARE(Calculator::limited(QStringLiteral("1.23456"), 4), QStringLiteral("1.2345"));
        QCOMPARE(Calculator::limited(QStringLiteral("1.23456"), 2), QStringLiteral("1.23"));
    }
};

QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
