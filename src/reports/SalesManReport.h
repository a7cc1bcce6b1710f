#pragma once
// The representative's day, in the report pane: the day in the picker is shown on activation,
// by the show button, and after each step back or forward.

#include "platform/View.h"

class QDateEdit;
class QLabel;
class QPushButton;
class ReportGrid;

class SalesManReport : public View {
    Q_OBJECT
public:
    explicit SalesManReport(QWidget *parent = nullptr);
    CoverPolicy coverPolicy() const override { return CoverPolicy::Discard; }

    void showDay();
    void previousDay();
    void nextDay();

    QDateEdit *TxtDate;
    QPushButton *CmdPrevious;
    QPushButton *CmdNext;
    QPushButton *CmdShow;
    ReportGrid *Lst;
    QLabel *TxtOrders;
    QLabel *TxtInvoices;
    QLabel *Txtcash;
    QLabel *TxtCheq;

protected:
    void viewActivate() override { showDay(); }
};
