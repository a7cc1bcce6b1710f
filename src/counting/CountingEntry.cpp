/*
 * Adapts the shared entry core and item lists to counting. The static options() and mode() take
 * the grid's design and replace only the rules, stock check, lister and sorter. An instance then
 * follows the row model's signals to keep one icon per listed row, and passes taps and marks to
 * the entry core. Shown quantities are looked up in the document's lines, not kept here.
 */
#include "counting/CountingEntry.h"

#include "catalog/gridView.h"
#include "core/Connection.h"
#include "core/DocumentKinds.h"
#include "core/Order.h"
#include "counting/CountingLists.h"
#include "promotions/PromotionRules.h"

#include <algorithm>

namespace {
const QString kEmptyIcon = QStringLiteral("assets/empty.png");
}

CountingEntry::CountingEntry(Screen screen, ItemEntry &entry, ItemListBrowser &browser, QObject *parent)
    : QObject(parent), m_screen(screen), m_entry(entry), m_browser(browser) {
    ItemRowModel *rows = m_browser.items();
    // A new listing gives every record the empty icon; a refreshed row takes the icon of the
    // quantity written into it, and rows without a line keep theirs.
    connect(rows, &QAbstractItemModel::modelReset, this,
            [this, rows] { m_empty = QStringList(rows->size(), kEmptyIcon); });
    // The bound on m_empty.size() matters before the first reset, when the list is still empty and
    // a changed row must not index into it. Afterwards a row whose Qty becomes 2 takes the yellow
    // ball.
    connect(rows, &QAbstractItemModel::dataChanged, this, [this, rows](const QModelIndex &a, const QModelIndex &b) {
        for (int r = a.row(); r <= b.row() && r < m_empty.size(); ++r) m_empty[r] = icon(rows->record(r).Qty);
    });
}

EntryOptions CountingEntry::options() {
    EntryOptions o = gridView::design().entry;
    o.rules = &PromotionRules::older();
    o.balanceCheck = [](const ItemEntry &e, double balance) {
        // The type is tested first, so CheQTY does not run for a count. Documents of another type
        // still go through it.
        return e.document().Hdr.Type == typeLetter(DocumentType::Count) || e.CheQTY(balance);
    };
    return o;
}

ItemListBrowser::Mode CountingEntry::mode() {
    ItemListBrowser::Mode m = gridView::design().browse;
    // The connection, OPP and the header are read when a listing runs, not when the mode is built,
    // so a later change of customer takes effect. A list kind without a case here falls back to
    // all items.
    m.lister = [](ItemLists::List list, const QVariant &value, int clicks, QList<ItemRecord> *rows) {
        CountingLists::List kind = CountingLists::List::All;
        switch (list) {
        case ItemLists::List::Category: kind = CountingLists::List::Category; break;
        case ItemLists::List::Search: kind = CountingLists::List::Search; break;
        case ItemLists::List::Manufacturer: kind = CountingLists::List::Manufacturer; break;
        default: break;
        }
        return CountingLists::read(Connection::sqlConnection,
                                   CountingLists::build(kind, Connection::OPP, Order::Ord.Hdr, value, clicks), rows);
    };
    m.sorter = &CountingEntry::reorder;
    return m;
}

void CountingEntry::reorder(ItemLists::Order order, QList<ItemRecord> *rows) {
    // Descending order swaps the arguments of a stable sort instead of reversing the result, so
    // equal keys keep their listed order both ways. With two items named A around a B, descending
    // gives B, first A, second A.
    auto byName = [](const ItemRecord &a, const ItemRecord &b) { return a.ItemName < b.ItemName; };
    auto byCode = [](const ItemRecord &a, const ItemRecord &b) { return a.ItemCode < b.ItemCode; };
    switch (order) {
    case ItemLists::Order::NameAscending: std::stable_sort(rows->begin(), rows->end(), byName); break;
    case ItemLists::Order::NameDescending:
        std::stable_sort(rows->begin(), rows->end(), [&](const ItemRecord &a, const ItemRecord &b) { return byName(b, a); });
        break;
    case ItemLists::Order::CodeAscending: std::stable_sort(rows->begin(), rows->end(), byCode); break;
    case ItemLists::Order::CodeDescending:
        std::stable_sort(rows->begin(), rows->end(), [&](const ItemRecord &a, const ItemRecord &b) { return byCode(b, a); });
        break;
    case ItemLists::Order::Serial: break;
    }
}

void CountingEntry::tap(int row) {
    m_entry.tapItem(row);
    tapped();
}

void CountingEntry::tapped() {
    // Reads the panel that the load has just filled; run before the load, it would judge the
    // previous item.
    if (m_screen == Screen::Quantities && !m_entry.panel.txtName.isEmpty()) m_entry.CurrSelectIndex = -1;
}

void CountingEntry::mark(int mark) {
    // A mark is stored as an ordinary quantity, so the button for 2 puts the text "2" into the
    // field before the line writer runs.
    m_entry.panel.TxtQtyZ = QString::number(mark);
    m_entry.AddItem(m_entry.Code);
}

// The comparison is exact: 0, 1.5 or 4 all give the empty icon.
QString CountingEntry::icon(double qty) {
    if (qty == 1) return QStringLiteral("assets/iok.png");
    if (qty == 2) return QStringLiteral("assets/bullet_ball_glass_yellow.png");
    if (qty == 3) return QStringLiteral("assets/ino.png");
    return kEmptyIcon;
}

double CountingEntry::shownQty(int row) const {
    ItemRowModel *rows = m_browser.items();
    if (row < 0 || row >= rows->size()) return 0;
    const StockList &lines = m_entry.document().Stock;
    // A negative position means the item has no line yet. It shows as 0, the same as a line whose
    // quantity is 0.
    const int at = lines.indexOfItem(rows->record(row).ItemCode);
    return at < 0 ? 0 : lines.at(at).QTY;
}
