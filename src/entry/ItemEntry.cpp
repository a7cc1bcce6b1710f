/*
 * Turns taps, plus and minus steps and typed texts into changes of one document line. A tap loads
 * the item into the panel; a step or a remark edits a panel text and calls AddItem, which runs the
 * promotion rules, reads the panel back as numbers, writes the line, recomputes the total and
 * refreshes the rows showing the item. The document's lines are the source for the rows, which are
 * filled from them after a store. Code, P and CurIndex are shared state set by the tap, so the tap
 * has to come before the calls that rely on them.
 */
#include "entry/ItemEntry.h"

#include "core/Connection.h"
#include "core/DocumentKinds.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"
#include "entry/ItemLists.h"
#include "entry/ItemRowModel.h"

namespace {
const QString kB = QStringLiteral("B");
bool isSuggested(const OrderClass &doc) { return doc.Hdr.Type == kB; }
}  // namespace

// Without a document given, the core edits the shared Order::Ord. The pointer is kept but not
// owned, so the document must outlive this object.
ItemEntry::ItemEntry(EntryOptions options, OrderClass *document, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_doc(document ? document : &Order::Ord) {}

EntryRules &ItemEntry::rules() const {
    return m_options.rules ? *m_options.rules : EntryRules::installed();
}

// Asked for at each use, so a shared connection opened after this object was built is still picked
// up.
QSqlDatabase ItemEntry::db() const { return m_db.isValid() ? m_db : Connection::sqlConnection; }

double ItemEntry::keep(double v) const { return KeepDecimals(v, m_options.decimals); }

// The context refers to the panel, P, OpenBonus, the lines and the header themselves, not to
// copies, so what a pass writes is there for AddItem as soon as the pass returns.
EntryRuleContext ItemEntry::ruleContext() {
    return EntryRuleContext{
        panel, P, OpenBonus, m_doc->Stock, m_doc->Hdr, TxtSearch, [this] { Total(); },
        [this] {
            Connection::GBons = 0;
            Connection::GMaxB = 0;
            emit popupClosed();
        }};
}

// The order of steps matters. The first pass may rewrite the panel, so the figures are read only
// after it; the second pass may change the stored line, so the total and the rows come last.
void ItemEntry::AddItem(double code) {
    // A screen's own writer replaces everything below: passes, total and row refresh included, so
    // it has to do itself whichever of these it needs.
    if (m_options.lineWriter) {
        m_options.lineWriter(*this, code);
        return;
    }
    OpenBonus = false;
    const bool suggested = isSuggested(*m_doc);
    auto ctx = ruleContext();
    if (!suggested) rules().firstPass(ctx, code, PanelNumber(panel.TxtQtyZ));
    emit panelChanged();
    // Code 0 stands for no item. The first pass has run and the panel has been announced, but no
    // line is touched.
    if (code == 0) return;

    StockList &lines = m_doc->Stock;
    const double qty = PanelNumber(panel.TxtQtyZ);
    const double bonus = PanelNumber(panel.TxtBonus);
    const double unit2 = PanelNumber(panel.TxtUnit2QTY2);
    // All three quantities at 0 mean that the line goes; a price or a discount alone does not keep
    // it. Without a line there is nothing to remove.
    if (qty == 0 && bonus == 0 && unit2 == 0) {
        const int at = lines.indexOfItem(code);
        if (at < 0) return;
        if (m_options.keepLineAtZero) {
            FillItemInfo(code);
            return;
        }
        // The line is emptied in place first and removed only after the refresh, because
        // refreshRow finds a row's figures through its line. Removed at once, the line would leave
        // its old quantity standing in the row.
        StockTrans emptied = lines.at(at);
        emptied.QTY = emptied.Bonos = emptied.QTY1 = emptied.Discount = 0;
        emptied.Total = 0;
        lines.replace(at, emptied);
        Total();
        refreshStored(code);
        // Looked up afresh, since replace may have moved the line and the earlier index could then
        // belong to another item.
        const int still = lines.indexOfItem(code);
        if (still >= 0) lines.removeAt(still);
        return;
    }

    // The one bound of a discount: what the line holds, the panel shows too.
    const double discount = keep(ClampDiscount(PanelNumber(panel.txtDiscount)));
    if (PanelNumber(panel.txtDiscount) != discount) panel.txtDiscount = NumberText(discount);
    // One lambda fills changed and new lines alike. The total is computed from the figures already
    // rounded into t, not from the raw panel, so it agrees with the line as stored.
    auto fill = [&](StockTrans &t) {
        t.QTY = keep(qty);
        t.Price = keep(PanelNumber(panel.TxtPrice));
        t.Discount = discount;
        t.Equivalance = keep(PanelNumber(panel.TxtEqiv));
        t.QTY1 = keep(unit2);
        t.Total = keep(LineNetAmount(t.QTY, t.Price, t.QTY1, t.Equivalance, t.Discount));
        t.Bonos = keep(bonus);
        t.Remarks = panel.TxtItemRemarks;
    };
    const bool changed = writeLines(code, fill);
    // A line is added only when none had the code and a name is loaded. An empty name marks that
    // no item was read, and such a code gets no line.
    if (!changed && !panel.txtName.isEmpty()) {
        StockTrans t;
        t.ItemCode = code;
        t.ItemName = panel.txtName;
        fill(t);
        t.Serial = int(PanelNumber(panel.TxtSerial));
        t.ExternalCode = panel.TxtExternalCode;
        // P belongs to the last tapped item, so a new line gets the right category path only when
        // code is that item.
        t.Parent1 = P[0], t.Parent2 = P[1], t.Parent3 = P[2];
        t.Parent4 = P[3], t.Parent5 = P[4], t.Parent6 = P[5];
        lines.append(t);
    }
    // qty is the quantity as the first pass left it, which can differ from what was typed.
    if (!suggested && m_options.secondPass) rules().secondPass(ctx, code, qty);
    emit panelChanged();
    Total();
    refreshStored(code);
}

bool ItemEntry::writeLines(double code, const std::function<void(StockTrans &)> &fill) {
    StockList &lines = m_doc->Stock;
    bool changed = false;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).ItemCode != code) continue;
        StockTrans t = lines.at(i);
        fill(t);
        // replace returns the line's new place. A line moved from 5 to 2 sets i to 2 and the loop
        // goes on at 3, over lines it may have filled before; fill must therefore give the same
        // result when it runs twice on a line.
        const int now = lines.replace(i, t);
        if (now < i) i = now;  // a sorted list may move the line; look on from there
        changed = true;
    }
    return changed;
}

// Leaves blanks where clearItem writes "0"; PanelNumber reads both as 0. Serial, external code and
// the enabled flags stay as they were.
void ItemEntry::EmptySelection() {
    Code = 0;
    panel.txtName.clear();
    panel.TxtPrice.clear();
    panel.TxtQtyZ.clear();
    panel.TxtBonus.clear();
    panel.txtDiscount.clear();
    panel.TxtUnit2QTY2.clear();
    panel.TxtEqiv.clear();
    panel.TxtItemRemarks = QStringLiteral("");
    emit panelChanged();
}

// Each line's amount is worked out anew instead of taken from its stored Total, so a quantity or
// discount that a rule has just changed is counted.
void ItemEntry::Total() {
    double sum = 0;
    for (const StockTrans &t : m_doc->Stock) sum = AddAmounts(sum, LineNetAmount(t));
    TxtTotal = NumberText(keep(sum));
    emit totalChanged(TxtTotal);
}

// Compares the balance with quantity plus bonus; second units are not counted. With a balance of
// 10, quantity 8 and bonus 2 pass, while bonus 3 makes 11 and fails. Types O and X, and a balance
// of exactly 0, pass unchecked.
bool ItemEntry::CheQTY(double balance) const {
    const QString &type = m_doc->Hdr.Type;
    if (type == QLatin1String("O") || type == QLatin1String("X")) return true;
    if (balance == 0) return true;
    return !(balance < PanelNumber(panel.TxtQtyZ) + PanelNumber(panel.TxtBonus));
}

void ItemEntry::ColorMe1(int row) { refreshRow(row, true); }

// Example: the item now stands in rows 4 and 9 while CurIndex is 2 and holds another item. Row 2
// is only shown, row 4 is checked, and row 9 only shows what the check left in the line.
void ItemEntry::refreshStored(double code) {
    if (!m_rows) return;
    bool checked = CurIndex >= 0 && CurIndex < m_rows->size() && m_rows->record(CurIndex).ItemCode == code;
    // A sort or search may have put another item at the tapped row: that row is shown again,
    // but its line is never checked against the balance of the item just stored.
    if (checked)
        ColorMe1(CurIndex);
    else
        refreshRow(CurIndex, false);
    // The balance check is the item's once: a second row of it only shows the line.
    for (int r : m_rows->readRowsOf(code)) {
        if (r == CurIndex) continue;
        refreshRow(r, !checked);
        checked = true;
    }
}

// Brings one row in step with the first line of its item, in one of three ways: refused by the
// balance check, emptied, or plainly copied. A row out of range or without a line stays untouched.
void ItemEntry::refreshRow(int row, bool checkBalance) {
    if (!m_rows || row < 0 || row >= m_rows->size()) return;
    StockList &lines = m_doc->Stock;
    ItemRecord rec = m_rows->record(row);
    ShownValues shown = m_rows->shown(row);
    const int at = lines.indexOfItem(rec.ItemCode);
    if (at < 0) return;
    StockTrans line = lines.at(at);
    const bool pass = !checkBalance ||
        (m_options.balanceCheck ? m_options.balanceCheck(*this, rec.Balance) : CheQTY(rec.Balance));
    if (!pass) {
        emit stockAlert();
        // A refusal takes away quantity, bonus, discount and remark but not the second-unit
        // quantity, so QTY1 stays in the line and in the row and may still carry an amount.
        line.QTY = line.Bonos = line.Discount = 0;
        line.Remarks = QStringLiteral("");
        // The line is not left with the amount of what was refused.
        line.Total = keep(LineNetAmount(line));
        lines.replace(at, line);
        rec.Qty = rec.Bonos = 0;
        rec.Price3 = line.QTY1;
        shown.Bonos = shown.Qty = shown.Discount = 0;
        shown.Unit2 = line.QTY1;
        m_rows->update(row, rec, shown);
        // AddItem has summed up before it refreshes the rows, so the total is needed again once
        // the refusal has changed the line.
        Total();
        return;
    }
    // This is the state AddItem leaves just before it removes a line. Without the balance check,
    // as from UpdateData, an empty line takes the plain copy below and keeps its remark.
    if (checkBalance && line.QTY == 0 && line.Bonos == 0 && line.QTY1 == 0) {
        line.QTY = line.Bonos = 0;
        line.Remarks = QStringLiteral("");
        lines.replace(at, line);
        rec.Qty = rec.Bonos = rec.Price3 = 0;
        shown.Bonos = shown.Qty = shown.Unit2 = shown.Discount = 0;
        m_rows->update(row, rec, shown);
        return;
    }
    // In the row record Price3 carries the second-unit quantity, not a price.
    rec.Price = line.Price;
    rec.Qty = line.QTY;
    rec.Bonos = line.Bonos;
    rec.Price3 = line.QTY1;
    shown = {line.QTY, line.Bonos, line.QTY1, line.Discount, line.Price};
    m_rows->update(row, rec, shown);
}

// The range is cut to the rows that exist, so a view may pass -1 or a row past the end. An empty
// list gives 0 to -1 and the loop does not run; the selection signal is sent even then.
void ItemEntry::UpdateData(int firstShown, int lastShown) {
    if (m_rows) {
        firstShown = qMax(0, firstShown);
        lastShown = qMin(lastShown, m_rows->size() - 1);
        // Every row in view with a line, also a second row of one code (a category listed
        // twice in a tier); a row without a line is left as it is.
        for (int r = firstShown; r <= lastShown; ++r) refreshRow(r, false);
    }
    emit selectionRestored(CurrSelectIndex);
}

// Without a line only the quantities, discount and remark are reset; price, box, serial and
// external code keep what the caller has put there.
void ItemEntry::FillItemInfo(double code) {
    const int at = m_doc->Stock.indexOfItem(code);
    if (at >= 0) {
        const StockTrans &t = m_doc->Stock.at(at);
        panel.TxtQtyZ = NumberText(t.QTY);
        panel.TxtPrice = NumberText(t.Price);
        panel.txtDiscount = NumberText(t.Discount);
        panel.TxtExternalCode = t.ExternalCode;
        panel.TxtBonus = NumberText(t.Bonos);
        panel.TxtItemRemarks = t.Remarks;
        panel.TxtSerial = QString::number(t.Serial);
        panel.TxtEqiv = NumberText(t.Equivalance);
        panel.TxtUnit2QTY2 = NumberText(t.QTY1);
    } else {
        panel.TxtQtyZ = panel.TxtBonus = panel.txtDiscount = panel.TxtUnit2QTY2 = QStringLiteral("0");
        panel.TxtItemRemarks = QStringLiteral("");
    }
    emit panelChanged();
    Total();
}

// The panel is cleared whether or not the read succeeds, so a failed one does not leave the former
// item's figures standing. Code changes only on success.
bool ItemEntry::displayItem(double code) {
    panel.unit2Enabled = false;
    QList<ItemRecord> rows;
    ItemLists::Filter filter;
    filter.olderRows = m_options.olderRows;
    const auto q = ItemLists::build(ItemLists::List::Single, filter, m_doc->Hdr.CustomerPL, code);
    const bool read = ItemLists::read(db(), q, &rows);
    panel.clearItem();
    if (!read || rows.isEmpty()) {
        emit panelChanged();
        return false;
    }
    const ItemRecord &it = rows.first();
    panel.txtName = it.ItemName;
    panel.TxtSerial = QString::number(it.Serial);
    panel.TxtEqiv = NumberText(it.Box);
    panel.TxtExternalCode = it.ExternalCode;
    // The second unit needs a box size: Box 12 opens it, Box 0 keeps it locked.
    panel.unit2Enabled = it.Box > 0;
    panel.TxtPrice = NumberText(it.Price);
    Code = it.ItemCode;
    // Out of stock: the quantity is locked; the bonus stays open (the tap opens it again).
    if (it.OutofStock == 1) panel.qtyEnabled = panel.eqivEnabled = false;
    // Comes after the item's own values so that an existing line's price, box and remark win over
    // them; without a line the list price stands.
    FillItemInfo(code);
    return true;
}

// Returns true even when the installed rules do nothing, so a composite is not loaded as a plain
// item by the tap. P must be set before, as the context hands it on.
bool ItemEntry::CheckComposit(double code) {
    QString error;
    const auto rows = Sql::select(db(), QStringLiteral("SELECT Code FROM CompositItemHeader WHERE Code = :T1"),
                                  {{QStringLiteral(":T1"), Stored::number(code)}}, &error);
    if (rows.isEmpty()) return false;
    Connection::GCateg = int(code);
    auto ctx = ruleContext();
    rules().openComposite(ctx, code);
    return true;
}

void ItemEntry::tapItem(int row) {
    if (!m_rows || row < 0 || row >= m_rows->size()) return;
    const ItemRecord rec = m_rows->record(row);
    const QString zero = QStringLiteral("0");
    // Reset before the composite test, because a composite skips displayItem and would otherwise
    // show the former item's quantities. The empty name also keeps AddItem from adding a line.
    panel.TxtQtyZ = panel.TxtPrice = panel.TxtBonus = panel.TxtEqiv = panel.TxtUnit2QTY2 = zero;
    panel.txtName.clear();
    CurIndex = CurrSelectIndex = row;
    Code = rec.ItemCode;
    P = rec.Parent;
    panel.cmdBonusVisible = false;
    if (!CheckComposit(rec.ItemCode)) {
        displayItem(rec.ItemCode);
        panel.bonusEnabled = true;
        Sql::Params params{{QStringLiteral(":C"), Stored::number(rec.ItemCode)}};
        for (int k = 0; k < 6; ++k) params[QStringLiteral(":P%1").arg(k + 1)] = Stored::number(P[std::size_t(k)]);
        // The bonus is locked when a tier exists for the item or for one of its six path
        // categories. The highest bonus of each table is enough to tell; no row or a 0 leaves the
        // bonus open.
        const QVariant category = Sql::scalar(
            db(),
            QStringLiteral("SELECT Bonose FROM BonsesCategories WHERE CAST(ItemCode AS REAL) IN "
                           "(:P1, :P2, :P3, :P4, :P5, :P6) GROUP BY Amount ORDER BY Bonose DESC LIMIT 1"),
            params);
        const QVariant item = Sql::scalar(
            db(),
            QStringLiteral("SELECT Bonose FROM Bonses WHERE CAST(ItemCode AS REAL) = CAST(:C AS REAL) "
                           "ORDER BY Bonose DESC LIMIT 1"),
            params);
        if ((category.isValid() && category.toDouble() != 0) || (item.isValid() && item.toDouble() != 0)) {
            panel.cmdBonusVisible = true;
            panel.bonusEnabled = false;
        }
    }
    if (isSuggested(*m_doc)) {
        // Without a target row the field is cleared rather than left on the item before.
        const QVariant safety = Sql::scalar(
            db(),
            QStringLiteral("SELECT SaftyStock FROM CustomerTarget WHERE ItemCode = :C "
                           "AND CAST(CustomerCode AS REAL) = CAST(:K AS REAL) ORDER BY rowid DESC LIMIT 1"),
            {{QStringLiteral(":C"), Stored::number(rec.ItemCode)},
             {QStringLiteral(":K"), Stored::number(m_doc->Hdr.Customer)}});
        panel.TxtMin = safety.isValid() ? safety.toString() : QString();
    }
    emit panelChanged();
}

QString ItemEntry::field(Field f) const {
    switch (f) {
    case Field::Qty: return panel.TxtQtyZ;
    case Field::Bonus: return panel.TxtBonus;
    case Field::Unit2: return panel.TxtUnit2QTY2;
    case Field::Discount: return panel.txtDiscount;
    case Field::Price: return panel.TxtPrice;
    }
    return {};
}

// Changes the panel only; the document's line stays as it was until AddItem runs.
void ItemEntry::setField(Field f, const QString &text) {
    switch (f) {
    case Field::Qty: panel.TxtQtyZ = text; break;
    case Field::Bonus: panel.TxtBonus = text; break;
    case Field::Unit2: panel.TxtUnit2QTY2 = text; break;
    case Field::Discount: panel.txtDiscount = text; break;
    case Field::Price: panel.TxtPrice = text; break;
    }
    emit panelChanged();
}

// Bonus, discount and price need both their group and their own control open; quantity and second
// unit have no group.
bool ItemEntry::fieldEnabled(Field f) const {
    switch (f) {
    case Field::Qty: return panel.qtyEnabled;
    case Field::Bonus: return panel.bonusGroupEnabled && panel.bonusEnabled;
    case Field::Unit2: return panel.unit2Enabled;
    case Field::Discount: return panel.discountGroupEnabled && panel.discountEnabled;
    case Field::Price: return panel.priceGroupEnabled && panel.priceEnabled;
    }
    return false;
}

namespace {
// The rights, apart from the locks that fieldEnabled reads. The second unit has no right of its
// own and needs a box size above 0 in the panel instead.
bool rightGiven(const ItemEntry &e, ItemEntry::Field f) {
    switch (f) {
    case ItemEntry::Field::Price: return e.AllowPrices;
    case ItemEntry::Field::Bonus: return e.AllowBonos;
    case ItemEntry::Field::Discount: return e.AllowDiscount;
    case ItemEntry::Field::Unit2: return PanelNumber(e.panel.TxtEqiv) > 0;
    case ItemEntry::Field::Qty: return true;
    }
    return false;
}
}  // namespace

// The lock is tested first, so a tap on a locked field does nothing and does not even empty the
// panel.
bool ItemEntry::keypadOpens(Field f) {
    if (!fieldEnabled(f)) return false;
    if (Code == 0 && m_options.keypadNeedsSelection && !m_options.fieldOnlyWithoutItem) {
        EmptySelection();
        return false;
    }
    return rightGiven(*this, f);
}

void ItemEntry::step(Field f, int delta) {
    if (!fieldEnabled(f)) return;
    if (Code == 0 && !m_options.fieldOnlyWithoutItem) {
        EmptySelection();
        return;
    }
    if (!rightGiven(*this, f)) return;
    // From 0.5 a minus gives -0.5, which becomes 0; a plus from 2.5 gives 3.5.
    double v = CleanDecimal(PanelNumber(field(f)) + delta);
    if (v <= 0) v = 0;
    if (f == Field::Discount) v = ClampDiscount(v);
    setField(f, NumberText(v));
    // With fieldOnlyWithoutItem this is reached at Code 0 too; AddItem then returns before it
    // writes a line, unless a line writer is set.
    AddItem(Code);
}

// AddItem stores the whole panel along with the remark. With all quantities at 0 no line is left
// to carry the text.
void ItemEntry::setRemark(const QString &text) {
    if (Code == 0 && !m_options.fieldOnlyWithoutItem) {
        EmptySelection();
        return;
    }
    panel.TxtItemRemarks = text;
    emit panelChanged();
    AddItem(Code);
}
