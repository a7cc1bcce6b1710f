#pragma once
// The customer's item targets against his quantities, without the window.

#include <QList>
#include <QSqlDatabase>
#include <QString>

struct CustomerTargetRow {
    QString ItemCode;
    QString ItemName;
    double Qty = 0;        // summed quantity of the customer's item
    double TargetQTY = 0;
    double Remainder = 0;  // target less quantity
    double Percent = 0;    // quantity as a percentage of the target; 0 without a target
};

class CustomerTargetData {
public:
    // Divisor of the yearly figures per period.
    enum Period { Month = 12, Quarter = 4, Year = 1 };

    // Items with a quantity in NewCustomerTarget and a target in CustomerTarget for the
    // customer, quantities divided by the period and rounded to two decimals, by item name.
    static QList<CustomerTargetRow> rows(const QSqlDatabase &db, double customerCode, Period period,
                                         bool *ok = nullptr);
    static QString customerName(const QSqlDatabase &db, double customerCode);
};
