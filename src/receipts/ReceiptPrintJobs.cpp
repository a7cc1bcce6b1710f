/*
 * Builds the label of a saved receipt and prints it twice, as original and as copy. labelOf
 * gathers the values from the setup, the form and the save result; originalThenCopy keeps its own
 * copy of that label for the second print, so the form and the database are not read again in
 * between.
 */
#include "receipts/ReceiptPrintJobs.h"

#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "core/records/PaymentClass.h"
#include "platform/Timers.h"
#include "receipts/ReceiptDraft.h"
#include "receipts/ReceiptSetup.h"

#include <QCoreApplication>

namespace ReceiptPrintJobs {

namespace {

// Overwrites mark, date and time in the caller's label, so the same label serves both prints.
void printAt(PaymentReceiptLabelData &label, const QString &mark, const QString &printer, const QDateTime &at) {
    label.mark = mark;
    label.date = DateText(at.date());
    label.time = TimeText(at.time());
    PaymentReceiptLabel::print(label, printer);
}

}  // namespace

PaymentReceiptLabelData labelOf(const ConfigTables::PrinterSetup &printer, const ReceiptSetup &setup,
                                const PaymentClass &receipt, const ReceiptForm &form,
                                const ReceiptSaveResult &saved, bool isVoid) {
    PaymentReceiptLabelData d =
        PaymentReceiptLabel::dataFor(printer, setup.companyName, setup.vatNumber, setup.salesManName);
    d.number = NumberText(receipt.Hdr.Code);
    d.externalCode = setup.externalCode;
    d.customerName = form.customerName;
    for (const TblTrans &t : receipt.Trans) d.lines.append(PaymentReceiptLabel::lineOf(t));
    // This is the sum of the lines, with the discount not taken off.
    d.total = saved.total;
    // Paper prints what was stored: the discount as a plain Western number ("-50" and "٥٠"
    // stored 0, "1e2" 100), and no row when none was stored.
    d.discountRow = form.discountTicked && !isVoid && saved.discount != 0;
    d.discountText = NumberText(saved.discount);
    d.remarks = form.remarks;
    d.currencyName = saved.currencyName;
    return d;
}

void originalThenCopy(PaymentReceiptLabelData label, const QString &printer, const QDateTime &now,
                      std::function<void()> afterCopy) {
    printAt(label, PaymentReceiptLabel::Original, printer, now);
    // The application object is the timer's context, so what afterCopy captures must stay valid
    // for those 15 seconds even if the screen closes. The lambda is mutable because printAt writes
    // into its captured label.
    Timers::singleShot(CopyDelayMs, QCoreApplication::instance(),
                       [label, printer, afterCopy = std::move(afterCopy)]() mutable {
                           printAt(label, PaymentReceiptLabel::Copy, printer, QDateTime::currentDateTime());
                           if (afterCopy) afterCopy();
                       });
}

}  // namespace ReceiptPrintJobs
