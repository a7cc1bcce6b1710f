#pragma once
// Sales by item, in the report pane: the category list walks the tree (a choice drills down
// and runs the report for that branch), up and top walk back, find runs it for every item.
// It reads on the shared connection.

#include "platform/View.h"
#include "reports/SalesByItem.h"

class QDateEdit;
class QListWidget;
class QPushButton;
class ReportGrid;

class SalesReport : public View {
    Q_OBJECT
public:
    explicit SalesReport(QWidget *parent = nullptr);
    CoverPolicy coverPolicy() const override { return CoverPolicy::Discard; }

    const SalesByItem &logic() const { return m_logic; }
    // A tap on the category at `row` of Lst.
    void chooseRow(int row);
    void up();
    void Refill();
    void find();

    QDateEdit *TxtDate;
    QDateEdit *TxtDate0;
    QListWidget *Lst;
    QPushButton *CmdUp;
    QPushButton *CmdTop;
    QPushButton *CmdFind;
    QWidget *Main;
    ReportGrid *list;

protected:
    void viewActivate() override;
    void viewDeactivate() override;

private:
    void takeDates();
    void showCategories();
    void showRows();

    SalesByItem m_logic;
};
