/*
 * Runs item entry inside the three promotion pop-ups: the list is filled, a tap loads an item into
 * the panel, and steps or keypad values are written to the document through the wrapped ItemEntry.
 * Bonus changes are handled here, because they must stay within a cap that depends on the variant.
 * The category and composite pop-ups measure against Connection::GMaxB, the offer against its
 * categories' own caps. After a write the bonus total is recounted from the document lines, so the
 * running total holds only between recounts.
 */
#include "promotions/PopupEntry.h"

#include "core/Connection.h"
#include "core/Order.h"
#include "core/Text.h"
#include "entry/Calculator.h"
#include "platform/MobileServices.h"
#include "promotions/LinePaths.h"

#include <cmath>

namespace {
// Lines written in a pop-up are judged by the rules at the next store on the entry screen.
EntryRules &noRules() {
    static EntryRules rules;
    return rules;
}
const QString kZero = QStringLiteral("0");
constexpr int kPresetDecimals = 2;
}  // namespace

PopupEntry::PopupEntry(Variant variant, OrderClass *document, QObject *parent)
    : QObject(parent), m_variant(variant),
      m_entry(EntryOptions{4, false, &noRules(), [](const ItemEntry &, double) { return true; }}, document) {
    m_entry.setRows(&m_rows);
    m_entry.AllowPrices = false;
    m_entry.AllowBonos = true;
    m_entry.AllowDiscount = true;
    m_entry.panel.priceEnabled = false;
    // Changes made inside the wrapped entry are passed on, so a listener needs to connect to this
    // object alone.
    connect(&m_entry, &ItemEntry::panelChanged, this, &PopupEntry::panelChanged);
}

void PopupEntry::FillCategoies() {
    // Offers use GBons as the multiplier of their caps in offerAllows, not as a starting total.
    if (m_variant != Variant::Offer) GBon = Connection::GBons;
    Clicks = Connection::GClicks;
    // The shared steps: the active filter, the locked price, the out-of-stock setting, no item.
    PopupItems::Filter filter;
    filter.edit = m_entry.document().edit;
    hideOutOfStock = PopupItems::hideOutOfStock(m_entry.db());
    filter.hideOutOfStock = hideOutOfStock;
    m_entry.panel.priceEnabled = false;
    // No item is current until a tile is tapped, and step() refuses the bonus while the code is 0.
    m_entry.Code = 0;
    m_entry.CurIndex = m_entry.CurrSelectIndex = -1;
    QList<ItemRecord> list;
    switch (m_variant) {
    case Variant::Composite:
        // The flags are kept for displayItem, which enables the panel's fields by them; a
        // composite that is not found lists nothing.
        m_flags = PopupItems::compositFlags(m_entry.db(), Connection::GCateg);
        if (m_flags.found) list = PopupItems::components(m_entry.db(), Connection::GCateg);
        break;
    case Variant::Offer:
        if (std::isfinite(Connection::OfferCode))
            list = PopupItems::offerItems(m_entry.db(), Connection::OfferCode, m_entry.document().Hdr.CustomerPL, filter);
        break;
    case Variant::CategoryBonus:
        list = PopupItems::categoryItems(m_entry.db(), Connection::GCateg, filter);
        LblInfo = NumberText(GBon) + QLatin1Char('/') + NumberText(Connection::GMaxB);
        // The bonus group stays locked until a tap on a tile opens it.
        grpBonEnabled = false;
        m_entry.panel.bonusGroupEnabled = false;
        break;
    }
    if (!list.isEmpty()) m_rows.setRows(list);
    emit panelChanged();
    UpdateData();  // the list redraws once filled
}

void PopupEntry::tap(int row) {
    EntryPanel &p = m_entry.panel;
    const bool onTile = row >= 0 && row < m_rows.size();
    if (m_variant != Variant::Offer) {
        p.TxtQtyZ = p.TxtPrice = p.TxtBonus = p.TxtEqiv = p.TxtUnit2QTY2 = kZero;
        p.txtName.clear();
    }
    // A tap beside the tiles ends here; except in the offer pop-up, the panel's figures have been
    // reset by then.
    if (!onTile) {
        emit panelChanged();
        return;
    }
    const ItemRecord &rec = m_rows.record(row);
    m_entry.CurIndex = row;
    if (m_variant == Variant::CategoryBonus) m_entry.CurrSelectIndex = row;
    m_entry.Code = rec.ItemCode;
    m_entry.P = rec.Parent;
    displayItem(rec.ItemCode);
    if (m_variant == Variant::CategoryBonus) {
        grpBonEnabled = p.bonusGroupEnabled = true;
        emit panelChanged();
    }
    // A tapped component is written to the document at once with the values just shown; the other
    // variants wait for a step or a keypad value.
    if (m_variant == Variant::Composite) AddItem();
}

// Resets the panel first, so an item the database does not return leaves zeros and not the
// previous item's figures. An item that is found then fills it, and a line already in the document
// has its say last through FillItemInfo.
void PopupEntry::displayItem(double code) {
    EntryPanel &p = m_entry.panel;
    p.unit2Enabled = false;
    p.txtName.clear();
    p.TxtItemRemarks.clear();
    p.TxtExternalCode.clear();
    p.TxtPrice = p.TxtQtyZ = p.TxtBonus = p.txtDiscount = p.TxtEqiv = p.TxtUnit2QTY2 = kZero;
    p.qtyEnabled = p.bonusEnabled = p.eqivEnabled = true;
    const OrderClass &doc = m_entry.document();
    if (m_variant == Variant::Composite) {
        if (const auto c = PopupItems::component(m_entry.db(), Connection::GCateg, code)) {
            p.txtName = c->ItemName;
            p.TxtSerial = QString::number(c->Serial);
            p.TxtEqiv = NumberText(c->Box);
            p.TxtExternalCode = c->ExternalCode;
            // A bundle's preset values come cut to two decimals; an existing line keeps its own.
            p.TxtQtyZ = NumberText(KeepDecimals(c->Qty, kPresetDecimals));
            p.txtDiscount = NumberText(KeepDecimals(c->Discount, kPresetDecimals));
            p.TxtBonus = NumberText(KeepDecimals(c->Bonos, kPresetDecimals));
            p.TxtPrice = NumberText(KeepDecimals(c->Price, kPresetDecimals));
            m_entry.Code = c->ItemCode;
            // The second unit needs both a box size above 0 and the composite's leave to edit
            // quantities.
            p.unit2Enabled = c->Box > 0 && m_flags.EditQTY;
            p.qtyEnabled = m_flags.EditQTY;
            p.priceGroupEnabled = m_flags.EditPrice;
            p.discountGroupEnabled = m_flags.EditDiscount;
            p.bonusGroupEnabled = m_flags.EditBonus;
            // An existing line of the item stands over the preset values.
            if (doc.Stock.indexOfItem(code) >= 0)
                m_entry.FillItemInfo(code);
            else
                p.TxtItemRemarks.clear();
        }
    } else if (const auto it = PopupItems::itemWithLastPrice(m_entry.db(), code, doc.Hdr.Customer, doc.Hdr.Type)) {
        p.txtName = it->ItemName;
        p.TxtSerial = QString::number(it->Serial);
        p.TxtExternalCode = it->ExternalCode;
        p.TxtEqiv = NumberText(it->Box);
        p.unit2Enabled = it->Box > 0;
        // The last price takes precedence, and 0 counts as none: a last price of 0 with a list
        // price of 12.5 shows 12.5.
        p.TxtPrice = NumberText(it->LastPrice != 0 ? it->LastPrice : it->Price);
        // Out-of-stock items can still be looked at, but their quantity and bonus fields are
        // locked.
        if (it->OutofStock == 1) {
            p.qtyEnabled = p.bonusEnabled = false;
            if (m_variant == Variant::Offer) p.eqivEnabled = false;
        }
        m_entry.FillItemInfo(code);
    }
    emit panelChanged();
    UpdateData();
}

// Writes the panel to the document for the current item. The label is made from GBon as the caller
// left it, before UpdateData replaces that total with a recount.
void PopupEntry::AddItem() {
    m_entry.AddItem(m_entry.Code);
    if (m_variant == Variant::CategoryBonus)
        LblInfo = NumberText(GBon) + QLatin1Char('/') + NumberText(Connection::GMaxB);
    UpdateData();
    emit panelChanged();
}

void PopupEntry::refuse() {
    // The dialog does not hold up the closing.
    MobileServices::current().alert(QStringLiteral("ملاخظة"),
                                    QStringLiteral("لا يمكن إضافة العدد المطلوب لانه أكبر من الكمية المسموحة للعرض"));
    emit closeRequested();
}

// Bonus steps are checked against the variant's cap before the panel is written; steps of the
// other fields go straight to the wrapped entry.
void PopupEntry::step(Field f, int delta) {
    EntryPanel &p = m_entry.panel;
    if (f != Field::Bonus) {
        m_entry.step(f, delta);  // applies the panel through the core's line writer
        UpdateData();
        return;
    }
    const bool category = m_variant == Variant::CategoryBonus;
    // The bonus plus of the category pop-up follows GrpBon alone; the others their group.
    const bool enabled = category ? (delta > 0 ? grpBonEnabled : grpBonEnabled && p.bonusEnabled)
                                  : m_entry.fieldEnabled(Field::Bonus);
    if (!enabled || m_entry.Code == 0) return;
    const double bonus = PanelNumber(p.TxtBonus);
    if (delta < 0) {
        // The bonus stops at 0 and the total falls by the real difference: from 0.5 it drops by
        // 0.5, not 1.
        const double lowered = std::max(0.0, CleanDecimal(bonus - 1));
        if (category) GBon = CleanDecimal(GBon - (bonus - lowered));
        p.TxtBonus = NumberText(lowered);
        AddItem();
        return;
    }
    switch (m_variant) {
    case Variant::Composite:
        // At the cap the bonus stays as it is, without a message, and the unchanged panel is
        // written again below.
        if (Connection::GMaxB > GBon) p.TxtBonus = NumberText(CleanDecimal(bonus + 1));
        break;
    case Variant::Offer:
        if (GetCountForCategory()) p.TxtBonus = NumberText(CleanDecimal(bonus + 1));
        // A failed read has already set the bonus to 0, which AddItem writes below; the flag is
        // cleared so that a later keypad entry does not take it for its own failure.
        m_offerReadFailed = false;
        break;
    case Variant::CategoryBonus:
        // The total is raised first and then compared, so reaching the cap is allowed: with a cap
        // of 5, going from 4 to 5 passes and from 5 to 6 is refused.
        GBon = CleanDecimal(GBon + 1);
        if (GBon > Connection::GMaxB) {
            refuse();  // the line keeps its bonus
            return;
        }
        p.TxtBonus = NumberText(CleanDecimal(bonus + 1));
        break;
    }
    AddItem();
}

bool PopupEntry::keypadOpens(Field f) {
    if (f == Field::Bonus && m_variant == Variant::CategoryBonus && !grpBonEnabled) return false;
    if (!m_entry.keypadOpens(f)) return false;
    // The text and its number are saved before typing starts, because keypadOk falls back on them
    // when the entry is unusable or over the cap.
    m_textAtOpening = m_entry.field(f);
    CurrValue = PanelNumber(m_textAtOpening);
    return true;
}

// Takes over what was typed for a field. A bonus must pass the variant's cap, or the value from
// before the keypad opened returns; other fields are taken as typed. The panel is then written to
// the document.
void PopupEntry::keypadOk(Field f, const QString &typed) {
    const std::optional<QString> keyed = Calculator::taken(typed, m_textAtOpening, Calculator::KeyDecimals);
    if (!keyed) {
        // No keypad value ("-10"): refused as cancel refuses it, so no cap is bent by it.
        m_entry.setField(f, m_textAtOpening);
        CurrValue = 0;
        return;
    }
    const double value = Calculator::value(*keyed);
    bool refused = false;
    if (f == Field::Bonus) {
        bool accepted = false;
        switch (m_variant) {
        case Variant::Composite:
        case Variant::CategoryBonus:
            // The typed bonus replaces the item's own, so only the other listed items count beside
            // it. With a cap of 10 and 6 on the others, 4 is accepted and 5 is not.
            accepted = CleanDecimal(listedBonusExcept(m_entry.Code) + value) <= Connection::GMaxB;
            break;
        case Variant::Offer:
            accepted = offerAllows(value, true);
            break;
        }
        // Handled before the field is set, since the fallback to CurrValue would overwrite the 0
        // left by the failed read.
        if (m_offerReadFailed) {
            m_offerReadFailed = false;
            AddItem();  // the failed check left the bonus at 0
            CurrValue = 0;
            return;
        }
        if (accepted && m_variant == Variant::CategoryBonus)
            GBon = CleanDecimal(listedBonusExcept(m_entry.Code) + value);
        m_entry.setField(f, NumberText(accepted ? value : CurrValue));
        // Only the category pop-up closes with a message; the composite and the offer just return
        // to the old bonus.
        refused = !accepted && m_variant == Variant::CategoryBonus;
    } else {
        m_entry.setField(f, NumberText(value));
    }
    AddItem();
    CurrValue = 0;
    // Comes after AddItem, so the line is written with its restored bonus before closing is
    // requested.
    if (refused) refuse();
}

void PopupEntry::setRemark(const QString &text) {
    m_entry.setRemark(text);
    UpdateData();
}

// Adds up the bonus of the document lines whose item is in this pop-up's list, leaving out the
// given item. Lines of items not listed do not count.
double PopupEntry::listedBonusExcept(double code) const {
    double sum = 0;
    for (const StockTrans &t : m_entry.document().Stock) {
        if (t.ItemCode == code) continue;
        for (int r = 0; r < m_rows.size(); ++r)
            if (m_rows.record(r).ItemCode == t.ItemCode) {
                sum = AddAmounts(sum, t.Bonos);
                // A line counts once, even if its item appears in several rows.
                break;
            }
    }
    return sum;
}

// Refreshes all rows, then recounts GBon from the document lines of the listed items. The document
// thus has the last word over totals adjusted by a step, a keypad entry or the filling of the
// list.
void PopupEntry::UpdateData() {
    m_entry.UpdateData(0, m_rows.size() - 1);
    double given = 0;
    for (const StockTrans &t : m_entry.document().Stock)
        for (int r = 0; r < m_rows.size(); ++r)
            if (m_rows.record(r).ItemCode == t.ItemCode) {
                given = AddAmounts(given, t.Bonos);
                break;
            }
    GBon = given;
}

// Checks the current item's bonus against the offer categories on its path; one category with room
// is enough, and no matching category means no. For a step, the bonus already given must be below
// the cap; for a typed value, the new total may reach it.
bool PopupEntry::offerAllows(double typed, bool typedWhole) {
    bool ok = true;
    const auto rows = PopupItems::offerRowsOnPath(m_entry.db(), Connection::OfferCode, m_entry.P, &ok);
    if (!ok) {
        m_entry.panel.TxtBonus = kZero;
        // Lets the callers tell a failed read from a plain refusal, as both return false.
        m_offerReadFailed = true;
        return false;
    }
    const StockList &lines = m_entry.document().Stock;
    const int own = lines.indexOfItem(m_entry.Code);
    // A path that meets several offer categories may take more while any of them is below
    // its cap.
    for (const auto &row : rows) {
        // With a row quantity of 2 and GBons of 3 the cap is 6. If 5 are given, 2 of them on this
        // item, a typed 3 makes 5 - 2 + 3 = 6 and passes, while a typed 4 makes 7 and does not.
        const double cap = CleanDecimal(row.qty * Connection::GBons);
        double given = LinePaths::givenBonusUnder(lines, row.category);
        if (typedWhole) {
            // A typed bonus stands in for the item's own: the others plus it within the cap.
            if (own >= 0 && LinePaths::contains(LinePaths::of(lines.at(own)), row.category))
                given = CleanDecimal(given - lines.at(own).Bonos);
            if (CleanDecimal(given + typed) <= cap) return true;
        } else if (given < cap) {
            return true;
        }
    }
    return false;
}

// The first argument is not used when checking a step.
bool PopupEntry::GetCountForCategory() { return offerAllows(0, false); }
