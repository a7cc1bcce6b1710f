/*
 * Joins and looks up the parts of a print target. Only receipt() ends in the kind P, the one that
 * PrintLog::recordPrinted accepts for its log.
 */
#include "core/print/PrintTarget.h"

#include "core/Connection.h"
#include "core/database/ConfigTables.h"

QString PrintTarget::document(const QString &printerAddress) {
    return printerAddress + QStringLiteral("##00##00");
}

QString PrintTarget::receipt(const QString &printerAddress, const QString &receiptCode) {
    return printerAddress + QStringLiteral("##") + receiptCode + QStringLiteral("##P");
}

QString PrintTarget::companyPrinter() {
    return ConfigTables::readCompany(Connection::sqlConnection).Printer.value_or(QString()).trimmed();
}
