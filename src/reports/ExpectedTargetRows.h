#pragma once
// How the items of the current document stand against the month's item targets: T the
// target, A reached on the server, O the month's stored orders, L the document's quantity
// plus bonus of the item.

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

struct OrderClass;

namespace ExpectedTargetRows {

struct Row {
    double ItemCode = 0;
    QString Name;
    double Amount = 0;  // T
    double Credit = 0;  // L + A
    double Debit = 0;   // T - (L + A), never below 0
    double RTotal = 0;  // O + A + L
    double GTotal = 0;  // T - (O + A + L), never below 0
};

// One row per target item of the local month of `now` that the document holds, in the
// order the document first holds them. O counts the orders of that year and month; a
// reopened document's own stored rows are left out, its lines counting in L.
std::optional<QList<Row>> build(const QSqlDatabase &db, const QDateTime &now, const OrderClass &order);

}  // namespace ExpectedTargetRows
