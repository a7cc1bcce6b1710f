#pragma once
// The item row of the status-mark counting screen: the counting row with the mark's icon.

#include "counting/CountingInnerClass1.h"

class Counting2InnerClass1 : public CountingInnerClass1 {
    Q_OBJECT
public:
    explicit Counting2InnerClass1(QObject *parent = nullptr) : CountingInnerClass1(true, parent) {}
};
