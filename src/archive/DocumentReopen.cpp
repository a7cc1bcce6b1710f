/*
 * Rebuilds Order::Ord from stored rows in a fixed sequence: refusal check, header, lines, the
 * customer's price list and, for a copy, the new number. A stage that finds nothing returns its
 * own outcome and leaves what was built so far, except that a missing number resets the document.
 * The navigation map is filled as soon as a header is found, so a caller must go by the outcome
 * and not by the map.
 */
#include "archive/DocumentReopen.h"

#include "archive/DocumentDetail.h"
#include "core/Connection.h"
#include "core/DocumentKinds.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"
#include "customers/Numbering.h"

#include <QSqlRecord>

namespace {

double numberOr0(const QSqlRecord &r, const char *name) {
    return Stored::readNumber(Stored::column(r, QString::fromLatin1(name)), 0);
}

}  // namespace

DocumentReopen::Result DocumentReopen::run(const QSqlDatabase &db, const Request &request) {
    Result result;
    // A copy gets its own number and a request that only reads is not saved back, so neither can
    // overwrite the stored document and both skip the check. It has to come before Order::Ord is
    // reset, or a refusal would lose the document being worked on.
    if (request.toStore && request.kind != Kind::Copy) {
        result.refusal = DocumentDetail::refusal(
            db, request.code, request.type,
            request.kind == Kind::Loading ? DocumentDetail::Change::Loading : DocumentDetail::Change::Edit);
        if (!result.refusal.isEmpty()) {
            result.outcome = Outcome::Refused;
            return result;
        }
    }
    // The earlier document in memory is dropped before anything is read.
    Order::Ord = OrderClass();
    OrderClass &doc = Order::Ord;
    // Here :T1 is the type and :T2 the code, the reverse of the key in DocumentDetail.cpp; both
    // queries below rely on it.
    const Sql::Params key{{QStringLiteral(":T1"), request.type}, {QStringLiteral(":T2"), request.code}};

    bool anyHeader = false;
    QVariant customerCode;
    Sql::forEachRow(db, QStringLiteral("SELECT * FROM Header WHERE Type = :T1 AND Code = :T2"), key,
                    [&](const QSqlRecord &r) {
                        anyHeader = true;
                        doc.edit = true;
                        if (request.kind == Kind::Loading) doc.LoadingAtWarehouse = true;
                        // Only some fields come from the stored row. Currency, rate, VAT,
                        // warehouse and device get fixed values, the customer name comes from the
                        // calling screen, and fields not set here stay as in a fresh header.
                        const Header stored = Header::fromStored(r);
                        Header &h = doc.Hdr;
                        h.Code = stored.Code;
                        h.Type = stored.Type;
                        h.Customer = stored.Customer;
                        h.CustName = request.customerName;
                        h.Curr = 1;
                        h.Rate = 1;
                        h.VAT = 0;
                        h.WareHouse = 1;
                        h.Device = 1;
                        h.Dat = DisplayDateOf(stored.Dat);
                        h.Remarks = stored.Remarks;
                        h.Tim = stored.Tim;
                        // The stored status is not carried over: in memory the document counts as
                        // being edited.
                        h.Status = int(DocumentStatus::EditingInMemory);
                        // No cash discount at checkout, as the save stores it.
                        h.Discount = 0;
                        customerCode = Stored::number(stored.Customer);
                    });
    if (!anyHeader) return result;
    result.navigation = {{QStringLiteral("Nam"), request.customerName},
                         {QStringLiteral("Cod"), customerCode},
                         {QStringLiteral("ShowMainTab"), request.showMainTab}};

    // In stored order: by the rows' rowid, so that no join or index reorders them.
    bool anyLine = false;
    Sql::forEachRow(db,
                    QStringLiteral("SELECT s.ItemCode, s.QTY, s.Price, s.Discount, s.Bonos, s.Remarks,"
                                   " s.Equivalance, s.Price2, i.ItemName, i.Serial"
                                   " FROM StockTransactions s INNER JOIN Item i ON i.ItemCode = s.ItemCode"
                                   " WHERE s.Code = :T2 AND s.Type = :T1 ORDER BY s.rowid"),
                    key, [&](const QSqlRecord &r) {
                        anyLine = true;
                        StockTrans line = StockTrans::fromStored(r);
                        const double price = numberOr0(r, "Price"), qty = numberOr0(r, "QTY");
                        const double second = numberOr0(r, "Price2"), units = numberOr0(r, "Equivalance");
                        // Price2 is the second-unit quantity and Equivalance the factor that
                        // multiplies it: price 10, quantity 2 and one second unit of 12 give 20 +
                        // 120 = 140. The line discount is not taken off here, unlike in
                        // DetailLine's Total.
                        line.Total = CleanDecimal(price * qty + price * second * units);
                        doc.Stock.append(line);
                    });
    if (!anyLine) {
        result.outcome = Outcome::NoLines;
        return result;
    }

    // When this is skipped, the rebuilt header gets no price list and Connection::CustomerPL keeps
    // its earlier value.
    if (request.readCustomer) {
        bool anyCustomer = false;
        QString priceList;
        Sql::forEachRow(db, QStringLiteral("SELECT PriceList FROM Customers WHERE Code = :T1"),
                        {{QStringLiteral(":T1"), Stored::number(doc.Hdr.Customer)}}, [&](const QSqlRecord &r) {
                            anyCustomer = true;
                            priceList = Stored::readText(r.value(0));
                        });
        if (!anyCustomer) {
            result.outcome = Outcome::NoCustomer;
            return result;
        }
        // Shared by the whole program, so it is set only once the customer row is found; after
        // NoCustomer the earlier list still stands.
        Connection::CustomerPL = priceList;
        doc.Hdr.CustomerPL = priceList;
    }

    if (request.kind == Kind::Copy) {
        const std::optional<qint64> next = TypeNumbering::next(db, typeLetter(DocumentType::SalesInvoice));
        if (!next) {
            // Marked edit, a guessed code would make the save delete a stored invoice.
            Order::Ord = OrderClass();
            result.outcome = Outcome::NoNumber;
            return result;
        }
        // Type and code change together, and only when a number exists: order O 15 with next
        // number 42 becomes S 42. The lines stay as they were read.
        doc.Hdr.Type = typeLetter(DocumentType::SalesInvoice);
        doc.Hdr.Code = double(*next);
    }
    result.outcome = Outcome::Opened;
    return result;
}
