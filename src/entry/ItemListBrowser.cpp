/*
 * Fills the category, manufacturer and item lists of an entry screen and follows the user through
 * the category tree. A category tap lists the items at depth Clicks, then shows the children; up
 * goes back through the parent of LastCode. activate comes first, because it sets the rights and
 * the filter on which the later queries rest. The full item list and the search texts are cached,
 * and each is used only while the filter it was built for still matches; release drops both.
 */
#include "entry/ItemListBrowser.h"

#include "core/Connection.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "core/records/Stored.h"
#include "entry/ItemEntry.h"

#include <QSqlRecord>
#include <algorithm>
#include <cmath>

ItemListBrowser::ItemListBrowser(ItemEntry *entry, QObject *parent) : ItemListBrowser(entry, Mode{}, parent) {}

// The entry keeps a plain pointer to m_items, so it must not refresh rows once this browser is
// gone. A second browser on the same entry takes over its rows.
ItemListBrowser::ItemListBrowser(ItemEntry *entry, Mode mode, QObject *parent)
    : QObject(parent), m_entry(entry), m_mode(mode) {
    entry->setRows(&m_items);
}

// Replaces an empty price list for the query only; display is where the "0" is written into the
// header.
QString ItemListBrowser::priceList() const {
    const QString &pl = m_entry->document().Hdr.CustomerPL;
    return m_mode.emptyListIsZero && pl.isEmpty() ? QStringLiteral("0") : pl;
}

void ItemListBrowser::activate(double listWidth, double listHeight) {
    // Drops the cached full list, so the next use reads the items anew.
    m_all = {};
    // The tile starts as large as the whole list; SetConstarints, called last, puts in a smaller
    // size when the settings give one.
    filter.tileWidth = NumberText(listWidth);
    filter.tileHeight = NumberText(listHeight);
    OrderClass &doc = m_entry->document();
    if (doc.Hdr.Type == QLatin1String("B") && !m_mode.priceRightOnly) m_entry->panel.minVisible = true;
    m_entry->Code = 0;
    filter.edit = doc.edit;
    if (m_mode.topInTableOrder) {
        Refill();
    } else {
        Fill();
    }
    fillManufacturers();
    SetConstarints(listWidth, listHeight);
}

// The error text is not asked for, so a failed read shows only as a short or empty list.
void ItemListBrowser::fillManufacturers() {
    QList<CategoryRow> rows;
    readCategories(QStringLiteral("SELECT Code, Name FROM Manifacturer ORDER BY rowid"), {}, &rows, nullptr);
    m_manufacturers.setRows(rows);
}

// Turns the stored rights and settings into panel locks, filter and tile layout. As it changes the
// filter, rows and search texts cached for other values are read again at their next use.
void ItemListBrowser::SetConstarints(double listWidth, double listHeight) {
    EntryPanel &p = m_entry->panel;
    // The branch without a rights row does not set the bonus right, so it gets its default here
    // and nothing lingers from an earlier activate.
    m_entry->AllowPrices = m_entry->AllowBonos = true;
    p.priceEnabled = false;
    const auto rights = ConfigTables::readSalesManGeneralSettings(m_entry->db());
    if (m_mode.priceRightOnly) {
        // The grid knows no bonus or discount rights; a missing or unreadable row allows prices.
        m_entry->AllowBonos = m_entry->AllowDiscount = true;
        p.bonusGroupEnabled = p.discountGroupEnabled = p.priceGroupEnabled = true;
        p.discountEnabled = true;
        m_entry->AllowPrices = p.priceEnabled = !rights.hasRow() || rights.ModifyPrice.value_or(1) != 0;
        filter.hidePrices = 1;
        const auto settings = ConfigTables::readSettings(m_entry->db());
        filter.hideOutOfStock = settings.hasRow() && settings.HideOutOfStock.value_or(0) == 1;
        tileColumns = 1;
        emit m_entry->panelChanged();
        // The grid leaves here, so the locking of the groups for Type B below does not reach it.
        return;
    }
    if (rights.hasRow()) {
        // A NULL column is "otherwise": the right is given.
        m_entry->AllowPrices = p.priceEnabled = rights.ModifyPrice.value_or(1) != 0;
        m_entry->AllowBonos = p.bonusGroupEnabled = p.bonusEnabled = rights.AllowBonos.value_or(1) != 0;
        m_entry->AllowDiscount = p.discountEnabled = rights.AllowDiscount.value_or(1) != 0;
    } else {
        // Unreadable or empty: price and bonus may change; the discount right stays as it was.
        m_entry->AllowPrices = p.priceEnabled = true;
    }

    filter.hidePrices = 1;
    filter.hideOutOfStock = false;
    tileColumns = 1;
    const auto settings = ConfigTables::readSettings(m_entry->db());
    if (settings.hasRow() && filter.olderRows) {
        // The older screen's rows stand in one line: only the out-of-stock setting applies.
        filter.hideOutOfStock = settings.HideOutOfStock.value_or(0) == 1;
    } else if (settings.hasRow()) {
        // 0 or empty counts as three tiles across and three rows in view: the tile formula
        // has no answer there, and one tile the size of the list helps nobody.
        double n = ConfigTables::realField(settings.record, "CatalogLisyView").value_or(0);
        if (std::floor(n) < 1) n = DefaultTiles;
        // Example: 3 tiles in a list 600 wide give 3 columns of 600 / 3 - 9 = 191. A stored 2.5
        // gives 2 columns, but the gap still uses the fraction: 300 - 6.25 = 293.75.
        tileColumns = int(std::floor(n));
        filter.tileWidth = NumberText(listWidth / tileColumns - n * n);
        qint64 rowsInView = settings.ListViewCount.value_or(0);
        if (rowsInView < 1) rowsInView = qint64(DefaultTiles);
        // With 4 rows in view a list 800 high gets tiles of 200.
        filter.tileHeight = NumberText(listHeight / double(rowsInView));
        filter.hideOutOfStock = settings.HideOutOfStock.value_or(0) == 1;
        // The sense turns round: HidePrices 1 in the settings becomes 0 in the filter, and any
        // other value becomes 1.
        filter.hidePrices = settings.HidePrices.value_or(0) == 1 ? 0 : 1;
    }
    // Stands after the rights so that it wins over them: fieldEnabled needs the group as well, so
    // bonus, price and discount are locked whatever the rights say.
    if (m_entry->document().Hdr.Type == QLatin1String("B"))
        p.bonusGroupEnabled = p.priceGroupEnabled = p.discountGroupEnabled = false;
    emit m_entry->panelChanged();
}

// :T1 is bound only when a parent is given, so one reader serves queries with and without it.
// Column 0 must be the code and column 1 the name; rows are appended to what the list already
// holds.
bool ItemListBrowser::readCategories(const QString &sql, const QVariant &parent,
                                     QList<CategoryRow> *rows, QString *error) {
    Sql::Params params;
    if (parent.isValid()) params[QStringLiteral(":T1")] = parent;
    return Sql::forEachRow(
        m_entry->db(), sql, params,
        [&](const QSqlRecord &r) { rows->append({r.value(0).toDouble(), r.value(1).toString()}); },
        error);
}

// Top categories have Parent -1. Clicks goes back to 0 with them, since it is the depth by which
// display lists the items.
void ItemListBrowser::Fill() {
    QList<CategoryRow> rows;
    readCategories(QStringLiteral("SELECT Code, Name FROM Categories WHERE Parent = -1 ORDER BY Serial"),
                   {}, &rows, nullptr);
    m_categories.setRows(rows);
    Clicks = 0;
}

// Differs from Fill in asking for no order and in dropping the selected item, unless the mode
// keeps it.
void ItemListBrowser::Refill() {
    if (!m_mode.keepsSelection) m_entry->Code = 0;
    QList<CategoryRow> rows;
    readCategories(QStringLiteral("SELECT Code, Name FROM Categories WHERE Parent = -1"), {}, &rows, nullptr);
    m_categories.setRows(rows);
    Clicks = 0;
}

// When the read fails, the categories on show stay and the error text goes out through LblSearch
// and the signal.
bool ItemListBrowser::fillSubCateg(double code) {
    QList<CategoryRow> rows;
    QString error;
    if (!readCategories(QStringLiteral("SELECT Code, Name FROM Categories WHERE Parent = :T1 ORDER BY Serial"),
                        Stored::number(code), &rows, &error)) {
        LblSearch = error;
        emit searchMessage(error);
        return false;
    }
    if (rows.isEmpty()) {
        // A leaf shows itself, so the next tap lists by the next path column.
        for (const CategoryRow &r : m_categories.rows())
            if (r.Code == code) rows.append(r);
        // The code was not among the rows on show either, so it stands alone without a name and
        // can still be tapped.
        if (rows.isEmpty()) rows.append({code, QString()});
    }
    m_categories.setRows(rows);
    return true;
}

void ItemListBrowser::tapCategory(int row) {
    if (row < 0 || row >= m_categories.size()) return;
    // A copy, because fillSubCateg replaces the rows it is taken from.
    const CategoryRow tapped = m_categories.at(row);
    if (!m_mode.keepsSelection) m_entry->EmptySelection();
    LastCode = tapped.Code;
    Connection::GCateg = int(tapped.Code);
    // Takes the depth before display raises it: a first tap that finds items leaves GClicks at 0
    // and Clicks at 1.
    Connection::GClicks = Clicks;
    display(tapped.Code);
    emit mainPanelRequested();
    fillSubCateg(tapped.Code);
}

// Moves the category list one level back and leaves the items as they are. From a top category the
// parent is -1, so fillSubCateg(-1) shows the top categories again.
void ItemListBrowser::up() {
    m_entry->Code = 0;
    Clicks = qMax(0, Clicks - 1);
    bool found = false;
    double parent = 0;
    if (!parentLevel(m_entry->db(), LastCode, &found, &parent)) {
        Clicks = 0;
        return;
    }
    if (!found) return;
    LastCode = parent;
    fillSubCateg(parent);
}

// The inner query finds the parent of the code, the outer one a row with that same parent, so the
// value read is the code's own parent. The return value tells a failed read; found tells whether
// there was a row, and parent is written only then.
bool ItemListBrowser::parentLevel(const QSqlDatabase &db, double code, bool *found, double *parent) {
    *found = false;
    return Sql::forEachRow(
        db,
        QStringLiteral("SELECT Parent FROM Categories WHERE Parent = "
                       "(SELECT Parent FROM Categories WHERE Code = :T1 LIMIT 1) LIMIT 1"),
        {{QStringLiteral(":T1"), Stored::number(code)}},
        [&](const QSqlRecord &r) {
            *found = true;
            *parent = r.value(0).toDouble();
        });
}

void ItemListBrowser::fillItems(const QList<ItemRecord> &rows) {
    m_items.setRows(rows);
    emit itemsFilled();
}

// An empty or failed listing leaves the rows and Clicks as they were, so the depth grows only when
// items were found. The selection is cleared and the total sent in either case.
bool ItemListBrowser::display(double code) {
    OrderClass &doc = m_entry->document();
    // A header without a price list takes "0" here and keeps it.
    if (doc.Hdr.CustomerPL.isEmpty()) doc.Hdr.CustomerPL = QStringLiteral("0");
    const auto list = code == 0 ? ItemLists::List::All : ItemLists::List::Category;
    bool filled = false;
    if (list == ItemLists::List::Category && !m_mode.lister) {
        // A top category holds thousands of items: the listing reads their rowids, the rows
        // themselves are read page by page as they come into view.
        QList<qint64> rowids;
        // The items' paths are in memory, in serial order, once the search texts are: no walk
        // over the rows.
        const bool inMemory = m_searchIndex.isBuiltFor(filter) && filter.order == ItemLists::Order::Serial;
        // No value from the index means that it cannot answer for this level, and the query is
        // asked instead. An empty list is an answer: the level has no items.
        if (const auto level = inMemory ? m_searchIndex.level(Clicks, code) : std::nullopt)
            rowids = *level, filled = true;
        else
            filled = ItemLists::readRowids(m_entry->db(), ItemLists::buildRowids(list, filter, code, Clicks), &rowids);
        filled = filled && !rowids.isEmpty();
        if (filled) {
            // The connection is asked for at each page: the rows hold no copy of it.
            m_items.setRows(std::move(rowids), [entry = m_entry, filter = filter, priceList = doc.Hdr.CustomerPL](
                                                   const QList<qint64> &ids, QList<ItemRecord> *rows) {
                return ItemLists::read(entry->db(), ItemLists::page(filter, priceList, ids), rows);
            });
            emit itemsFilled();
        }
    } else {
        QList<ItemRecord> rows;
        // A lister of the mode answers for both kinds of list; without one only the full list gets
        // here.
        const bool ok = m_mode.lister ? m_mode.lister(list, code, Clicks, &rows) : allRows(doc.Hdr.CustomerPL, &rows);
        filled = ok && !rows.isEmpty();
        if (filled) fillItems(rows);
    }
    if (filled) ++Clicks;
    m_entry->CurrSelectIndex = -1;
    emit selectionCleared();
    m_entry->Total();
    return filled;
}

void ItemListBrowser::allItems() {
    display(0);
    emit mainPanelRequested();
    // display has counted this listing as a level, so the depth is set back and the next category
    // tap starts at the top.
    Clicks = 0;
}

// The texts are built at the first search and again only after the filter has changed or release
// has run.
bool ItemListBrowser::prepareSearch() {
    if (m_searchIndex.isBuiltFor(filter)) return true;
    return m_searchIndex.build(m_entry->db(), filter);
}

void ItemListBrowser::search(const QString &text) {
    if (!m_mode.keepsSelection) m_entry->Code = 0;
    // Up to two characters leave the rows alone: "ab" does nothing, "abc" searches.
    if (text.size() <= 2) return;
    if (m_mode.lister) {
        QList<ItemRecord> rows;
        if (m_mode.lister(ItemLists::List::Search, text, Clicks, &rows)) fillItems(rows);
        m_entry->Total();
        return;
    }
    const QString priceList = this->priceList();
    QList<ItemRecord> rows;
    bool found = false;
    if (prepareSearch()) {
        if (const auto ids = m_searchIndex.match(text)) {
            // No match is a full answer, so the list is emptied without asking the slower query. A
            // failed read of matched rows leaves found false and falls back to that query.
            if (ids->isEmpty()) {
                found = true;
            } else {
                QStringList list;
                list.reserve(ids->size());
                for (qint64 id : *ids) list << QString::number(id);
                // The rowids travel as one text such as [3,17,42], so a single parameter carries
                // them whatever their number.
                const QString json = QLatin1Char('[') + list.join(QLatin1Char(',')) + QLatin1Char(']');
                found = ItemLists::read(m_entry->db(), ItemLists::build(ItemLists::List::Rowids, filter, priceList, json),
                                        &rows);
            }
        }
    }
    // A wildcard in the text, or the texts not at hand: the query itself.
    if (!found)
        ItemLists::read(m_entry->db(), ItemLists::build(ItemLists::List::Search, filter, priceList, text), &rows);
    fillItems(rows);
    m_entry->Total();
}

void ItemListBrowser::manufacturer(double code) {
    QList<ItemRecord> rows;
    const bool ok = m_mode.lister
        ? m_mode.lister(ItemLists::List::Manufacturer, code, Clicks, &rows)
        : ItemLists::read(m_entry->db(), ItemLists::build(ItemLists::List::Manufacturer, filter, priceList(), code),
                          &rows);
    // A failed lister leaves the rows on show, while the built-in query replaces them even when it
    // brings nothing.
    if (ok || !m_mode.lister) fillItems(rows);
    emit mainPanelRequested();
}

// The order is left out, since the cache is kept in serial order and other orders are laid over
// it. A new filter field that affects the rows has to be compared here, or old rows would be taken
// for current ones.
static bool sameFilter(const ItemLists::Filter &a, const ItemLists::Filter &b) {
    return a.edit == b.edit && a.hideOutOfStock == b.hideOutOfStock && a.olderRows == b.olderRows &&
           a.tileWidth == b.tileWidth && a.tileHeight == b.tileHeight && a.hidePrices == b.hidePrices &&
           a.ownPrice == b.ownPrice;
}

bool ItemListBrowser::allRows(const QString &priceList, QList<ItemRecord> *rows) {
    ItemLists::Filter bySerial = filter;
    bySerial.order = ItemLists::Order::Serial;
    if (!(m_all.valid && m_all.priceList == priceList && sameFilter(m_all.filter, bySerial))) {
        // Resetting the whole cache also drops the sorted positions, which are indexes into the
        // old rows.
        m_all = {};
        if (!ItemLists::read(m_entry->db(), ItemLists::build(ItemLists::List::All, bySerial, priceList), &m_all.rows)) {
            // A failed read may have left some rows behind; they must not be taken for the full
            // list.
            m_all = {};
            rows->clear();
            return false;
        }
        m_all.valid = true;
        m_all.priceList = priceList;
        m_all.filter = bySerial;
    }
    *rows = m_all.rows;
    return true;
}

// Gives indexes into m_all.rows, worked out once for each order, so allRows must have succeeded
// before. Codes 30, 10, 20 in ascending order give 1, 2, 0. The reference points into the cache
// and ends with it.
const QList<int> &ItemListBrowser::sortedPositions(ItemLists::Order order) {
    using ItemLists::Order;
    auto found = m_all.positions.constFind(int(order));
    if (found != m_all.positions.constEnd()) return *found;
    const QList<ItemRecord> &rows = m_all.rows;
    QList<int> at(rows.size());
    for (int i = 0; i < at.size(); ++i) at[i] = i;
    if (order == Order::CodeAscending || order == Order::CodeDescending) {
        const bool up = order == Order::CodeAscending;
        // Descending swaps the operands instead of reversing the result, so rows with equal codes
        // keep their serial order both ways.
        std::stable_sort(at.begin(), at.end(), [&](int a, int b) {
            return up ? rows.at(a).ItemCode < rows.at(b).ItemCode : rows.at(b).ItemCode < rows.at(a).ItemCode;
        });
    } else if (order != Order::Serial) {
        // SQLite orders texts by their UTF-8 bytes, not by UTF-16 units.
        QList<QByteArray> keys;
        // The names are converted once beforehand, as the sort compares each of them several
        // times.
        keys.reserve(rows.size());
        for (const ItemRecord &r : rows) keys.append(r.ItemName.toUtf8());
        const bool up = order == Order::NameAscending;
        std::stable_sort(at.begin(), at.end(), [&](int a, int b) {
            return up ? keys.at(a) < keys.at(b) : keys.at(b) < keys.at(a);
        });
    }
    return *m_all.positions.insert(int(order), at);
}

// A mode's own sorter reorders the rows on show. Without one the sort covers all items, so a
// category or search result gives way to the full list.
void ItemListBrowser::sort(ItemLists::Order order) {
    if (m_mode.sorter) {
        QList<ItemRecord> rows;
        for (int r = 0; r < m_items.size(); ++r) rows << m_items.record(r);
        m_mode.sorter(order, &rows);
        fillItems(rows);
        return;
    }
    QList<ItemRecord> rows;
    if (!allRows(priceList(), &rows)) {
        fillItems(rows);
        return;
    }
    // The positions are handed over beside the rows, so the cached list itself stays in serial
    // order.
    m_items.setRows(rows, sortedPositions(order));
    emit itemsFilled();
}

// Empties lists and caches; activate fills the categories and manufacturers again, and the caches
// are rebuilt when next needed.
void ItemListBrowser::release() {
    m_all = {};
    m_searchIndex.clear();
    m_categories.clear();
    m_manufacturers.clear();
    m_items.clear();
}
