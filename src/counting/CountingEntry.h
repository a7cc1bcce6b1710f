#pragma once
// What the two item counting screens change of the grid entry screen, without pixels: the
// entry core in counting mode (one pass of the older promotion rules before the code test,
// no second pass), the counting listings and a sort that reorders the listed rows, the item
// tap, and on the status-mark screen the marks and their icons.
//
// A count takes no goods, so the stock check passes for it as for returns and orders: an item
// sold on this device (Balance below 0) can still be counted. Until the representative taps
// an item nothing is selected (the grid's activation), so a key or a mark changes no line.

#include "entry/ItemEntry.h"
#include "entry/ItemListBrowser.h"

#include <QStringList>

class CountingEntry : public QObject {
    Q_OBJECT
public:
    enum class Screen { Quantities, Marks };  // Counting, Counting2

    // Works over a screen's entry core and lists (or a test's).
    CountingEntry(Screen screen, ItemEntry &entry, ItemListBrowser &browser, QObject *parent = nullptr);

    Screen screen() const { return m_screen; }
    ItemEntry &entry() { return m_entry; }
    ItemListBrowser &browser() { return m_browser; }

    // The entry core's options and the lists' mode on the counting screens.
    static EntryOptions options();
    static ItemListBrowser::Mode mode();
    // The sort buttons: the listed rows in that order, each keeping its figures.
    static void reorder(ItemLists::Order order, QList<ItemRecord> *rows);

    // The item tap on row `row`; every tap loads the item, also on the selected row. On the
    // quantity screen the remembered selection is cleared after an item that is no composite.
    void tap(int row);
    // The tap's end, after the entry core loaded the item (the screens' list does that part).
    void tapped();
    // Counting2's mark buttons: the quantity field takes `mark` (1, 2, 3, 0 to clear) and the
    // line writer runs with the selected item.
    void mark(int mark);

    // The icon of a status mark: by the line's quantity, compared as a number.
    static QString icon(double qty);
    // Empty of each listed record: the icon its row was given.
    const QStringList &Empty() const { return m_empty; }
    // The quantity a row shows: that of the item's line in the current document, so a row
    // scrolled into view shows what was counted.
    double shownQty(int row) const;

private:
    Screen m_screen;
    ItemEntry &m_entry;
    ItemListBrowser &m_browser;
    QStringList m_empty;
};
