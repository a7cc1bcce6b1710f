#pragma once
// The day's receipts and their printed collection report, in the report pane. The list is
// filled only by its buttons; the print takes the rows of the last query with their day.

#include "platform/View.h"
#include "reports/CollectionReport.h"

#include <QDateTime>
#include <functional>

class QDateEdit;
class QLabel;
class QPushButton;
class ReportGrid;

class PaymentHistoryByDate : public View {
    Q_OBJECT
public:
    explicit PaymentHistoryByDate(QWidget *parent = nullptr);
    CoverPolicy coverPolicy() const override { return CoverPolicy::Discard; }

    void Display();
    void previousDay();
    void nextDay();
    void PrintInvoice();

    const CollectionReport &report() const { return m_report; }
    // Tests pin the moment of printing.
    static void setClock(std::function<QDateTime()> clock);

    QDateEdit *TxtDate;
    QPushButton *CmdPrevious;
    QPushButton *CmdNext;
    QPushButton *CmdShow;
    QPushButton *CmdPrint;
    ReportGrid *Lst;
    QLabel *TxtSum;
    QLabel *LblQty;

    QString Printer, CompanyName, VatNumber, SalesManName;

protected:
    void viewActivate() override;

private:
    CollectionReport m_report;
};
