/*
 * Keeps the receipt being entered in two places that must move together: the lines in the shared
 * Payment::Pay and their running total in this object. begin() starts both afresh, and add() and
 * remove() change a line and the total in the same step. voidLines() sets both aside for
 * restore(), and save() turns receipt and form into one request, dropping the receipt only on
 * success.
 */
#include "receipts/ReceiptDraft.h"

#include "core/NoValue.h"
#include "core/Payment.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "core/records/Stored.h"
#include "receipts/ReceiptPrintJobs.h"
#include "receipts/ReceiptSetup.h"

PaymentClass ReceiptDraft::fresh(qint64 number, const QString &customerCode, const QString &customerName,
                                 const QDateTime &now) {
    PaymentClass pay;
    pay.Hdr.Code = double(number);
    pay.Hdr.Type = QStringLiteral("P");
    pay.Hdr.Customer = Stored::readNumber(customerCode, NoValue);
    pay.Hdr.CustName = customerName;
    pay.Hdr.Dat = DisplayDate(now.date());
    pay.Hdr.Tim = TimeText(now.time());
    pay.Hdr.Device = 1;
    pay.Hdr.Remarks = QStringLiteral("");
    pay.Hdr.Status = 500;
    return pay;
}

void ReceiptDraft::begin(qint64 number, const QString &customerCode, const QString &customerName) {
    Payment::Pay = fresh(number, customerCode, customerName);
    m_total = 0;
}

ReceiptEntry::Result ReceiptDraft::add(const ReceiptEntryFields &fields, bool cheque, const ReceiptRules &rules) {
    // The line count is read before anything is appended and numbers the new lines: with 3 lines
    // present, an entry with a count of 2 gets 3 and 4. A refused entry comes back without lines,
    // so the loop below leaves receipt and total alone.
    ReceiptEntry::Result r =
        ReceiptEntry::add(fields, cheque, rules, Payment::Pay.Hdr.Code, int(Payment::Pay.Trans.size()));
    for (const TblTrans &t : r.lines) {
        Payment::Pay.Trans.append(t);
        m_total = ReceiptEntry::moved(m_total, t.Amount);
    }
    return r;
}

bool ReceiptDraft::remove(int row) {
    if (row < 0 || row >= Payment::Pay.Trans.size()) return false;
    // The amount has to be read before removeAt(), after which this index means the following line
    // or none at all.
    m_total = ReceiptEntry::moved(m_total, -Payment::Pay.Trans.at(row).Amount);
    Payment::Pay.Trans.removeAt(row);
    return true;
}

// Copies lines and total before replacing them. A second call without restore() in between would
// set aside the void line itself and lose the entered ones.
void ReceiptDraft::voidLines(const QString &branch) {
    m_entered = Payment::Pay.Trans;
    m_enteredTotal = m_total;
    Payment::Pay.Trans = {ReceiptEntry::voidLine(Payment::Pay.Hdr.Code, branch)};
    m_total = 0;
}

void ReceiptDraft::restore() {
    Payment::Pay.Trans = m_entered;
    m_total = m_enteredTotal;
}

ReceiptDraft::Saved ReceiptDraft::save(const QSqlDatabase &db, const QString &databasePath,
                                       const ReceiptForm &form, const ReceiptSetup &setup, bool isVoid,
                                       const QDateTime &now) {
    Payment::Pay.Hdr.Dat = DateText(now.date());
    ReceiptSaveRequest request;
    request.databasePath = databasePath;
    request.code = Payment::Pay.Hdr.Code;
    request.tim = Payment::Pay.Hdr.Tim;
    request.lines = Payment::Pay.Trans;
    request.customerCode = form.customerCode;
    request.customerName = form.customerName;
    request.numberText = form.numberText;
    request.remarks = form.remarks;
    request.discountText = form.discountText;
    request.discountTicked = form.discountTicked;
    request.isVoid = isVoid;
    // Row -1, or one past the list, leaves the request's currency at its default.
    if (form.currencyRow >= 0 && form.currencyRow < setup.currencies.size())
        request.currency = setup.currencies.at(form.currencyRow);
    request.idNumber = form.idNumber;
    request.now = now;
    Saved saved;
    saved.result = ReceiptSave::run(request);
    // Leaving here keeps the lines in Payment::Pay, for another attempt or for restore() after a
    // void.
    if (!saved.result.ok) return saved;
    // The label reads Payment::Pay, so it is built before the receipt is emptied below.
    saved.label = ReceiptPrintJobs::labelOf(ConfigTables::readPrinterSetup(db), setup, Payment::Pay, form,
                                            saved.result, isVoid);
    // Only the receipt is emptied; total() keeps its last value until begin().
    Payment::Pay = PaymentClass();
    return saved;
}
