#pragma once
// Print target texts: printer address, "##", document code, "##", kind.

#include <QString>

namespace PrintTarget {
QString document(const QString &printerAddress);  // documents, quotations, reports, test label
QString receipt(const QString &printerAddress, const QString &receiptCode);  // payment receipts
QString companyPrinter();  // Printer of the last Company row, "" when there is none
}  // namespace PrintTarget
