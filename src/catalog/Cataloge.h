#pragma once
// The browse-only catalog: the category tree, all items and the search as tiles
// (CatalogItemTile), the current document's lines on the tiles in view, the picture callout
// with the customer's last order price, and the online stock check on the screen's own
// client. It records nothing. Cmdexit pops the main navigator back to the home menu.

#include "platform/View.h"

class CatalogBrowser;
class CatalogItemTile;
class QLineEdit;
class QListView;
class QPushButton;
class Service;
class StockCheck;

class Cataloge : public View {
    Q_OBJECT
public:
    explicit Cataloge(QWidget *parent = nullptr);

    CatalogBrowser &browser() const { return *m_browser; }
    Service &service() const { return *m_service; }
    StockCheck &stockCheck() const { return *m_stockCheck; }
    QListView *tiles() const { return m_tiles; }
    CatalogItemTile *tileDelegate() const { return m_delegate; }

    void openStockCheck();  // CmdsORTm
    // The tiles in view (first, last); (-1, -2) when none.
    QPair<int, int> shownTiles() const;
    void scheduleLineValues();

protected:
    void viewActivate() override;
    void viewDeactivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openPicture(const QModelIndex &index);
    void showMainPanel();

    CatalogBrowser *m_browser;
    Service *m_service;
    StockCheck *m_stockCheck;
    CatalogItemTile *m_delegate;
    QListView *m_lst, *m_tiles;
    QWidget *m_main, *m_firstGroup;
    QLineEdit *m_search;
    QPushButton *m_stock, *m_lblSearch;
    bool m_pending = false;
};
