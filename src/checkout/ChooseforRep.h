#pragma once
// Right after a save: the representative ticks which lines of the saved document count in
// the sales report, then goes on to the customer's dashboard with a fresh document.

#include "platform/View.h"

class QPushButton;
class QTableView;

class ChooseforRep : public View {
    Q_OBJECT
public:
    explicit ChooseforRep(QWidget *parent = nullptr);
    CoverPolicy coverPolicy() const override { return CoverPolicy::Discard; }

    QTableView *Lst;
    QPushButton *CmdSave;

protected:
    void viewActivate() override;

private:
    void save();
};
