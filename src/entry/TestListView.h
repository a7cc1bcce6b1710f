#pragma once
// The list entry screen: categories, the item tiles with the search, the item panel and the
// document total, over the entry core (ItemEntry) and its lists (ItemListBrowser). It takes
// no data object and works on the current document.
//
// The older list entry screen is the same screen with another Design (older rows in one
// sideways line, one pass of the rules, no tile settings).

#include "entry/ItemEntry.h"
#include "entry/ItemListBrowser.h"
#include "entry/ItemRowDelegate.h"
#include "platform/View.h"

#include <QMap>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class Service;
class StockCheck;

class TestListView : public View {
    Q_OBJECT
public:
    struct Design {
        bool olderRows = false;  // the older screen: one sideways line, stored pictures
        EntryOptions entry;      // decimals 4, second pass
        // Where another screen on this one differs (the grid entry screen).
        ItemListBrowser::Mode browse;
        std::function<ItemRowDelegate *(QObject *)> rows;  // empty: tiles or older rows
        bool upButton = true;        // CmdUp beside the top button
        bool pictureLastPrice = true;  // the picture callout shows the last order price
    };

    explicit TestListView(QWidget *parent = nullptr);

    ItemEntry &entry() { return m_entry; }
    ItemListBrowser &browser() { return m_browser; }
    QListView *itemList() const { return m_lstm; }  // Lstm
    ItemRowDelegate *rowDelegate() const { return m_delegate; }
    Service &service() const { return *m_service; }  // made with the screen; the stock check's
    StockCheck &stockCheck() const { return *m_stockCheck; }

    // The rows the list shows at this moment (first, last); (-1, -2) when none.
    QPair<int, int> shownRows() const;
    // Runs UpdateData once after the current display update.
    void scheduleUpdateData();
    // The item tap at a list position.
    void tapItem(int row);

protected:
    TestListView(Design design, QWidget *parent);
    QHBoxLayout *panelKeys() const { return m_keys; }  // the remark and stock keys' row
    QPushButton *stockButton() const { return m_stock; }  // CmdsORTm
    QLineEdit *searchBox() const { return m_search; }
    void viewActivate() override;
    void viewDeactivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // CmdsORTm and CmdBonus: the online stock check, anchored at CmdsORTm.
    virtual void openStockCheck();

private:
    void build();
    QPushButton *fieldButton(ItemEntry::Field f, const QString &name);
    void openKeypad(ItemEntry::Field f);
    void openRemark();
    void showStockAlert();
    void openPicture(const QModelIndex &index);
    void showMainPanel();
    void syncPanel();

    Design m_design;
    ItemEntry m_entry;
    ItemListBrowser m_browser;
    ItemRowDelegate *m_delegate;
    Service *m_service;
    StockCheck *m_stockCheck;
    bool m_updatePending = false;
    QHBoxLayout *m_keys = nullptr;

    QListView *m_lst, *m_lstm, *m_lstMani, *m_lstCateg1;
    QWidget *m_main, *m_firstGroup;
    QLineEdit *m_search;  // TxtSearch
    QPushButton *m_lblSearch;
    QLabel *m_txtName, *m_total, *m_desc, *m_serial, *m_external, *m_lblMin, *m_txtMin;
    QPushButton *m_remarks, *m_cmdBonus, *m_stock;
    QGroupBox *m_grpBonos, *m_grpPrices, *m_grpDiscount, *m_newUnit;
    QLabel *m_eqiv;
    QMap<ItemEntry::Field, QPushButton *> m_fields;
    QMap<QString, QPushButton *> m_steps;  // plus and minus buttons by name
};
