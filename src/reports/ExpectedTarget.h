#pragma once
// The expected target, pushed by the checkout: the current document's items against the
// month's item targets. Its back button returns to the checkout.

#include "platform/View.h"

class QPushButton;
class ReportGrid;

class ExpectedTarget : public View {
    Q_OBJECT
public:
    explicit ExpectedTarget(QWidget *parent = nullptr);

    QPushButton *CmdBack;
    ReportGrid *Lst;

protected:
    void viewActivate() override;
};
