#pragma once
// Steps on the lists of an entry screen that its tests share: tap a category by code, find
// an item's row.

#include "entry/ItemListBrowser.h"

#include <QCoreApplication>

namespace ListScreenSteps {

inline void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

inline void tapCategory(ItemListBrowser &browser, int code) {
    auto *cats = browser.categories();
    for (int i = 0; i < cats->size(); ++i)
        if (int(cats->at(i).Code) == code) browser.tapCategory(i);
    settle();
}

inline int rowOf(ItemListBrowser &browser, int code) {
    auto *items = browser.items();
    for (int i = 0; i < items->size(); ++i)
        if (int(items->record(i).ItemCode) == code) return i;
    return -1;
}

}  // namespace ListScreenSteps
