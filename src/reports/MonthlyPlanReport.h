#pragma once
// The month's plan read-only, each customer's targets beside what his latest daily visit
// report records as sold that day, and the sum of those amounts.

#include "platform/View.h"
#include "reports/MonthlyPlanStore.h"

class QLabel;
class QLineEdit;
class QPushButton;
class ReportGrid;

class MonthlyPlanReport : public View {
    Q_OBJECT
public:
    explicit MonthlyPlanReport(QWidget *parent = nullptr);

    void Calc();
    void fill(const QString &filter);
    void selectRow(int row);
    const QList<MonthlyPlanStore::Row> &listed() const { return m_listed; }

    ReportGrid *Lst;
    QLabel *LblCount;
    QLabel *TxtMonthlyTarget;
    QLabel *txtSum;
    QLineEdit *TxtName;
    QPushButton *CmdHome;

protected:
    void viewActivate() override;

private:
    QList<MonthlyPlanStore::Row> m_listed;
};
