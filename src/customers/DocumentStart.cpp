/*
 * Starts a document in the shared Order::Ord and answers whether a customer already has a families
 * count. InitOrder works in a fixed order: read the customer, empty the current document, publish
 * his price list and rating in Connection, draw a number, fill the header. The point at which it
 * stops decides what state the shared objects are left in.
 */
#include "customers/DocumentStart.h"

#include "core/records/Stored.h"
#include "core/Connection.h"
#include "core/DocumentKinds.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "customers/Numbering.h"

#include <QSqlRecord>
#include <optional>

namespace DocumentStart {

StartOutcome InitOrder(const QSqlDatabase &db, const DocumentStartContext &context,
                       const QString &type, const QDateTime &now) {
    std::optional<QSqlRecord> customer;
    const bool read = Sql::forEachRow(
        db, QStringLiteral("SELECT PriceList, Ratting FROM Customers WHERE Code = :T1"),
        {{QStringLiteral(":T1"), Stored::number(context.customerCode)}},
        [&customer](const QSqlRecord &row) {
            // Keeps the first row should the code match several.
            if (!customer) customer = row;
        });
    if (!read) return StartOutcome::CustomerQueryFailed;

    // Placed between the two checks on purpose of the outcomes: a failed read returns before it
    // and keeps the current document, while a missing customer or number returns after it and
    // leaves an empty one.
    Order::Ord = OrderClass();
    if (!customer) return StartOutcome::NoCustomer;

    // Set before the number is drawn, so after a numbering failure Connection already holds this
    // customer's values.
    Connection::CustomerPL = customer->value(0).toString();
    Connection::Ratting = customer->value(1).toInt();  // an empty value gives 0

    QString error;
    const std::optional<qint64> number = type == typeLetter(DocumentType::Order)
                                             ? OrderNumbering::next(db, &error)
                                             : TypeNumbering::next(db, type, &error);
    // The optional only says that there is no number; the message text is what separates one too
    // large from other failures.
    if (!number)
        return error == Numbering::TooLargeMessage ? StartOutcome::NumberTooLarge
                                                   : StartOutcome::NumberFailed;

    // A reference into the shared document, so the assignments below take effect there directly.
    Header &h = Order::Ord.Hdr;
    h.Code = double(*number);
    h.Type = type;
    h.Customer = context.customerCode;
    h.CustName = context.customerName;
    h.ExternalCode = context.externalCode;
    h.CustomerPL = Connection::CustomerPL;
    h.Curr = 1;
    h.Rate = 1;
    h.VAT = 0;
    h.WareHouse = 1;
    h.Device = 1;
    h.VisitType = context.visitType;
    h.Remarks = QStringLiteral("");
    h.Remarks2 = QStringLiteral("");
    h.Status = int(DocumentStatus::EditingInMemory);
    // Date and time come from the same `now`, so a start around midnight cannot pair one day's
    // date with the other day's time.
    h.Dat = DisplayDate(now.date());
    h.Tim = TimeText(now.time());
    h.Discount = context.customerDiscount;
    return StartOutcome::Started;
}

std::optional<bool> hasFamiliesCount(const QSqlDatabase &db, double customerCode) {
    // Customer is a text column; compared as a number, "12" and "12.0" are one customer.
    bool ok = false;
    // `ok` separates a failed query from one without rows; both give an empty `row`, but they must
    // reach the caller as no value and as false.
    const std::optional<QSqlRecord> row = Sql::firstRow(
        db,
        QStringLiteral("SELECT 1 FROM Header WHERE Type = 'A' AND %1 LIMIT 1")
            .arg(Stored::sameNumber(QStringLiteral("Customer"), QStringLiteral(":T1"))),
        {{QStringLiteral(":T1"), Stored::number(customerCode)}}, &ok);
    if (!ok) return std::nullopt;
    return row.has_value();
}

}  // namespace DocumentStart
