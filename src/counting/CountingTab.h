#pragma once
// The frame of an item count (C): its first screen is chosen by the device's counting mode,
// status marks (Counting2) for mode 1, quantities (Counting) for any other.

#include "counting/CountingFrame.h"

class CountingTab : public CountingFrame {
    Q_OBJECT
public:
    explicit CountingTab(QWidget *parent = nullptr);
    QString firstScreen() const override;

    // The counting mode: OPCounting of the last DeviceInfo row; 0 without a row, for NULL or
    // when the read fails.
    static int countingMode(const QSqlDatabase &db);

protected:
    void viewActivate() override;

private:
    int m_mode = 0;
};
