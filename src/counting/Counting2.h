#pragma once
// The status-mark counting screen: the quantity counting screen on which four buttons give
// the tapped item the mark 1, 2 or 3 or clear it, and each row shows its mark's icon. It
// offers no stock look-up.

#include "counting/Counting.h"

class QPushButton;

class Counting2 : public Counting {
    Q_OBJECT
public:
    explicit Counting2(QWidget *parent = nullptr);

    QPushButton *Button27, *Button28, *Button29, *Button30;  // marks 1, 2, 3 and clear
    QPushButton *Button31;                                   // the top categories again

protected:
    void openStockCheck() override {}  // CmdBonus does nothing here
};
