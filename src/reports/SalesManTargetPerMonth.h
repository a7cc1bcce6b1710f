#pragma once
// The item targets of the month, in the report pane; read again at every activation.

#include "platform/View.h"

class ReportGrid;

class SalesManTargetPerMonth : public View {
    Q_OBJECT
public:
    explicit SalesManTargetPerMonth(QWidget *parent = nullptr);
    CoverPolicy coverPolicy() const override { return CoverPolicy::Discard; }
    ReportGrid *Lst;

protected:
    void viewActivate() override;
};
