#pragma once
// What the list entry screen shows beside the item panel, without pixels: the rights and
// settings it obeys (SetConstarints), the category level in Lst with its depth, and the item
// lists (a category level, all items, the search, a manufacturer) filled into the rows.
// Every query runs on the entry core's connection; the item lists come from ItemLists.

#include "entry/CategoryModel.h"
#include "entry/ItemLists.h"
#include "entry/ItemRowModel.h"
#include "entry/ItemSearchIndex.h"

#include <QHash>
#include <QObject>
#include <functional>

class ItemEntry;

class ItemListBrowser : public QObject {
    Q_OBJECT
public:
    // Where the grid entry screen lists otherwise than the list screens.
    struct Mode {
        bool keepsSelection = false;   // category taps, searches and the top button keep the item
        bool topInTableOrder = false;  // the top categories in the table's own order
        bool emptyListIsZero = false;  // a header without a price list is priced on list "0"
        bool priceRightOnly = false;   // only ModifyPrice counts; no tile or minimum settings
        // A screen with item listings of its own (the counting screens): fills `rows` for a
        // list (All, Category, Search, Manufacturer) of `value` at depth `clicks`; false when
        // the read fails. Empty: ItemLists with the filter.
        std::function<bool(ItemLists::List, const QVariant &value, int clicks, QList<ItemRecord> *rows)> lister;
        // Such a screen's sort: reorders the listed rows. Empty: a new listing in that order.
        std::function<void(ItemLists::Order, QList<ItemRecord> *rows)> sorter;
    };

    explicit ItemListBrowser(ItemEntry *entry, QObject *parent = nullptr);
    explicit ItemListBrowser(ItemEntry *entry, Mode mode, QObject *parent = nullptr);
    const Mode &mode() const { return m_mode; }

    ItemEntry *entry() const { return m_entry; }
    CategoryModel *categories() { return &m_categories; }  // Lst
    ItemRowModel *items() { return &m_items; }             // Lstm
    CategoryModel *manufacturers() { return &m_manufacturers; }  // LstMani

    int Clicks = 0;
    double LastCode = 0;
    QString LblSearch;      // a failed subcategory query writes its message here
    ItemLists::Filter filter;
    int tileColumns = 1;
    static constexpr double DefaultTiles = 3;  // CatalogLisyView or ListViewCount 0 or empty

    // Activation (FillCategoies): tile sizes from the list, the minimum field of a suggested
    // order, no selected item, the active-item condition, the top categories, the settings.
    void activate(double listWidth, double listHeight);
    void SetConstarints(double listWidth, double listHeight);
    void Fill();    // top categories by Serial
    void Refill();  // top-level button: top categories in storage order
    void fillManufacturers();  // LstMani: the rows of Manifacturer

    void tapCategory(int row);    // Lst_changeHandler
    bool fillSubCateg(double code);
    void up();                    // CmdUp_Click
    void allItems();              // allitems
    bool display(double code);    // a category level (0: all items)
    void search(const QString &text);
    // Reads the search texts for this stay on the screen (the first search does it too).
    bool prepareSearch();
    void manufacturer(double code);
    // Every item of the filter in `order`, whatever was listed before; the selection stays.
    void sort(ItemLists::Order order);
    void release();               // leaving the screen: the lists let their rows go

    // The up step's lookup: the parent of category `code`'s level, when a category stands
    // on that level (`found`); false when the read fails.
    static bool parentLevel(const QSqlDatabase &db, double code, bool *found, double *parent);

signals:
    void mainPanelRequested();
    void itemsFilled();     // the item list was filled anew: refresh the rows in view
    void selectionCleared();
    void searchMessage(const QString &text);

private:
    bool readCategories(const QString &sql, const QVariant &parent, QList<CategoryRow> *rows,
                        QString *error);
    void fillItems(const QList<ItemRecord> &rows);

    QString priceList() const;
    // Every item of the filter in serial order, read once per stay and price list; false
    // when the read fails.
    bool allRows(const QString &priceList, QList<ItemRecord> *rows);
    // The rows' positions in `order` (ties keep the serial order); worked out once per order.
    const QList<int> &sortedPositions(ItemLists::Order order);

    ItemEntry *m_entry;
    Mode m_mode;
    CategoryModel m_categories;
    CategoryModel m_manufacturers;
    ItemRowModel m_items;
    ItemSearchIndex m_searchIndex;
    // All items as last read: the listing and the sorts copy it instead of reading 50k rows
    // with their prices again. Master data does not change during a stay on the screen.
    struct AllItems {
        bool valid = false;
        QString priceList;
        ItemLists::Filter filter;
        QList<ItemRecord> rows;
        QHash<int, QList<int>> positions;  // by ItemLists::Order
    } m_all;
};
