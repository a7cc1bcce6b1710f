#pragma once
// The representative's day: one row per known customer with any document of the day, the
// net amounts of his orders and sales invoices, the cash and cheque lines of his receipts,
// and the four totals over the rows.

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace SalesManDay {

struct Row {
    QString Externalcode;
    QString Name;
    double Orders = 0;
    double Sales = 0;
    double Cash = 0;
    double Cheque = 0;
};

struct Day {
    QList<Row> rows;
    double orders = 0, sales = 0, cash = 0, cheque = 0;  // sums over the rows
};

// Nothing when the query fails.
std::optional<Day> read(const QSqlDatabase &db, const QDate &day);

}  // namespace SalesManDay
