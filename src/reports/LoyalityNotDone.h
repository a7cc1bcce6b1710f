#pragma once
// Rated customers without a families count on the device, in the report pane, with a search
// by name.

#include "platform/View.h"

class QLabel;
class QLineEdit;
class ReportGrid;

class LoyalityNotDone : public View {
    Q_OBJECT
public:
    explicit LoyalityNotDone(QWidget *parent = nullptr);
    CoverPolicy coverPolicy() const override { return CoverPolicy::Discard; }

    void fill(const QString &search);

    QLineEdit *TxtName;
    QLabel *LblCount;
    ReportGrid *Lst;

protected:
    void viewActivate() override { fill({}); }
};
