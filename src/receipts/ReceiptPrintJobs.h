#pragma once
// The receipt screen's print jobs: the label of a stored receipt, printed marked "الأصل" at
// once and marked "نسخة" CopyDelayMs later, each with the date and time of its own moment.
// The copy is the stored receipt again, whatever the screen shows meanwhile.

#include "receipts/PaymentReceiptLabel.h"

#include <QDateTime>
#include <functional>

struct PaymentClass;
struct ReceiptForm;
struct ReceiptSaveResult;
struct ReceiptSetup;
namespace ConfigTables { struct PrinterSetup; }

namespace ReceiptPrintJobs {

inline constexpr int CopyDelayMs = 15000;

// The label of `receipt` as saved from the screen: its number and lines, the customer's
// external code, the name and remarks the screen showed, the save's total, discount and
// currency. A discount of 0 (a void's, or a box without a number) prints no discount row.
PaymentReceiptLabelData labelOf(const ConfigTables::PrinterSetup &printer, const ReceiptSetup &setup,
                                const PaymentClass &receipt, const ReceiptForm &form,
                                const ReceiptSaveResult &saved, bool isVoid);

// Prints the original to `printer` now (dated `now`) and schedules the copy; `afterCopy` runs
// once the copy went out. The copy is due even when the screen that saved is gone.
void originalThenCopy(PaymentReceiptLabelData label, const QString &printer, const QDateTime &now,
                      std::function<void()> afterCopy);

}  // namespace ReceiptPrintJobs
