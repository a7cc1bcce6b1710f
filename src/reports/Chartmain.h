#pragma once
// Today's documents, in the report pane: read again at every activation.

#include "platform/View.h"

class ReportGrid;

class Chartmain : public View {
    Q_OBJECT
public:
    explicit Chartmain(QWidget *parent = nullptr);
    // Nothing pops the report pane: a covered report is never seen again.
    CoverPolicy coverPolicy() const override { return CoverPolicy::Discard; }

    ReportGrid *Lst;

protected:
    void viewActivate() override;
};
