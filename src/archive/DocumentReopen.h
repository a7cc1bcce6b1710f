#pragma once
// Takes a stored document back into item entry: the current document Order::Ord is replaced
// by one rebuilt from the stored Header and StockTransactions rows and marked edit, so that
// the checkout's save replaces the stored rows. Edit and loading keep the type and code; the
// copy becomes the next sales invoice. Nothing is written; the caller opens the entry frame
// with the navigation data when the result says so. An edit or loading of a document on the
// wire or sent (DocumentDetail::refusal) is refused and leaves the current document alone.

#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

class DocumentReopen {
public:
    enum class Kind {
        Edit,     // same type and code
        Loading,  // an approved order loaded at the warehouse: also LoadingAtWarehouse
        Copy,     // a new sales invoice with the next S number
    };
    enum class Outcome {
        Opened,
        NoHeader,    // the current document stays a fresh one
        NoLines,     // it keeps the rebuilt header
        NoCustomer,  // it keeps header and lines, without the price list
        NoNumber,    // a copy whose number cannot be formed: a fresh document again
        Refused,     // an edit or loading of what the server may hold: nothing is replaced
    };

    struct Request {
        Kind kind = Kind::Edit;
        QString code;          // TxtCode of the calling host
        QString type;          // TxtType
        QString customerName;  // TxtCustomer of the calling screen
        int showMainTab = 1;   // 1 from the archive, 0 from the customer history
        bool readCustomer = true;  // the quotation print rebuilds without the price list
        // An edit or loading is saved back over the stored rows; the quotation print only reads.
        bool toStore = true;
    };
    struct Result {
        Outcome outcome = Outcome::NoHeader;
        QVariantMap navigation;  // {Nam, Cod, ShowMainTab} for ListViewTab when Opened
        QString refusal;         // why, when Refused
        bool opened() const { return outcome == Outcome::Opened; }
    };

    static Result run(const QSqlDatabase &db, const Request &request);
};
