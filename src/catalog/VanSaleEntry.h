#pragma once
// The van-sale screen without pixels: every find of an item (a scan, a typed name, a line
// tap, a picker tap) adds one base unit to the item's one line in the current document;
// the item panel of the entry core changes the selected line. Prices come from the item
// itself, values and totals keep 2 decimals, no promotion rule runs and no stock is
// checked. The lines are the document's own list, kept newest first (Serial descending).

#include "catalog/VanSaleItem.h"
#include "catalog/VanSaleLookup.h"
#include "entry/ItemEntry.h"

#include <QObject>
#include <QSqlDatabase>

struct OrderClass;

class VanSaleEntry : public QObject {
    Q_OBJECT
public:
    enum class Found { None, One, Several, Failed };
    using Field = ItemEntry::Field;

    explicit VanSaleEntry(OrderClass *document = nullptr, QObject *parent = nullptr);

    ItemEntry &entry() { return m_entry; }
    const EntryPanel &panel() const { return m_entry.panel; }
    OrderClass &document() const { return m_entry.document(); }
    double Code() const { return m_entry.Code; }  // the selected item; 0 none
    bool AllowPrices() const { return m_entry.AllowPrices; }
    QString PublicCode;  // the text of the last lookup by text, which the picker repeats
    QString TxtTotal() const { return m_entry.TxtTotal; }
    QString TxtTotal0() const { return m_txtTotal0; }
    QSqlDatabase db() const { return m_entry.db(); }
    void setDatabase(const QSqlDatabase &db) { m_entry.setDatabase(db); }
    VanSaleLookup &lookup() { return m_lookup; }

    // Activation: no item selected, the price right from the settings, the lines shown
    // newest first with their totals.
    void FillCategoies();
    // Deactivation: the list lets go of the lines and the names held in memory go.
    void deactivate();

    // Enter in the search box or the search key: a blank text looks up nothing (the box is
    // emptied all the same).
    Found search(const QString &text);
    Found DisplayByBarCode(const QString &text);
    Found DisplayByCode(double itemCode);
    Found displayItem(const QList<VanSaleItem> &rows);
    // The picker's rows: the last lookup by text again.
    QList<VanSaleItem> pickerRows();
    // A row of the line list became selected: one more of its item.
    void lineTap(int row);

    void step(Field f, int delta) { m_entry.step(f, delta); }
    bool keypadOpens(Field f) { return m_entry.keypadOpens(f); }
    void setField(Field f, const QString &text) { m_entry.setField(f, text); }
    void setRemark(const QString &text) { m_entry.setRemark(text); }
    void AddItem(double itemCode) { m_entry.AddItem(itemCode); }

    void Total();
    void ClearCollection();
    // Yes of a row's delete: the item's first line goes, then the totals and the panel.
    void deleteLine(double itemCode);

signals:
    void panelChanged();
    void totalsChanged();
    void linesBound(bool bound);  // the line list shows the lines (true) or nothing
    void updateData();            // the rows in view are refreshed and none stays selected
    void pickerRequested();       // several items found

private:
    void afterTotal();
    int nextSerial() const;

    EntryRules m_noRules;  // no promotion rule runs here
    ItemEntry m_entry;
    VanSaleLookup m_lookup;
    QString m_txtTotal0 = QStringLiteral("0");
};
