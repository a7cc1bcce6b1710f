#pragma once
// Starting a document for a customer: a fresh current document with its number, the
// customer's price list and rating, and the header defaults.

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// What the dashboard knows of its customer when a document starts.
struct DocumentStartContext {
    double customerCode = 0;
    QString customerName;      // the name label, a typed rename included
    QString externalCode;      // the customer's ExternalCode as shown
    int visitType = 1;         // the dashboard's Vistype
    double customerDiscount = 0;
};

enum class StartOutcome {
    Started,
    NoCustomer,           // the customer has no row: the current document is left empty
    NumberFailed,         // the number could not be read: the current document is left empty
    NumberTooLarge,       // the next number does not fit: the same, and the representative is told
    CustomerQueryFailed,  // the customer could not be read: the current document is unchanged
};

namespace DocumentStart {

// Sets CustomerPL and Ratting of Connection from the customer's row and replaces Ord of
// Order by a new document of `type` (a DocumentType letter) numbered by OrderNumbering for
// orders and TypeNumbering for the other types. All header times come from `now`.
StartOutcome InitOrder(const QSqlDatabase &db, const DocumentStartContext &context,
                       const QString &type, const QDateTime &now = QDateTime::currentDateTime());

// Whether the customer has a families count (A) on the device, sent or not. No value when
// the query fails: then no count may start, but none is known to exist either.
std::optional<bool> hasFamiliesCount(const QSqlDatabase &db, double customerCode);

}  // namespace DocumentStart
