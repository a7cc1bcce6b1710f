#pragma once
// The van-sale screen: the search box that a scanner types into, the document's lines
// newest first, the item panel of the selected line and the two totals, over VanSaleEntry.
// It takes no data object and works on the current document.

#include "catalog/VanSaleEntry.h"
#include "platform/Callout.h"
#include "platform/View.h"

#include <QMap>
#include <QPointer>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStandardItemModel;

class VanSale : public View {
    Q_OBJECT
public:
    using Field = VanSaleEntry::Field;

    explicit VanSale(QWidget *parent = nullptr);

    VanSaleEntry &logic() { return m_logic; }
    QLineEdit *searchBox() const { return m_search; }  // TxtSearch
    QListView *lineList() const { return m_lstm; }     // Lstm
    Callout *picker() const { return m_picker; }       // InqItems while open

    // The Enter key or the search key: the lookup with the box's text, then the box empties.
    void runSearch();
    // A row of Lstm selected: one more of its item.
    void tapLine(int row);
    // The delete picture of a row: opens AlertMe.
    void tapDelete(int row);
    // A row of the picker: one more of that item; the picker stays open.
    void tapPickerRow(int row);

protected:
    void viewActivate() override;
    void viewDeactivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QPushButton *stepRow(QWidget *box, QGridLayout *grid, int row, const QString &caption, Field f,
                         const QString &field, const QString &plus, const QString &minus);
    void syncPanel();
    void showTotals();
    void refreshRows();
    void openKeypad(Field f);
    void openRemark();
    void openPicker();
    void closePicker();

    VanSaleEntry m_logic;
    QLineEdit *m_search;
    QPushButton *m_cmdFFF, *m_key, *m_lblSearch;
    QLabel *m_keyAnchor;  // TxtName, where the keyboard opens
    QListView *m_lstm;
    QWidget *m_deleteAnchor;  // TheImg of the tapped row, for the confirmation
    QLabel *m_txtName, *m_serial, *m_external, *m_eqiv, *m_total, *m_total0;
    QPushButton *m_remarks;
    QGroupBox *m_newUnit;
    QMap<Field, QPushButton *> m_fields;
    QMap<QString, QPushButton *> m_steps;
    QPointer<Callout> m_picker;
    QStandardItemModel *m_found;  // Lst2's rows
    QPoint m_pressedAt;
};
