#pragma once
// The daily target, in the report pane: empty until its button is pressed, then each item
// target's share of the day against the day's orders.

#include "platform/View.h"

class QLabel;
class QPushButton;
class ReportGrid;

class DailyTarget : public View {
    Q_OBJECT
public:
    explicit DailyTarget(QWidget *parent = nullptr);
    CoverPolicy coverPolicy() const override { return CoverPolicy::Discard; }

    void fill();

    QPushButton *CmdShow;
    QLabel *TxtDate;
    ReportGrid *Lst;
};
