#pragma once
// The print side's log of receipts printed in full: table PrintLog (Code, Type) of
// Printers.db in the documents directory. The receipts archive counts its rows to mark a
// reprint as a copy; only the print path adds rows, when the printer bridge reports that a
// receipt job was written to the printer whole.

#include <QString>

namespace PrintLog {

QString databasePath();  // Printers.db in the documents directory

// Records the job of `target` (printer "##" code "##" kind) when its kind is "P", creating
// the table where it is missing. False when nothing was recorded.
bool recordPrinted(const QString &target, const QString &database = databasePath());

}  // namespace PrintLog
