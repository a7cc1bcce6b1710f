#pragma once
// What the catalog shows, without pixels: the category level with its depth, the item tiles
// (category, all items, the search), the line values of the current document on the tiles
// in view, and the item the stock check asks for. It records nothing: the document is read.
//
// Choices where the screen leaves it open: the stock check asks for the tile tapped last
// (none before a tap); all items leaves the depth as it is; the top button also makes the
// top level the last category, so the depth never falls below 0.

#include "entry/CategoryModel.h"
#include "entry/ItemEntry.h"
#include "entry/ItemLists.h"
#include "entry/ItemRowModel.h"
#include "entry/ItemSearchIndex.h"

#include <QObject>

class CatalogBrowser : public QObject {
    Q_OBJECT
public:
    explicit CatalogBrowser(QObject *parent = nullptr);

    void setDatabase(const QSqlDatabase &db);
    QSqlDatabase db() const;
    CategoryModel *categories() { return &m_categories; }  // Lst
    ItemRowModel *items() { return &m_items; }             // the tiles

    int Clicks = 0;           // the category depth
    double LastCode = -1;     // the category tapped last; -1 the top level
    double stockCode = 0;     // the item the stock check asks for; 0 none
    bool stockReady = false;  // a tile was tapped
    QString LblSearch;        // a failed subcategory query writes its message here
    int columns = 3;          // CatalogLisyView
    ItemLists::Filter filter;

    void activate();
    bool tapCategory(int row);
    void up();
    void top();
    bool allItems();
    void search(const QString &text);
    void tapTile(int row);
    // The current document's lines on the tiles in [first, last].
    void lineValues(int first, int last);
    void release();

signals:
    void itemsFilled();
    void mainPanelRequested();
    void searchMessage(const QString &text);

private:
    bool fill(const QString &sql, const QVariant &parent, QString *error = nullptr);
    bool fillSubCateg(double code);
    bool list(ItemLists::List which, double code);

    ItemEntry m_entry;  // the row refresh of the entry core; no line is written here
    CategoryModel m_categories;
    ItemRowModel m_items;
    QSqlDatabase m_db;
    ItemSearchIndex m_searchIndex;  // names and codes for this stay: no LIKE over every item
};
