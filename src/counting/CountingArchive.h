#pragma once
// Dashboard tab 12: the customer's stored counts, name and date, read anew at each
// activation. It only shows; a failed read keeps the rows on show.

#include "platform/View.h"

class PartiesGrid;

class CountingArchive : public View {
    Q_OBJECT
public:
    explicit CountingArchive(QWidget *parent = nullptr);

    PartiesGrid *partiesGrid = nullptr;

    void Display();

protected:
    void viewActivate() override { Display(); }
};
