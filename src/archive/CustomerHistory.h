#pragma once
// The customer's documents of one type for the history tab of the dashboard, newest code
// first, each with its stored name, date, remarks and net total. A plain reader on the
// caller's connection.

#include "archive/DayLists.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

class CustomerHistory {
public:
    // The Header rows of `type` whose Customer is `customer` and whose customer is in
    // Customers, by Code descending as numbers. Total is null for a document without lines.
    // No value when the query fails.
    static std::optional<QList<DayListRow>> read(const QSqlDatabase &db, double customer, const QString &type);
};
