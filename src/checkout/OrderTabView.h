#pragma once
// The tabbed order container (registered as "Order"; the name Order is the holder of the
// current document, so the class has another): a sales document in three tabs selected
// from the action bar, with the sales-type caption and an exit confirmation.

#include "platform/View.h"

class QLabel;
class QPushButton;
class TabbedNavigator;

class OrderTabView : public View {
    Q_OBJECT
public:
    explicit OrderTabView(QWidget *parent = nullptr);

    TabbedNavigator *tabv;
    QLabel *LblSalesType;
    QPushButton *CmdTab0, *CmdTab1, *CmdTab2;
    QPushButton *LblCustomer1, *LblCustomer2, *LblCustomer0;  // tappable labels of the tabs
    QPushButton *CmdBack;
    QLabel *LblCustomer, *LblCustomerCode, *TxtlastCategory, *TxtlastIndex;

protected:
    void viewActivate() override;
};
