#pragma once
// The entry core of the item-entry screens: the item panel, the selected item, the one line
// writer AddItem, the plus and minus steps, the keypad's gate, the document total, the row
// refresh (ColorMe1 for the changed row, UpdateData for the rows in view) and its balance
// check. No pixels: a screen shows `panel` and the rows, and wires its controls here.
//
// What the screens differ in is a parameter (EntryOptions): decimals kept (4 on the list
// screens, 2 on the grid and van sale), whether the rules run a second pass after the line is
// stored, the rules themselves, and the balance check.

#include "entry/EntryPanel.h"
#include "entry/EntryRules.h"
#include "entry/ItemRecord.h"

#include <QObject>
#include <QSqlDatabase>
#include <array>
#include <functional>

class ItemRowModel;
class QWidget;
struct OrderClass;
struct StockTrans;

class ItemEntry;

struct EntryOptions {
    int decimals = 4;
    bool secondPass = true;
    EntryRules *rules = nullptr;  // nullptr: EntryRules::installed()
    // Whether the panel's quantity and bonus may stand against a row's balance; empty:
    // CheQTY of the list screens.
    std::function<bool(const ItemEntry &, double balance)> balanceCheck;
    bool olderRows = false;  // the single-item query as the older screen's lists: with Picture
    // With no item selected the plus and minus keys, the keypad and the remark change their
    // field only; the list screens empty the panel instead (van sale).
    bool fieldOnlyWithoutItem = false;
    // A field tap with no item selected empties the panel (the list screens); the grid opens
    // the keypad anyway, whose OK then stores nothing (its plus and minus still empty it).
    bool keypadNeedsSelection = true;
    // A panel whose quantity, bonus and second-unit quantity are all 0 leaves the line as it
    // was and shows it again; only the line's own delete removes it (van sale).
    bool keepLineAtZero = false;
    // A screen whose lines follow rules of their own (the families count) writes them here;
    // the keys, the keypad and the remark reach it through AddItem.
    std::function<void(ItemEntry &, double code)> lineWriter;
};

class ItemEntry : public QObject {
    Q_OBJECT
public:
    enum class Field { Qty, Bonus, Unit2, Discount, Price };

    explicit ItemEntry(EntryOptions options = {}, OrderClass *document = nullptr,
                       QObject *parent = nullptr);

    OrderClass &document() const { return *m_doc; }
    const EntryOptions &options() const { return m_options; }
    EntryRules &rules() const;
    void setRows(ItemRowModel *rows) { m_rows = rows; }
    ItemRowModel *rows() const { return m_rows; }
    QSqlDatabase db() const;  // the shared connection unless set
    void setDatabase(const QSqlDatabase &db) { m_db = db; }

    EntryPanel panel;
    double Code = 0;                 // selected item; 0 none
    std::array<double, 6> P{};       // P1 .. P6 of the tapped item
    int CurIndex = -1;
    int CurrSelectIndex = -1;
    bool OpenBonus = false;
    bool AllowPrices = true, AllowBonos = true, AllowDiscount = false;
    QString TxtTotal;
    QWidget *TxtSearch = nullptr;    // anchor of the rules' pop-ups

    // The line writer: the rules' first pass, remove, change or add the item's line, the
    // second pass, the total and the row refresh.
    void AddItem(double code);
    // Every line of item `code` through `fill`; false when the document has none.
    bool writeLines(double code, const std::function<void(StockTrans &)> &fill);
    void EmptySelection();
    void Total();
    bool CheQTY(double balance) const;
    void ColorMe1(int row);
    // Writes row `row`'s line into the row as UpdateData does: no balance check, no zero rule.
    void showLine(int row) { refreshRow(row, false); }
    // Refreshes the rows in [firstShown, lastShown] from the lines, then asks for the
    // selection back (selectionRestored).
    void UpdateData(int firstShown, int lastShown);
    // Loads the item's first line into the panel (numbers compared as numbers).
    void FillItemInfo(double code);
    // Loads an item into the panel through the single-item query; false when it is not read.
    bool displayItem(double code);
    // The item tap on row `row` of the list.
    void tapItem(int row);
    // Whether the item has a composite; opens the composite pop-up through the rules.
    bool CheckComposit(double code);

    QString field(Field f) const;
    void setField(Field f, const QString &text);
    // Whether the control of the field takes input at all (rights, locks, second unit).
    bool fieldEnabled(Field f) const;
    // A tap on a field: true when the keypad is to open; with no item selected the panel
    // is emptied instead.
    bool keypadOpens(Field f);
    // Plus (+1) or minus (-1); minus stops at 0, the discount plus at 100.
    void step(Field f, int delta);
    // The remark callout's OK.
    void setRemark(const QString &text);

    // Context handed to the rules (valid while this object lives).
    EntryRuleContext ruleContext();

signals:
    void panelChanged();
    void totalChanged(const QString &total);
    void stockAlert();         // AlertMe, anchored at TxtQtyZ
    void selectionRestored(int row);
    void popupClosed();        // a rules' pop-up closed and the rows were asked to refresh

private:
    double keep(double v) const;
    void refreshRow(int row, bool checkBalance);
    // The rows after a store: the row at CurIndex, and every row that holds the item, which a
    // sort or a search may have moved away from the tapped position.
    void refreshStored(double code);

    EntryOptions m_options;
    OrderClass *m_doc;
    ItemRowModel *m_rows = nullptr;
    QSqlDatabase m_db;
};
