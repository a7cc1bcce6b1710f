#pragma once
// The families count's entry over the entry core, without pixels: the tier's categories as
// the rows, one line per category for a fresh count, the category tap and display, the line
// writer and the extra points. The plus and minus keys, the keypad and the remark are the
// entry core's and reach the line through its AddItem; what differs is here: no promotion
// rule, composite or stock check, no amount total, and no line is ever removed.
//
// The chosen category Code has no value (NoValue) until a row is tapped, so a key before a
// tap steps its field and changes no line. The target quantity never changes: AllowPrices is
// false. The rows are few (the categories of one tier), so every refresh covers them all.

#include "counting/FamiliesCategories.h"
#include "entry/ItemEntry.h"

class FamiliesEntry {
public:
    // Works over `entry`, whose rows (Lstm's model) it fills.
    explicit FamiliesEntry(ItemEntry &entry);

    // The entry core's options in the families count.
    static EntryOptions options();

    ItemEntry &entry() { return m_entry; }
    QString TxtTotal = QStringLiteral("0");  // the tier's extra-points target
    QString TxtRat;                          // the tier's name
    // Set when the photos left under a fresh count's number could not be removed, with why.
    bool photoCleanupFailed = false;
    QString photoCleanupError;

    // Activation: the category list and the lines of a fresh count, the tier's target and
    // name; no category chosen and row 0 selected.
    void FillCategoies();
    // The category list; a fresh count's lines. False when the query fails or finds nothing
    // (then the rows, TxtTotal and the lines stay as they were).
    bool display();
    // The tap on row `row` of the list (-1: no row selected).
    void tap(int row);
    // The category into the panel, with its line. False when the query fails.
    bool displayItem(double code);
    // Writes every line of category `code` from the panel (the entry core's AddItem here).
    static void AddItem(ItemEntry &entry, double code);
    // Every row from its line; the selection back to CurrSelectIndex.
    void UpdateData();

    // An edit of the extra points by the representative: ExtraPointCount of Connection from
    // the typed text, ExtraPoint from the target shown.
    static void extraPointsEdited(const QString &typed, const QString &target);

    // A category as a row of the list: Price the target quantity, Discount the target faces,
    // Price3 the number of pictures; Qty and Bonos 0.
    static ItemRecord row(const FamiliesCategories::Category &category);

private:
    ItemEntry &m_entry;
};
