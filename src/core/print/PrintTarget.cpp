#include "core/print/PrintTarget.h"

#include "core/Connection.h"
#include "core/Sql.h"

QString PrintTarget::document(const QString &printerAddress) {
    return printerAddress + QStringLiteral("##00##00");
}

QString PrintTarget::receipt(const QString &printerAddress, const QString &receiptCode) {
    return printerAddress + QStringLiteral("##") + receiptCode + QStringLiteral("##P");
}

QString PrintTarget::companyPrinter() {
    if (!Connection::sqlConnection.isOpen()) return {};
    const auto row = Sql::lastRow(Connection::sqlConnection, QStringLiteral("Company"));
    if (!row || row->indexOf(QStringLiteral("Printer")) < 0) return {};
    return row->value(QStringLiteral("Printer")).toString().trimmed();
}
