#include "receipts/ReceiptEntry.h"

#include "core/Text.h"
#include "core/records/Stored.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <optional>

namespace ReceiptEntry {

namespace {

// Digits only, as the keypad writes them; anything else is no number.
std::optional<qint64> digits(const QString &text) {
    if (text.isEmpty() || text.size() > 18) return std::nullopt;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return text.toLongLong();
}

// The count box as a number of lines: empty, non-numeric or below 1 gives 0; none for a
// count above the bound, digits too many for any number among them.
std::optional<int> countOf(const QString &text) {
    const QString t = text.trimmed();
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (ok) return n < 1 ? 0 : n > LargestCount ? std::nullopt : std::optional<int>(int(n));
    const bool allDigits = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    return allDigits ? std::nullopt : std::optional<int>(0);
}

}  // namespace

double lineAmount(double amount, double discountPercent) {
    return KeepDecimals(LineNetAmount(1, amount, 0, 0, discountPercent), 4);
}

double moved(double total, double by) { return KeepDecimals(AddAmounts(total, by), 4); }

Result add(const ReceiptEntryFields &f, bool cheque, const ReceiptRules &rules,
           double receiptCode, int linesBefore) {
    Result r;
    if (f.amount.trimmed().isEmpty()) return r;
    bool isNumber = false;
    const double amount = f.amount.trimmed().toDouble(&isNumber);
    r.outcome = Outcome::Refused;
    if (!isNumber || !std::isfinite(amount) || amount == 0) return r;
    // A count past the bound is a slip of the finger: refused before a single line is built.
    const std::optional<int> counted = countOf(f.count);
    if (!counted) return r;
    const int count = *counted;

    QDate due;
    if (cheque) {
        if (rules.needsId && f.id.trimmed().isEmpty()) {
            r.outcome = Outcome::IdMissing;
            return r;
        }
        if (f.year.size() < 4 || f.month.size() < 2 || f.day.size() < 2) return r;
        const int day = f.day.toInt(), month = f.month.toInt(), year = f.year.toInt();
        if (day < 1 || day > 31 || month < 1 || month > 12 || year > 2222) return r;
        due = QDate(year, month, day);
        if (!due.isValid()) return r;  // 31 April is refused, not carried into May
        if (f.chequeNo.isEmpty()) return r;
    }
    // The stored cheque number is a 32-bit integer: a number it cannot hold is refused, for
    // every line the count gives, rather than wrapped.
    qint64 chequeNo = 0;
    if (!f.chequeNo.isEmpty()) {
        const std::optional<qint64> n = digits(f.chequeNo);
        if (!n || *n + qMax(count - 1, 0) > LargestChequeNo) return r;
        chequeNo = *n;
    }
    if (cheque && rules.needsAccount && f.account.isEmpty()) return r;

    r.outcome = Outcome::Added;
    const double net = lineAmount(amount, rules.discountPercent);
    for (int i = 0; i < count; ++i) {
        TblTrans t;
        t.Code = receiptCode;
        t.Type = QStringLiteral("P");
        t.Amount = net;
        t.PaymentType = cheque ? 2 : 1;
        t.CheqNo = int(cheque ? chequeNo + i : chequeNo);
        t.DueDate = cheque ? DueDateText(due) : QStringLiteral("");
        t.Bank = cheque ? Stored::text(f.bank) : QStringLiteral("");
        t.Branch = Stored::text(f.branch);
        t.BankAccountCode = cheque ? Stored::text(f.account) : QStringLiteral("");
        t.ManualCode = 0;
        t.Remarks = QStringLiteral("");
        t.LinNumber = linesBefore + i;
        r.lines.append(t);
    }
    return r;
}

ReceiptEntryFields cleared(const ReceiptEntryFields &fields, bool cheque) {
    ReceiptEntryFields c;
    c.amount = c.chequeNo = c.day = c.month = c.year = c.account = QStringLiteral("");
    c.count = QStringLiteral("1");
    c.bank = c.branch = cheque ? QStringLiteral("") : QStringLiteral("0");
    c.id = Stored::text(fields.id);
    return c;
}

TblTrans voidLine(double receiptCode, const QString &branch) {
    TblTrans t;
    t.Code = receiptCode;
    t.Type = QStringLiteral("P");
    t.Amount = 0;
    t.PaymentType = 1;
    t.CheqNo = 0;
    t.Bank = QStringLiteral("");
    t.Branch = Stored::text(branch);
    t.DueDate = QStringLiteral("");
    t.BankAccountCode = QStringLiteral("");
    t.ManualCode = 0;
    t.Remarks = VoidRemark;
    return t;
}

}  // namespace ReceiptEntry
