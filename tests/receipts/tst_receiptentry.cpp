// Receipt numbers, the tests and lines of one entry, the clearing, the void and the keypad.
#include "ReceiptFixture.h"
#include "core/Text.h"
#include "platform/MobileServices.h"
#include "receipts/ReceiptEntry.h"
#include "receipts/ReceiptKeypad.h"
#include "receipts/ReceiptNumbering.h"

#include <QtTest>

using Outcome = ReceiptEntry::Outcome;
// Checks the rules behind a receipt entry without opening the screen: which number comes next,
// when typed fields become lines, what a clearing and a void produce, and what the keypad writes
// back. The numbering tests work on a fresh fixture database and on the static dialog hooks of
// MobileServices, which they set before the call and release afterwards. The entry tests start
// from one complete cheque and change a field or two, so that the outcome can be traced to that
// change. Entry and keypad work on plain values and need no database.
Q_DECLARE_METATYPE(ReceiptEntry::Outcome)
Q_DECLARE_METATYPE(ReceiptKeypad::Field)

namespace {
// This cheque passes the checks even when the ID and the account are required. The account has
// twenty digits with leading zeros, so it would come out changed if it were ever handled as a
// number.
ReceiptEntryFields chequeFields() {
    ReceiptEntryFields f;
    f.amount = "500";
    f.count = "1";
    f.id = "401234567";
    f.day = "15";
    f.month = "03";
    f.year = "2027";
    f.chequeNo = "1000";
    f.bank = "012";
    f.branch = "3";
    f.account = "00123456789012345678";
    return f;
}
}  // namespace

class TstReceiptEntry : public QObject {
    Q_OBJECT
private slots:
    // Without stored receipts the number is one above ReceiptFrm, so 100 gives 101; otherwise it
    // goes on from the stored ones, even when the range has moved, so 57 gives 58. It must stay
    // below ReceiptTo. Without a ReceiptTo the numbering starts at 1 only if there is neither a
    // stored receipt nor a ReceiptFrm.
    void numbering_data() {
        QTest::addColumn<QList<qint64>>("stored");
        QTest::addColumn<QVariant>("from");
        QTest::addColumn<QVariant>("to");
        QTest::addColumn<qint64>("number");  // 0: refused
        // A null value that still has its 64-bit type, used for a range limit that is not set.
        const QVariant none(QMetaType::fromType<qint64>());
        QTest::newRow("first of a range") << QList<qint64>{} << QVariant(100) << QVariant(200) << qint64(101);
        QTest::newRow("198 stored") << QList<qint64>{101, 198} << QVariant(100) << QVariant(200) << qint64(199);
        QTest::newRow("199 stored: range used up") << QList<qint64>{199} << QVariant(100) << QVariant(200) << qint64(0);
        QTest::newRow("moved range continues from stored") << QList<qint64>{12, 57} << QVariant(1000) << QVariant(2000) << qint64(58);
        QTest::newRow("no ReceiptTo, receipts stored") << QList<qint64>{5} << QVariant(1) << none << qint64(0);
        QTest::newRow("no ReceiptTo, ReceiptFrm set") << QList<qint64>{} << QVariant(10) << none << qint64(0);
        QTest::newRow("no ReceiptTo, nothing at all") << QList<qint64>{} << none << none << qint64(1);
    }
    // take gives the number or, on a refusal, 0 together with one dialog and one call of the given
    // function. next only works out the answer, so it can be asked again without side effects.
    void numbering() {
        QFETCH(QList<qint64>, stored);
        QFETCH(QVariant, from);
        QFETCH(QVariant, to);
        QFETCH(qint64, number);
        ReceiptFixture db;
        QVERIFY(db.setRange(from, to));
        for (qint64 c : stored) QVERIFY(db.addReceipt(c));
        // If this row were counted, 900 would push the numbers on to 901 or use up the range.
        QVERIFY(db.run("INSERT INTO Header (Code, Type) VALUES (900, 'O')"));  // other types do not count

        MobileServices services;
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        // The list of shown dialogs is static, so it is emptied before the count below.
        MobileServices::clearShownDialogs();
        int backs = 0;
        QCOMPARE(ReceiptNumbering::take(db.db(), &services, [&] { ++backs; }), number);
        // Not reserved: asking again gives the same answer.
        QCOMPARE(ReceiptNumbering::next(db.db()).number, number);
        QCOMPARE(backs, number ? 0 : 1);
        const auto shown = MobileServices::shownDialogs();
        QCOMPARE(shown.size(), number ? 0 : 1);
        if (!number) {
            QCOMPARE(shown.first().title, QString());
            QCOMPARE(shown.first().message, ReceiptNumbering::ExhaustedMessage);
        }
        // The responder is static too and would otherwise go on answering in later tests.
        MobileServices::setResponder({});
    }

    // No number past 64 bits: a stored code or a range start at the end refuses, never wraps.
    void numberingAtTheEndOfSixtyFourBits_data() {
        // The code is kept as SQL text because 1e19 does not fit into a qint64 column.
        QTest::addColumn<QString>("stored");  // a receipt code as SQL, or empty
        QTest::addColumn<QVariant>("from");
        QTest::newRow("stored code beyond 64 bits") << "1e19" << QVariant(1);
        QTest::newRow("greatest 64-bit code stored") << "9223372036854775807" << QVariant(1);
        QTest::newRow("range starts at the greatest 64-bit code") << "" << QVariant(std::numeric_limits<qint64>::max());
    }
    void numberingAtTheEndOfSixtyFourBits() {
        QFETCH(QString, stored);
        QFETCH(QVariant, from);
        ReceiptFixture db;
        // ReceiptTo is the greatest 64-bit value as well. A number that wrapped round would be
        // negative, hence below the end, and would pass as valid; only a check before the addition
        // refuses it.
        QVERIFY(db.setRange(from, std::numeric_limits<qint64>::max()));
        if (!stored.isEmpty()) QVERIFY(db.run("INSERT INTO Header (Code, Type) VALUES (" + stored + ", 'P')"));
        QCOMPARE(ReceiptNumbering::next(db.db()).kind, ReceiptNumbering::Result::Kind::Exhausted);
    }

    // When the receipts cannot be read, take behaves as on a refusal, with 0, one dialog and one
    // step back, but the message names the table that failed.
    void numberingUnreadable() {
        ReceiptFixture db;
        QVERIFY(db.run("DROP TABLE Header"));
        MobileServices services;
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::clearShownDialogs();
        int backs = 0;
        QCOMPARE(ReceiptNumbering::take(db.db(), &services, [&] { ++backs; }), qint64(0));
        QCOMPARE(backs, 1);
        QCOMPARE(MobileServices::shownDialogs().size(), 1);
        QVERIFY(MobileServices::shownDialogs().first().message.contains("Header"));
        MobileServices::setResponder({});
    }

    void lines_data() {
        QTest::addColumn<bool>("cheque");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("lineAmount");
        QTest::addColumn<QString>("total");  // as the total label shows it
        QTest::newRow("cash, 5 %") << false << 5.0 << "200" << "1" << 1 << 190.0 << "190";
        // 64 less 7 percent is 59.52, which has no exact binary form; the line amount must come
        // out as the nearest value to 59.52, without a tail of stray digits.
        QTest::newRow("cash, 7 % without binary noise") << false << 7.0 << "64" << "1" << 1 << 59.52 << "59.52";
        QTest::newRow("three lines of 0.95") << false << 5.0 << "1" << "3" << 3 << 0.95 << "2.85";
        QTest::newRow("cheques, count 3") << true << 0.0 << "500" << "3" << 3 << 500.0 << "1500";
        QTest::newRow("cheque, 5 %") << true << 5.0 << "200" << "1" << 1 << 190.0 << "190";
        // A count of 0, an empty count and a text are not refused: the outcome is Added with an
        // empty list of lines.
        QTest::newRow("count 0") << false << 0.0 << "100" << "0" << 0 << 0.0 << "0";
        QTest::newRow("count empty") << true << 0.0 << "100" << "" << 0 << 0.0 << "0";
        QTest::newRow("count not a number") << false << 0.0 << "100" << "x" << 0 << 0.0 << "0";
    }
    // Builds the lines of one entry for receipt 101 starting at line number 2, checks the fields
    // of each line and then adds the amounts up the way the total label shows them.
    void lines() {
        QFETCH(bool, cheque);
        QFETCH(double, percent);
        QFETCH(QString, amount);
        QFETCH(QString, count);
        QFETCH(int, lines);
        QFETCH(double, lineAmount);
        QFETCH(QString, total);
        ReceiptEntryFields f = chequeFields();
        f.amount = amount;
        f.count = count;
        const ReceiptRules rules{percent, true, true};
        const auto r = ReceiptEntry::add(f, cheque, rules, 101, 2);
        QCOMPARE(r.outcome, Outcome::Added);
        QCOMPARE(r.lines.size(), lines);
        double sum = 0;
        for (int i = 0; i < r.lines.size(); ++i) {
            const TblTrans &t = r.lines[i];
            QCOMPARE(t.Amount, lineAmount);
            QCOMPARE(t.LinNumber, 2 + i);
            QCOMPARE(t.Code, 101.0);
            QCOMPARE(t.Type, QString("P"));
            QCOMPARE(t.PaymentType, cheque ? 2 : 1);
            // Consecutive cheque numbers, one due date, the bank codes as typed.
            QCOMPARE(t.CheqNo, cheque ? 1000 + i : 1000);
            // For cash the due date, the bank and the account are left empty although the fields
            // were filled in; a single cheque number stays the same on each line.
            QCOMPARE(t.DueDate, cheque ? QString("2027/03/15") : QString(""));
            QCOMPARE(t.Bank, cheque ? QString("012") : QString(""));
            QCOMPARE(t.BankAccountCode, cheque ? QString("00123456789012345678") : QString(""));
            // The branch is the exception: it is taken over for cash as well.
            QCOMPARE(t.Branch, QString("3"));
            // Qt treats a null and an empty string as equal, so the comparisons above do not tell
            // them apart. A null string would be bound as NULL when the line is stored.
            QVERIFY(!t.Remarks.isNull() && !t.DueDate.isNull() && !t.Bank.isNull());
            // Three times 0.95 added with a plain + can leave a tail behind 2.85; moved keeps the
            // running sum clean enough to be shown as "2.85".
            sum = ReceiptEntry::moved(sum, t.Amount);
        }
        QCOMPARE(NumberText(sum), total);
    }

    // The rows also fix the order of the checks. The amount comes first, then the bound on the
    // count, then the ID, and the date only after that. An "id+" in front of a field empties the
    // ID as well, so the outcome shows which check answered first.
    void refusals_data() {
        QTest::addColumn<bool>("cheque");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("empty amount, cash") << false << "amount" << "" << Outcome::Nothing;
        QTest::newRow("empty amount, before the ID") << true << "id+amount" << "" << Outcome::Nothing;
        QTest::newRow("amount 0") << false << "amount" << "0" << Outcome::Refused;
        QTest::newRow("amount 0 before the ID") << true << "id+amount" << "0" << Outcome::Refused;
        QTest::newRow("ID before the date") << true << "id+year" << "20" << Outcome::IdMissing;
        QTest::newRow("year of 3") << true << "year" << "202" << Outcome::Refused;
        QTest::newRow("month of 1") << true << "month" << "3" << Outcome::Refused;
        QTest::newRow("day of 1") << true << "day" << "5" << Outcome::Refused;
        QTest::newRow("day 32") << true << "day" << "32" << Outcome::Refused;
        QTest::newRow("day 00") << true << "day" << "00" << Outcome::Refused;
        QTest::newRow("month 13") << true << "month" << "13" << Outcome::Refused;
        QTest::newRow("year 2223") << true << "year" << "2223" << Outcome::Refused;
        QTest::newRow("year 2222") << true << "year" << "2222" << Outcome::Added;
        // Day and month are each in range here, but the date does not exist, so the parts are also
        // checked together as a calendar date.
        QTest::newRow("31 April") << true << "day+month" << "31/04" << Outcome::Refused;
        QTest::newRow("29 February 2028") << true << "day+month+year" << "29/02/2028" << Outcome::Added;
        QTest::newRow("29 February 2027") << true << "day+month+year" << "29/02/2027" << Outcome::Refused;
        QTest::newRow("no cheque number") << true << "chequeNo" << "" << Outcome::Refused;
        QTest::newRow("cheque number above 32 bits") << true << "chequeNo" << "2147483648" << Outcome::Refused;
        QTest::newRow("largest cheque number") << true << "chequeNo" << "2147483647" << Outcome::Added;
        // The first number still fits, but the count of 2 set for this row would need 2147483648
        // for the second cheque, so the entry is refused as a whole.
        QTest::newRow("consecutive numbers beyond 32 bits") << true << "chequeNo+count" << "2147483647" << Outcome::Refused;
        QTest::newRow("no account") << true << "account" << "" << Outcome::Refused;
        QTest::newRow("cash takes no cheque tests") << false << "day+month+year" << "31/04/1" << Outcome::Added;
        // A count typed with extra zeros is refused before any line is built.
        QTest::newRow("count at the bound") << true << "count" << "100" << Outcome::Added;
        // The bound is 100 lines, and 100 itself is still accepted.
        QTest::newRow("count above the bound") << true << "count" << "101" << Outcome::Refused;
        QTest::newRow("count of a hundred million") << false << "count" << "100000000" << Outcome::Refused;
        // A row of digits too long for 64 bits is refused like any count that is too large, and
        // not taken for an unreadable count such as "x", which is accepted without lines.
        QTest::newRow("count beyond 64 bits") << false << "count" << "99999999999999999999" << Outcome::Refused;
        QTest::newRow("huge count before the ID") << true << "id+count" << "100000000" << Outcome::Refused;
    }
    void refusals() {
        QFETCH(bool, cheque);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(Outcome, outcome);
        ReceiptEntryFields f = chequeFields();
        const QStringList parts = value.split('/');
        if (field.startsWith("id+")) {
            f.id.clear();
            field = field.mid(3);
        }
        if (field == "amount") f.amount = value;
        if (field == "year") f.year = value;
        if (field == "month") f.month = value;
        if (field == "day") f.day = value;
        // These rows carry their date parts in one value separated by slashes, so "29/02/2028"
        // sets day, month and year; without a year in the name the 2027 of the sample stays.
        if (field.startsWith("day+month")) {
            f.day = parts.value(0);
            f.month = parts.value(1);
            if (field.endsWith("year")) f.year = parts.value(2);
        }
        if (field.startsWith("chequeNo")) f.chequeNo = value;
        if (field == "chequeNo+count") f.count = "2";
        if (field == "account") f.account = value;
        if (field == "count") f.count = value;
        // Cash must be accepted without a cheque number, so it is taken away here.
        if (!cheque) f.chequeNo.clear();
        const auto r = ReceiptEntry::add(f, cheque, ReceiptRules{0, true, true}, 5, 0);
        QCOMPARE(r.outcome, outcome);
        // Lines come back exactly when the entry is added; a refusal must not hand over a part of
        // them.
        QCOMPARE(r.lines.isEmpty(), outcome != Outcome::Added);
        if (field == "count" && outcome == Outcome::Added) QCOMPARE(r.lines.size(), value.toInt());
    }

    // Default rules ask for neither the ID nor the account, so a cheque without both is added and
    // its account stays empty.
    void withoutRequirements() {
        ReceiptEntryFields f = chequeFields();
        f.id.clear();
        f.account.clear();
        const auto r = ReceiptEntry::add(f, true, ReceiptRules{}, 5, 0);
        QCOMPARE(r.outcome, Outcome::Added);
        QCOMPARE(r.lines.first().BankAccountCode, QString(""));
    }

    void clearing_data() {
        QTest::addColumn<bool>("cheque");
        QTest::addColumn<QString>("bankAndBranch");
        QTest::newRow("cash") << false << "0";
        QTest::newRow("cheque") << true << "";
    }
    // Clearing returns new fields for the next entry: the typed values go, the count returns to 1,
    // and bank and branch go to "0" for cash or to empty for a cheque.
    void clearing() {
        QFETCH(bool, cheque);
        QFETCH(QString, bankAndBranch);
        const ReceiptEntryFields c = ReceiptEntry::cleared(chequeFields(), cheque);
        for (const QString &s : {c.amount, c.chequeNo, c.day, c.month, c.year, c.account}) {
            QCOMPARE(s, QString(""));
            // A null string would pass the comparison with "" above, so it is ruled out
            // separately.
            QVERIFY(!s.isNull());
        }
        QCOMPARE(c.bank, bankAndBranch);
        QCOMPARE(c.branch, bankAndBranch);
        QCOMPARE(c.count, QString("1"));
        QCOMPARE(c.id, QString("401234567"));  // kept until the save stores it
    }

    // The void line takes only the receipt number and the branch. It does not know the kind of the
    // receipt, so it is stored as kind 1 without cheque number or bank, even when cheques are
    // voided.
    void voidLine() {
        const TblTrans t = ReceiptEntry::voidLine(44, "0");
        QCOMPARE(t.Amount, 0.0);
        QCOMPARE(t.PaymentType, 1);
        QCOMPARE(t.CheqNo, 0);
        QCOMPARE(t.Remarks, ReceiptEntry::VoidRemark);
        QCOMPARE(t.Branch, QString("0"));
        QCOMPARE(t.Bank, QString(""));
        QCOMPARE(t.Code, 44.0);
    }

    void keypad_data() {
        QTest::addColumn<ReceiptKeypad::Field>("field");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");  // digits, C clear, X cancel
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("written");  // what OK writes
        using F = ReceiptKeypad::Field;
        QTest::newRow("day 7") << F::Day << "" << "7" << "7" << "07";
        QTest::newRow("month 1 then 2") << F::Month << "" << "12" << "12" << "12";
        QTest::newRow("full day ignores a digit") << F::Day << "" << "123" << "12" << "12";
        QTest::newRow("year 26") << F::Year << "" << "26" << "26" << "2026";
        QTest::newRow("full year ignores a digit") << F::Year << "" << "20271" << "2027" << "2027";
        // The keypad only puts 20 in front, so a single 7 becomes 207. It does not guess a year,
        // and the entry later refuses one with three digits.
        QTest::newRow("year of one digit stays short") << F::Year << "" << "7" << "7" << "207";
        QTest::newRow("amount: empty OK") << F::Number << "" << "" << "" << "0";
        QTest::newRow("amount: the shown 0 is replaced") << F::Number << "0" << "25" << "25" << "25";
        QTest::newRow("amount: leading zeros go") << F::Number << "012" << "" << "012" << "12";
        QTest::newRow("amount: clear") << F::Number << "450" << "C3" << "3" << "3";
        // Only the 0 shown on opening is replaced by the first key. The typed 0 stays, so the
        // result is 012 and neither 0012 nor 12.
        QTest::newRow("bank: typed zeros stay") << F::Digits << "0" << "012" << "012" << "012";
        QTest::newRow("account: shown digits stay") << F::Digits << "012" << "" << "012" << "012";
        QTest::newRow("account beyond 15 digits") << F::Digits << "" << "12345678901234567890" << "12345678901234567890" << "12345678901234567890";
        // Cancel drops the shown 9 as well, so the next digit starts from an empty display and
        // gives 5, not 95.
        QTest::newRow("after cancel") << F::Number << "9" << "X5" << "5" << "5";
        // This number is beyond the signed 64-bit range and beyond the exact digits of a double,
        // so removing leading zeros has to work on the text.
        QTest::newRow("cheque number beyond 15 digits stays exact") << F::Number << "" << "12345678901234567890"
                                                                   << "12345678901234567890" << "12345678901234567890";
        // The digit is appended to the display, but -53 is not made of digits only, so OK gives
        // back the text the field had on opening.
        QTest::newRow("amount: a field that held no whole number keeps it") << F::Number << "-5" << "3" << "-53" << "-5";
    }
    // Opens the keypad on the start text, plays the keys one by one and reads the display before
    // OK, since what is shown and what is written can differ, as with 7 and 07 for a day.
    void keypad() {
        QFETCH(ReceiptKeypad::Field, field);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(QString, written);
        ReceiptKeypad k;
        k.open(field, start);
        for (QChar c : keys) {
            if (c == 'C') k.clear();
            else if (c == 'X') k.cancel();
            else k.digit(c.digitValue());
        }
        QCOMPARE(k.display(), display);
        QCOMPARE(k.ok(), written);
    }
};

QTEST_MAIN(TstReceiptEntry)
#include "tst_receiptentry.moc"
