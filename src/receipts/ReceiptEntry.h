#pragma once
// Entering a receipt's lines: the tests an entry passes before any line is added, the lines
// it adds, the clearing of the entry fields after it, and the single line of a void. Plain
// values in and out; the receipt screen shows them.

#include "core/records/TblTrans.h"

#include <QList>
#include <QString>

// The texts of the entry fields, as the receipt screen shows them.
struct ReceiptEntryFields {
    QString amount;  // whole number from the keypad
    QString count;   // how many lines one entry adds
    QString id;      // the payer's ID number
    QString day, month, year;
    QString chequeNo, bank, branch, account;
};

// What the customer and the settings ask of an entry.
struct ReceiptRules {
    double discountPercent = 0;  // the customer's, taken off every line
    bool needsId = false;        // CheckForId of Settings is 1
    bool needsAccount = false;   // CheqInfo of Settings is 1
};

namespace ReceiptEntry {

inline const QString VoidRemark = QStringLiteral("****سند ملغي****");
inline const QString IdTitle = QStringLiteral("خطأ");
inline const QString IdMessage = QStringLiteral("يجب إدحال رقم الهوية");
inline constexpr qint64 LargestChequeNo = 2147483647;
// The most lines one entry adds: a series of monthly cheques over several years (60 for five)
// stays well inside it, while a count typed with extra zeros is refused rather than building
// millions of lines.
inline constexpr int LargestCount = 100;

enum class Outcome {
    Nothing,    // no amount typed: no message, nothing cleared
    Refused,    // the error label is shown; every field stays as typed (also for a count
                // above LargestCount)
    IdMissing,  // the ID dialog is shown; every field stays as typed
    Added,      // `lines` are appended (none for a count of 0) and the entry is cleared
};

struct Result {
    Outcome outcome = Outcome::Nothing;
    QList<TblTrans> lines;
};

// Tests one entry in the receipt screen's order (amount, the count's bound, then in cheque
// mode the ID, the date's lengths, its ranges and its place in the calendar, the cheque
// number, the account) and builds its lines. Every line carries the whole line amount; a
// count above 1 gives consecutive cheque numbers with one due date. `linesBefore` numbers
// the first new line.
Result add(const ReceiptEntryFields &fields, bool cheque, const ReceiptRules &rules,
           double receiptCode, int linesBefore);

// The fields after an entry (and at activation): amount, cheque number, date and account
// empty, the count "1"; bank and branch "0" for cash, empty for cheques. The ID is kept
// until the save stores it.
ReceiptEntryFields cleared(const ReceiptEntryFields &fields, bool cheque);

// The one line that a void leaves: cash, amount 0, the void remark.
TblTrans voidLine(double receiptCode, const QString &branch);

// The money rule on receipt figures: a line after the customer's percent, and a running
// total moved by one line.
double lineAmount(double amount, double discountPercent);
double moved(double total, double by);

}  // namespace ReceiptEntry
