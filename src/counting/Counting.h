#pragma once
// The quantity counting screen: the grid entry screen in counting mode. It lists the own or
// competitor items of the representative with their Balance and last counted quantity, and
// writes the counted values into the current document's lines; the frame's checkout saves
// them.

#include "catalog/gridView.h"
#include "counting/CountingEntry.h"

class Counting : public gridView {
    Q_OBJECT
public:
    explicit Counting(QWidget *parent = nullptr);

    CountingEntry &counting() const { return *m_counting; }

protected:
    Counting(CountingEntry::Screen screen, QWidget *parent);

private:
    static Design countingDesign(CountingEntry::Screen screen);
    CountingEntry *m_counting;
};
