#pragma once
// What the two item counting screens do without pixels: the grid screen's entry core in
// counting mode (two decimals, one pass of the older promotion rules before the code test,
// no second pass), the listings with their depth, the item tap, the sort buttons and, on the
// status-mark screen, the marks and their icons.
//
// A count takes no goods, so the stock check passes for it as for returns and orders: an item
// sold on this device (Balance below 0) can still be counted. Until the representative taps
// an item nothing is selected, so a key or a mark changes no line.

#include "entry/ItemEntry.h"
#include "entry/ItemLists.h"
#include "entry/ItemRowModel.h"

#include <QStringList>

class CountingEntry : public QObject {
    Q_OBJECT
public:
    enum class Screen { Quantities, Marks };  // Counting, Counting2
    enum class Sort { NameDown, NameUp, CodeUp, CodeDown };  // CmdAsc, Cmdsces, Button20, Button21

    explicit CountingEntry(Screen screen, QObject *parent = nullptr);

    Screen screen() const { return m_screen; }
    ItemEntry &entry() { return m_entry; }
    const ItemEntry &entry() const { return m_entry; }
    ItemRowModel *rows() { return &m_rows; }

    int Clicks = 0;
    double OPP = 0;

    // The options of the entry core on the counting screens.
    static EntryOptions options();

    // Activation (FillCategoies): no item selected, depth 0, the price right from ModifyPrice
    // (given when it cannot be read), OPP from Connection (unset counts as 0), no rows.
    void activate();

    // display: category `code` at the current depth, 0 for all items. Rows and depth change
    // only when the listing finds items; false when it found none or failed.
    bool display(double code);
    // The all-items button: every item, then depth 0.
    void allItems();
    // Seacrh: more than two characters list the matches, empty or not.
    void search(const QString &text);
    // GetMain: the items of a manufacturer, active or not, empty or not.
    void manufacturer(double code);
    // The sort buttons reorder the listed rows; each keeps its figures.
    void sort(Sort order);

    // The item tap on row `row`; every tap loads the item, also on the selected row.
    void tap(int row);
    // Counting2's mark buttons: the quantity field takes `mark` (1, 2, 3, 0 to clear) and the
    // line is written.
    void mark(int mark);

    // The icon of a status mark: by the line's quantity, compared as a number.
    static QString icon(double qty);
    // Empty of each listed record: the icon its row shows.
    const QStringList &Empty() const { return m_empty; }
    // The quantity and icon a row shows: those of the item's line in the current document,
    // so a row scrolled into view shows what was counted.
    double shownQty(int row) const;

signals:
    void listed();  // the rows were replaced: the screen refreshes the rows in view

private:
    bool list(const ItemLists::Query &query, bool keepOnEmpty);

    Screen m_screen;
    ItemEntry m_entry;
    ItemRowModel m_rows;
    QStringList m_empty;
};
