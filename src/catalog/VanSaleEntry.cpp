/*
 * Turns a found item into one more base unit on its line of the document. A lookup by text or by
 * code reads item rows and hands them to displayItem, which resets the panel and, for a single
 * match, writes the line and selects the item in the entry core. Changes to the lines are followed
 * by Total(); the core's totalChanged signal then leads to afterTotal, which renumbers the lines
 * and sums their quantities. The lines live in the document, so no second copy has to be kept in
 * step. FillCategoies has to run on activation, because it sets the price right and the line
 * order.
 */
#include "catalog/VanSaleEntry.h"

#include "core/Connection.h"
#include "core/Order.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"

namespace {
EntryOptions vanSaleOptions(EntryRules *rules) {
    EntryOptions o;
    o.decimals = 2;
    o.secondPass = false;
    o.rules = rules;
    o.fieldOnlyWithoutItem = true;
    o.keepLineAtZero = true;
    return o;
}
double cut(double v) { return KeepDecimals(v, 2); }
}  // namespace

// m_noRules is declared before m_entry, so it already exists when its address goes into the
// options, and it is destroyed after the entry core that was given them.
VanSaleEntry::VanSaleEntry(OrderClass *document, QObject *parent)
    : QObject(parent), m_entry(vanSaleOptions(&m_noRules), document) {
    // Bonus and discount take input whenever their keys are enabled; the price by the setting.
    m_entry.AllowBonos = true;
    m_entry.AllowDiscount = true;
    m_entry.AllowPrices = false;
    m_entry.panel.priceEnabled = false;
    connect(&m_entry, &ItemEntry::panelChanged, this, &VanSaleEntry::panelChanged);
    connect(&m_entry, &ItemEntry::totalChanged, this, &VanSaleEntry::afterTotal);
}

void VanSaleEntry::FillCategoies() {
    m_entry.Code = 0;
    m_entry.AllowPrices = false;
    const auto rights = ConfigTables::readSalesManGeneralSettings(db());
    // An empty ModifyPrice differs from a stored 0 and so allows prices; without a settings row
    // the false set above stays.
    if (rights.hasRow()) m_entry.AllowPrices = rights.ModifyPrice != std::optional<qint64>(0);
    m_entry.panel.priceEnabled = m_entry.AllowPrices;
    // A return from the cart finds the lines and totals as they were.
    document().Stock.sortBySerial(Qt::DescendingOrder);
    emit linesBound(true);
    emit panelChanged();
    Total();
    emit updateData();
}

void VanSaleEntry::deactivate() {
    emit linesBound(false);
    // The next search by name reads the names from the database again, so names changed in between
    // are picked up.
    m_lookup.releaseNames();
}

VanSaleEntry::Found VanSaleEntry::search(const QString &text) {
    // The lookup takes a blank for a number, so without this test it would be compared with the
    // external codes.
    if (text.trimmed().isEmpty()) return Found::None;
    return DisplayByBarCode(text);
}

VanSaleEntry::Found VanSaleEntry::DisplayByBarCode(const QString &text) {
    // Closed before the read, so a failed lookup leaves the second unit shut; displayItem opens it
    // for a single item with a Box above 0.
    m_entry.panel.unit2Enabled = false;
    QList<VanSaleItem> rows;
    if (!m_lookup.byText(db(), text, &rows)) {
        emit panelChanged();
        return Found::Failed;
    }
    // Stored before displayItem, which may ask for the picker, and pickerRows repeats this text. A
    // failed read keeps the text of the lookup before it.
    PublicCode = text;
    return displayItem(rows);
}

VanSaleEntry::Found VanSaleEntry::DisplayByCode(double itemCode) {
    m_entry.panel.unit2Enabled = false;
    QList<VanSaleItem> rows;
    if (!m_lookup.byItemCode(db(), itemCode, &rows)) {
        emit panelChanged();
        return Found::Failed;
    }
    return displayItem(rows);
}

QList<VanSaleItem> VanSaleEntry::pickerRows() {
    QList<VanSaleItem> rows;
    m_lookup.byText(db(), PublicCode, &rows);
    return rows;
}

int VanSaleEntry::nextSerial() const {
    // One above the greatest held, so a line added after a deletion is still the newest.
    int next = 0;
    // Serials 5, 2 and 0 give 6; once the line with 5 is deleted, 2 and 0 give 3. An empty list
    // starts at 0.
    for (const StockTrans &t : document().Stock) next = qMax(next, t.Serial + 1);
    return next;
}

VanSaleEntry::Found VanSaleEntry::displayItem(const QList<VanSaleItem> &rows) {
    EntryPanel &p = m_entry.panel;
    // The panel is reset before the rows are counted, so no match or several matches leave no name
    // or figures of the item shown before.
    p.txtName.clear();
    p.TxtItemRemarks.clear();
    p.TxtExternalCode.clear();
    const QString zero = QStringLiteral("0");
    p.TxtPrice = p.TxtQtyZ = p.TxtBonus = p.txtDiscount = p.TxtEqiv = p.TxtUnit2QTY2 = zero;
    p.qtyEnabled = p.bonusEnabled = true;
    Found found = Found::None;
    if (rows.isEmpty()) {
        m_entry.Code = 0;
    } else if (rows.size() > 1) {
        m_entry.Code = 0;
        found = Found::Several;
    } else {
        found = Found::One;
        const VanSaleItem &it = rows.first();
        p.txtName = it.ItemName;
        p.TxtEqiv = NumberText(it.Box);
        p.TxtExternalCode = it.ExternalCode;
        p.TxtPrice = NumberText(it.Price);
        p.unit2Enabled = it.Box > 0;
        m_entry.Code = it.ItemCode;
        if (it.OutofStock == 1) p.qtyEnabled = p.bonusEnabled = false;
        StockList &lines = document().Stock;
        const int at = lines.indexOfItem(it.ItemCode);
        if (at >= 0) {
            StockTrans t = lines.at(at);
            // A quantity of 3 becomes 4. The line keeps its own price, bonus and discount, even
            // when the item's price differs by now.
            t.QTY = CleanDecimal(t.QTY + 1);
            lines.replace(at, t);
        } else {
            StockTrans t;
            t.ItemCode = it.ItemCode;
            t.ItemName = it.ItemName;
            t.QTY = 1;
            t.Price = cut(it.Price);
            t.Equivalance = cut(it.Box);
            t.QTY1 = 0;
            t.Bonos = 0;
            t.Discount = 0;
            // One unit without discount, so the total equals the price already cut to 2 decimals.
            t.Total = t.Price;
            t.Serial = nextSerial();
            t.ExternalCode = it.ExternalCode;
            t.Balance = it.Stock;
            lines.append(t);
        }
        m_entry.FillItemInfo(it.ItemCode);
        // An appended line has the greatest Serial, so the sort lifts it from the end to row 0.
        // Row numbers found earlier, such as at, no longer hold after this.
        lines.sortBySerial(Qt::DescendingOrder);
        emit linesBound(true);
    }
    emit panelChanged();
    if (found == Found::Several) emit pickerRequested();
    Total();
    emit updateData();
    return found;
}

void VanSaleEntry::lineTap(int row) {
    const StockList &lines = document().Stock;
    if (row < 0 || row >= lines.size()) return;
    EntryPanel &p = m_entry.panel;
    const QString zero = QStringLiteral("0");
    p.TxtPrice = p.TxtQtyZ = p.TxtBonus = p.TxtEqiv = p.TxtUnit2QTY2 = zero;
    p.txtName.clear();
    m_entry.Code = lines.at(row).ItemCode;
    // The item is read again by its code and takes the same way as a scan, so a tapped line of 3
    // goes to 4. If Item no longer has the code, Code returns to 0 and the line stays as it was.
    DisplayByCode(m_entry.Code);
}

void VanSaleEntry::Total() { m_entry.Total(); }

void VanSaleEntry::afterTotal() {
    StockList &lines = document().Stock;
    double qty = 0;
    for (int i = 0; i < lines.size(); ++i) {
        qty = AddAmounts(qty, lines.at(i).QTY);
        // LiNumber follows the place in the list, from 1. When the first of three lines goes, the
        // others change from 2 and 3 to 1 and 2; a line whose number already fits is not replaced.
        if (lines.at(i).LiNumber == i + 1) continue;
        StockTrans t = lines.at(i);
        t.LiNumber = i + 1;
        lines.replace(i, t);
    }
    m_txtTotal0 = NumberText(cut(qty));
    emit totalsChanged();
}

void VanSaleEntry::ClearCollection() {
    EntryPanel &p = m_entry.panel;
    const QString zero = QStringLiteral("0");
    p.TxtQtyZ = p.TxtPrice = p.TxtBonus = p.TxtEqiv = p.TxtUnit2QTY2 = zero;
    p.txtName.clear();
    m_entry.Code = 0;
    emit panelChanged();
}

void VanSaleEntry::deleteLine(double itemCode) {
    StockList &lines = document().Stock;
    const int at = lines.indexOfItem(itemCode);
    // An item without a line removes nothing, but the totals and the panel are still refreshed.
    if (at >= 0) lines.removeAt(at);
    Total();
    ClearCollection();
    emit updateData();
}
