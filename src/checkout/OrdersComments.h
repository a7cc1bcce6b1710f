#pragma once
// The order-comments view: a caption and a three-column grid that nothing fills yet.

#include "platform/View.h"

class QLabel;
class QTableView;

class OrdersComments : public View {
    Q_OBJECT
public:
    explicit OrdersComments(QWidget *parent = nullptr);

    QLabel *LblCustomer1;
    QTableView *Lst;

protected:
    void viewActivate() override;
};
