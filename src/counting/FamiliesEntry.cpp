/*
 * Drives the entry core for a families count: it loads the tier's categories as rows, gives a
 * fresh document its lines, and moves values between the panel and those lines. FillCategoies
 * prepares the list, tap picks a category and displayItem loads it into the panel. AddItem,
 * installed through options as the line writer, then carries the panel back into the document. The
 * entry, its panel and its document are shared with the core and only referenced here, so the
 * entry must outlive this object.
 */
#include "counting/FamiliesEntry.h"

#include "catalog/gridView.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "core/Text.h"
#include "core/records/Stored.h"
#include "entry/ItemRowModel.h"

#include <cmath>

namespace {
// No promotion rule runs over a families count.
EntryRules &noRules() {
    // Static because the options keep only a pointer to it, which must stay valid after options
    // returns.
    static EntryRules none;
    return none;
}
}  // namespace

FamiliesEntry::FamiliesEntry(ItemEntry &entry) : m_entry(entry) {}

EntryOptions FamiliesEntry::options() {
    EntryOptions o = gridView::design().entry;
    o.rules = &noRules();
    o.secondPass = false;
    o.lineWriter = &FamiliesEntry::AddItem;
    return o;
}

ItemRecord FamiliesEntry::row(const FamiliesCategories::Category &c) {
    ItemRecord r;
    r.ItemCode = c.code;
    r.ExternalCode = Stored::number(c.code).toString();
    r.ItemName = c.name;
    r.Price = c.targetQty;
    r.Discount = c.targetFaces;
    r.Price3 = c.pictures;
    return r;
}

void FamiliesEntry::FillCategoies() {
    m_entry.Code = NoValue;
    m_entry.AllowPrices = false;
    m_entry.panel.priceEnabled = false;
    // The result is not needed here: when the list cannot be loaded the earlier rows remain, and
    // the tier name and the refresh below still run.
    display();
    m_entry.CurrSelectIndex = 0;
    TxtRat = FamiliesCategories::tierName(m_entry.db(), Connection::Ratting, TxtRat);
    UpdateData();
}

bool FamiliesEntry::display() {
    // Reset on each load, so that a failure from an earlier count is not reported for this one.
    photoCleanupFailed = false;
    photoCleanupError.clear();
    bool ok = false;
    const auto categories = FamiliesCategories::forTier(m_entry.db(), Connection::Ratting, &ok);
    if (!ok || categories.isEmpty() || !m_entry.rows()) return false;
    QList<ItemRecord> rows;
    for (const auto &c : categories) rows.append(row(c));
    m_entry.rows()->setRows(rows);
    // The target comes from the header and is joined onto the category rows, so the first row
    // supplies it.
    TxtTotal = categories.first().extraPointText;
    OrderClass &doc = m_entry.document();
    if (doc.Stock.isEmpty()) {
        // A fresh count: photos already under its number are not its own.
        if (!doc.edit)
            photoCleanupFailed =
                !FamiliesCategories::dropLeftoverPhotos(m_entry.db(), doc.Hdr.Code, &photoCleanupError);
        // Runs even after a failed photo cleanup. That failure does not change the return value,
        // so a caller has to look at photoCleanupFailed.
        FamiliesCategories::createLines(doc, categories);
    }
    return true;
}

void FamiliesEntry::tap(int row) {
    EntryPanel &p = m_entry.panel;
    const QString zero = QStringLiteral("0");
    // The inputs are zeroed before the row is checked, so a tap outside the list also leaves no
    // figures of the previous category in the panel.
    p.TxtQtyZ = p.TxtPrice = p.TxtBonus = p.TxtEqiv = p.TxtUnit2QTY2 = zero;
    m_entry.CurrSelectIndex = m_entry.CurIndex = row;
    p.txtName.clear();
    ItemRowModel *rows = m_entry.rows();
    if (!rows || row < 0 || row >= rows->size()) {
        emit m_entry.panelChanged();
        return;
    }
    m_entry.Code = rows->record(row).ItemCode;
    p.cmdBonusVisible = false;
    displayItem(m_entry.Code);
}

bool FamiliesEntry::displayItem(double code) {
    EntryPanel &p = m_entry.panel;
    p.unit2Enabled = false;
    bool ok = false;
    const auto found = FamiliesCategories::forTier(m_entry.db(), Connection::Ratting, code, &ok);
    if (!ok) {
        emit m_entry.panelChanged();
        return false;
    }
    // Cleared only once the query has succeeded; a failed read leaves the item fields as they
    // were.
    p.clearItem();
    const QString zero = QStringLiteral("0");
    for (const auto &c : found) {  // with several rows the last one decides
        p.txtName = c.name;
        p.TxtSerial = zero;
        p.TxtEqiv = QStringLiteral("1");
        p.unit2Enabled = true;
        p.TxtExternalCode = Stored::number(c.code).toString();
        p.TxtPrice = NumberText(c.targetQty);
        m_entry.Code = c.code;
    }
    if (found.isEmpty())
        emit m_entry.panelChanged();
    else
        m_entry.FillItemInfo(m_entry.Code);
    UpdateData();
    return true;
}

void FamiliesEntry::AddItem(ItemEntry &entry, double code) {
    entry.OpenBonus = false;
    // Before a row is tapped there is no category to write to, so the call ends without touching a
    // line.
    if (std::isnan(code) || code == 0) return;
    const EntryPanel &p = entry.panel;
    auto keep = [](const QString &text) { return KeepDecimals(PanelNumber(text), 2); };
    const double qty = keep(p.TxtQtyZ), bonus = keep(p.TxtBonus), pictures = keep(p.TxtUnit2QTY2);
    // Target faces are a count, not a percent: they are not bound to 100.
    auto fill = [&](StockTrans &t) {
        // Total is worked out from the fields assigned just above it, so it has to stay after
        // them. The same function fills existing lines and a new one, which keeps both consistent.
        t.QTY = qty;
        t.Price = keep(p.TxtPrice);
        t.Discount = keep(p.txtDiscount);
        t.Equivalance = keep(p.TxtEqiv);
        t.QTY1 = pictures;
        t.Bonos = bonus;
        t.Total = KeepDecimals(LineNetAmount(t.QTY, t.Price, t.QTY1, t.Equivalance, t.Discount), 2);
        t.Remarks = p.TxtItemRemarks;
    };
    const bool changed = entry.writeLines(code, fill);
    // A line of zeros is still the category's line: it stays, with its remark (an empty shelf
    // is where a remark matters), and none is made for a category that has none.
    const bool zeros = qty == 0 && bonus == 0 && pictures == 0;
    // Appends a line only if writeLines reported no change, something was counted and the panel
    // shows a category. With no line yet, a quantity of 3 creates one, while a remark alone with
    // all three counts at 0 does not.
    if (!changed && !zeros && !p.txtName.isEmpty()) {
        StockTrans t;
        t.ItemCode = code;
        t.ItemName = p.txtName;
        fill(t);
        t.Serial = int(PanelNumber(p.TxtSerial));
        t.ExternalCode = p.TxtExternalCode;
        entry.document().Stock.append(t);
    }
    emit entry.panelChanged();
    // Every row of the category at once, also the second row of a category listed twice and
    // a row brought back to zeros.
    if (ItemRowModel *rows = entry.rows())
        for (int r = 0; r < rows->size(); ++r)
            if (rows->record(r).ItemCode == code) entry.showLine(r);
}

void FamiliesEntry::UpdateData() {
    const int n = m_entry.rows() ? m_entry.rows()->size() : 0;
    // Without rows the range is 0 to -1, which is empty.
    m_entry.UpdateData(0, n - 1);
}

void FamiliesEntry::extraPointsEdited(const QString &typed, const QString &target) {
    // Both numbers go to static fields of Connection, so they do not depend on this object staying
    // alive.
    Connection::ExtraPointCount = IntegerValue(typed);
    Connection::ExtraPoint = IntegerValue(target);
}
