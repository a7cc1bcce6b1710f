#pragma once
// The customer's item targets against his quantities: per item the quantity, the target,
// what remains and how much of it is reached, shown for a month, a quarter or the year.

#include "platform/View.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <memory>

class QLabel;
class QButtonGroup;
class QTableWidget;
namespace Sql {
class OwnConnection;
}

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

class CustomerTarget : public View {
    Q_OBJECT
public:
    explicit CustomerTarget(QWidget *parent = nullptr);
    ~CustomerTarget() override;

    CustomerTargetData::Period period() const { return m_period; }
    void setPeriod(CustomerTargetData::Period period);
    const QList<CustomerTargetRow> &rows() const { return m_rows; }

protected:
    void viewActivate() override;

private:
    void refresh();

    std::unique_ptr<Sql::OwnConnection> m_db;
    CustomerTargetData::Period m_period = CustomerTargetData::Month;
    QList<CustomerTargetRow> m_rows;
    QLabel *m_customer = nullptr;
    QLabel *m_message = nullptr;
    QTableWidget *m_table = nullptr;
    QButtonGroup *m_periods = nullptr;
};
