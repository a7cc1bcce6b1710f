/*
 * Reads stored receipts back for listing, viewing and reprinting. Every query is limited to type
 * "P", since the number is matched together with the type. For a reprint, load() rebuilds the
 * record, mark() consults the separate print log, and reprintLabel() joins both results with the
 * current printer settings.
 */
#include "receipts/ReceiptArchive.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "core/records/Stored.h"
#include "core/print/PrintLog.h"
#include "receipts/ReceiptEntry.h"

#include <QSqlRecord>

namespace ReceiptArchive {

// The join matches type as well as number, so lines of another kind of document with the same
// number are not summed in. Grouping includes date and name: two headers sharing a number but not
// a date would give two rows.
bool rows(const QSqlDatabase &db, double customerCode, QList<ReceiptArchiveRow> *out, QString *error) {
    out->clear();
    // Customer is a TEXT column: the code bound as a whole number finds "7".
    return Sql::forEachRow(
        db,
        QStringLiteral("SELECT h.Code AS Code, h.Dat AS Dat, h.CustName AS Name, sum(t.Amount) AS Amount"
                       " FROM TblTransactions t INNER JOIN Header h ON h.Code = t.Code AND h.Type = t.Type"
                       " WHERE h.Customer = :T1 AND h.Type = :T2"
                       " GROUP BY h.Code, h.Dat, h.CustName ORDER BY h.Code DESC"),
        {{QStringLiteral(":T1"), Stored::number(customerCode)}, {QStringLiteral(":T2"), QStringLiteral("P")}},
        [&](const QSqlRecord &r) {
            out->append({Stored::readNumber(r.value(0), 0), Stored::readText(r.value(1)),
                         Stored::readText(r.value(2)), CleanDecimal(Stored::readNumber(r.value(3), 0))});
        },
        error);
}

// Text that is not a number yields an empty list and true without running a query, so false is
// kept for a database failure.
bool detail(const QSqlDatabase &db, const QString &codeText, QList<ReceiptDetailRow> *out) {
    out->clear();
    bool isNumber = false;
    const double code = codeText.trimmed().toDouble(&isNumber);
    if (!isNumber) return true;
    return Sql::forEachRow(
        db,
        QStringLiteral("SELECT t.Amount, t.DueDate, t.PaymentType, h.Curr"
                       " FROM TblTransactions t INNER JOIN Header h ON h.Code = t.Code AND h.Type = t.Type"
                       " WHERE t.Type = :T2 AND t.Code = :T1 ORDER BY t.rowid"),
        {{QStringLiteral(":T1"), Stored::number(code)}, {QStringLiteral(":T2"), QStringLiteral("P")}},
        [&](const QSqlRecord &r) {
            out->append({Stored::readNumber(r.value(0), 0), Stored::readText(r.value(1)),
                         Stored::readInt(r.value(2)) == 1 ? QStringLiteral("كاش") : QStringLiteral("شيك"),
                         Stored::readText(r.value(3))});
        });
}

// Works on a local record and copies it to *out at the very end, so a failed read of header or
// lines leaves the caller's record untouched.
bool load(const QSqlDatabase &db, double code, PaymentClass *out) {
    const Sql::Params key{{QStringLiteral(":T1"), Stored::number(code)}, {QStringLiteral(":T2"), QStringLiteral("P")}};
    bool found = false;
    PaymentClass p;
    if (!Sql::forEachRow(db, QStringLiteral("SELECT * FROM Header WHERE Type = :T2 AND Code = :T1 ORDER BY rowid"),
                         key, [&](const QSqlRecord &r) {
                             p.Hdr = Header::fromStored(r);  // the last row read wins
                             found = true;
                         }))
        return false;
    if (!found) return false;
    // These values replace what the stored header held; date, remarks and Remarks2 stay as read,
    // and the label takes them from there.
    p.Hdr.Code = code;
    p.Hdr.Curr = 1;
    p.Hdr.VAT = 0;
    p.Hdr.WareHouse = 1;
    p.Hdr.Device = 1;
    p.Hdr.Status = 500;
    // Counts the lines from 0 in rowid order and gives each record its position.
    int position = 0;
    if (!Sql::forEachRow(db, QStringLiteral("SELECT * FROM TblTransactions WHERE Code = :T1 AND Type = :T2 ORDER BY rowid"),
                         key, [&](const QSqlRecord &r) { p.Trans.append(TblTrans::fromStored(r, position++)); }))
        return false;
    *out = p;
    return true;
}

QString printersDatabasePath() { return PrintLog::databasePath(); }

// The mark starts as the original and changes only when the count is above 0, so an unreadable log
// gives the original mark together with an error text.
Mark mark(const QString &printersDatabase, double code) {
    Mark m;
    QSqlDatabase log = Sql::openConnection(printersDatabase);
    bool copy = false;
    const bool read = Sql::forEachRow(
        log, QStringLiteral("SELECT count(*) FROM PrintLog WHERE Code = :T1 AND Type = :T2"),
        {{QStringLiteral(":T1"), NumberText(code)}, {QStringLiteral(":T2"), QStringLiteral("P")}},
        [&](const QSqlRecord &r) { copy = r.value(0).toLongLong() > 0; }, &m.error);
    // Closed before the result is examined, so the failure path does not leave the log open.
    Sql::closeConnection(log);
    if (!read) {
        // A failure without a message still gets a text, because callers can recognise it only by
        // a non-empty error.
        if (m.error.isEmpty()) m.error = QStringLiteral("Printers.db");
        return m;
    }
    m.error.clear();
    if (copy) m.mark = PaymentReceiptLabel::Copy;
    return m;
}

// Printer settings are read anew, so a changed footer or image appears on old receipts too. The
// discount fields keep their defaults, which leaves the discount row off.
PaymentReceiptLabelData reprintLabel(const QSqlDatabase &db, const PaymentClass &receipt,
                                     const ReceiptArchiveCompany &company,
                                     const QString &externalCode, const QString &customerName,
                                     const QString &mark, const QString &time) {
    const ConfigTables::PrinterSetup setup = ConfigTables::readPrinterSetup(db);
    PaymentReceiptLabelData d =
        PaymentReceiptLabel::dataFor(setup, company.name, company.vatNumber, company.salesManName);
    d.mark = mark;
    d.number = NumberText(receipt.Hdr.Code);
    d.externalCode = externalCode;
    d.customerName = customerName;
    for (const TblTrans &t : receipt.Trans) {
        d.lines.append(PaymentReceiptLabel::lineOf(t));
        // The total is rebuilt from the lines, starting at 0, rather than taken from the header.
        d.total = ReceiptEntry::moved(d.total, t.Amount);
    }
    d.remarks = receipt.Hdr.Remarks;
    // The currency's name comes from Remarks2, as load() has overwritten Curr with 1.
    d.currencyName = receipt.Hdr.Remarks2;
    d.date = receipt.Hdr.Dat;
    d.time = time;
    return d;
}

}  // namespace ReceiptArchive
