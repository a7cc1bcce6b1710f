#pragma once
// The customer's item targets against his quantities: per item the quantity, the target,
// what remains and how much of it is reached, shown for a month, a quarter or the year.

#include "customers/CustomerTargetData.h"
#include "platform/View.h"

#include <memory>

class QLabel;
class QButtonGroup;
class QTableWidget;
namespace Sql {
class OwnConnection;
}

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
