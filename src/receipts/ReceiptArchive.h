#pragma once
// The customer's stored receipts: the archive list, a stored receipt loaded back into a
// receipt record, the first-print or copy mark from the printer log, and the reprint's label.
// Nothing here writes to the application database.

#include "core/records/PaymentClass.h"
#include "receipts/PaymentReceiptLabel.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

struct ReceiptArchiveRow {
    double Code = 0;
    QString Dat;   // as stored, "YYYY-MM-DD"
    QString Name;  // CustName of the header
    double Amount = 0;
};

// A line of the receipt-detail tab.
struct ReceiptDetailRow {
    double Amount = 0;
    QString DueDate;      // as stored: "YYYY/MM/DD" for a cheque, empty for cash
    QString PaymentType;  // "كاش" for 1, "شيك" for any other kind
    QString Curr;         // the header's Curr, which on a receipt holds its number
};

// The company values the reprint prints, read when the archive is shown.
struct ReceiptArchiveCompany {
    QString printer, name, vatNumber, salesManName;
};

namespace ReceiptArchive {

// One row per receipt of the customer that has at least one line, highest number first.
// False when the query fails (its text in *error).
bool rows(const QSqlDatabase &db, double customerCode, QList<ReceiptArchiveRow> *out, QString *error);

// The lines of the receipt whose code is `codeText`, joined to their header; none for an
// empty or unknown code. False when the query fails.
bool detail(const QSqlDatabase &db, const QString &codeText, QList<ReceiptDetailRow> *out);

// The stored receipt `code` as a receipt record held in memory (status 500); false when no
// header of that number is stored. Lines come in stored order.
bool load(const QSqlDatabase &db, double code, PaymentClass *out);

// Printers.db in the documents directory.
QString printersDatabasePath();

struct Mark {
    QString mark = PaymentReceiptLabel::Original;
    QString error;  // the database's text when the log could not be read
};
// "نسخة" once the print log holds a row for the receipt's code with type "P". Opening the
// log creates an empty file where there is none; reading it then fails.
Mark mark(const QString &printersDatabase, double code);

// The reprint's label: the stored receipt as loaded, the customer of the archive, the stored
// date and remarks and currency, and the time of the reprint.
PaymentReceiptLabelData reprintLabel(const QSqlDatabase &db, const PaymentClass &receipt,
                                     const ReceiptArchiveCompany &company,
                                     const QString &externalCode, const QString &customerName,
                                     const QString &mark, const QString &time);

}  // namespace ReceiptArchive
