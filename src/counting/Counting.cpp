/*
 * Adapts the grid entry screen to counting by passing gridView a changed Design, then attaches a
 * CountingEntry that receives the list's taps. The Screen value picks the row delegate and is
 * handed on to CountingEntry.
 */
#include "counting/Counting.h"

#include "counting/Counting2InnerClass1.h"
#include "platform/ViewRegistry.h"

#include <QListView>

// Static because it runs while the base class is still being constructed; the delegate factory
// therefore captures a copied bool and no this.
TestListView::Design Counting::countingDesign(CountingEntry::Screen screen) {
    Design d = gridView::design();
    d.entry = CountingEntry::options();
    d.browse = CountingEntry::mode();
    const bool marks = screen == CountingEntry::Screen::Marks;
    d.rows = [marks](QObject *parent) -> ItemRowDelegate * {
        return marks ? new Counting2InnerClass1(parent) : new CountingInnerClass1(parent);
    };
    return d;
}

Counting::Counting(QWidget *parent) : Counting(CountingEntry::Screen::Quantities, parent) {}

Counting::Counting(CountingEntry::Screen screen, QWidget *parent)
    : gridView(countingDesign(screen), parent), m_counting(new CountingEntry(screen, entry(), browser(), this)) {
    itemList()->setUniformItemSizes(true);
    // After the grid's own tap has loaded the item.
    connect(itemList(), &QListView::clicked, m_counting, &CountingEntry::tapped);
}

VX_REGISTER_VIEW(Counting, "Counting")
