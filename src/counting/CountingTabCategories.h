#pragma once
// The frame of a families count (A). Leaving it unsaved first deletes the photos taken for
// the count; when they cannot be deleted the frame stays, so no photo is left behind
// without its count.

#include "counting/CountingFrame.h"

class CountingTabCategories : public CountingFrame {
    Q_OBJECT
public:
    explicit CountingTabCategories(QWidget *parent = nullptr);
    QString firstScreen() const override { return QStringLiteral("CountingCategories"); }

protected:
    bool beforeLeaving() override;
};
