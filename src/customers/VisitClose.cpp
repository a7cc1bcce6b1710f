/*
 * Writes the row that closes a visit and makes that visit the current document. run opens its own
 * connection, takes the next visit number and inserts the row under one transaction, replacing the
 * header in Order::Ord in between. The row's values come from rowValues, not from that header, so
 * a value that belongs in both is set in both places. result.step moves forward with the work, so
 * a return on failure tells how far it came.
 */
#include "customers/VisitClose.h"

#include "core/records/Header.h"
#include "core/records/Stored.h"
#include "core/Connection.h"
#include "core/DocumentKinds.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "customers/Numbering.h"

#include <QSqlError>

namespace VisitClose {

// Order is the contract here: value i lands in column i of Header::columns(), so a value added,
// dropped or moved shifts those after it into other columns. The date and both times come from the
// one request.now, so they cannot disagree across midnight.
QVariantList rowValues(const VisitCloseRequest &request, qint64 number) {
    const QString closeTime = PaddedTimeText(request.now.time());
    // A visit started by nobody in this run has no start time; it is stored empty.
    const QString startTime = Stored::text(request.startTime);
    return {
        number,                                     // Code
        typeLetter(DocumentType::Visit),            // Type
        Stored::number(request.customerCode),  // Customer
        DateText(request.now.date()),               // Dat
        Stored::text(request.remark),               // Remarks
        closeTime,                                  // Tim
        0,                                          // Status: not sent
        1,                                          // Device
        1,                                          // Curr
        1,                                          // Rate
        Stored::text(request.customerName),         // CustName
        1,                                          // WareHouse
        0,                                          // VAT
        QStringLiteral("XC"),                       // Sign
        0,                                          // Discount
        startTime,                                  // nTime
        closeTime,                                  // OutTime
        0,                                          // XGPS
        0,                                          // YGPS
        1,                                          // PayMethod
        1,                                          // Warehouse2
        QStringLiteral(""),                         // Remarks2
        1,                                          // VisitType
        1,                                          // NewCurrency
        1,                                          // NewRate
        0,                                          // IdNumber
    };
}

VisitCloseResult run(const VisitCloseRequest &request) {
    VisitCloseResult result;
    Sql::OwnConnection own(request.databasePath);
    if (!own.db().isOpen()) {
        result.error = own.db().lastError().text();
        return result;
    }
    // The number is read and the row written under one transaction.
    Sql::Transaction transaction(own);
    if (!transaction.ok()) {
        result.error = own.db().lastError().text();
        return result;
    }
    const std::optional<qint64> number =
        TypeNumbering::next(own, typeLetter(DocumentType::Visit), &result.error);
    // Without a number the close ends here with step still 0; next was handed result.error for its
    // text.
    if (!number) return result;
    result.number = *number;

    result.step = 1;
    // A fresh OrderClass drops what the previous document held before the header is filled. This
    // is memory outside the transaction: a failed insert or commit leaves the new header in place.
    Order::Ord = OrderClass();
    Header &h = Order::Ord.Hdr;
    h.Code = double(*number);
    h.Type = typeLetter(DocumentType::Visit);
    h.Customer = request.customerCode;
    h.CustomerPL = QStringLiteral("0");
    h.CustName = request.customerName;
    h.Curr = 1;
    h.Rate = 1;
    h.VAT = 0;
    h.WareHouse = 1;
    h.Warehouse2 = 1;
    h.Dat = DateText(request.now.date());
    h.Device = 1;
    h.Remarks = request.remark;
    // The document in memory counts as being edited, while the stored row gets Status 0 from
    // rowValues.
    h.Status = int(DocumentStatus::EditingInMemory);
    h.Tim = PaddedTimeText(request.now.time());
    h.XGPS = 0;
    h.YGPS = 0;
    Connection::CustomerPL = QStringLiteral("0");

    result.step = 4;
    const QVariantList values = rowValues(request, *number);
    const QStringList &columns = Header::columns();
    QVariantMap row;
    // Stops at the shorter of the two lists. The map sorts by column name, so columns goes along
    // with it to give the order.
    for (int i = 0; i < values.size() && i < columns.size(); ++i) row.insert(columns.at(i), values.at(i));

    result.step = 6;
    // Written by position: the row follows the stored column order of Header.
    if (!Stored::insertByPosition(own, QStringLiteral("Header"), columns, row, &result.error))
        return result;
    if (!transaction.commit()) {
        result.error = own.db().lastError().text();
        return result;
    }
    // Set after the commit, so ok means the row is stored. step stays 6 on success too; ok is what
    // tells the two apart.
    result.ok = true;
    result.error.clear();
    return result;
}

}  // namespace VisitClose
