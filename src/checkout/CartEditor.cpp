/*
 * Edits the lines of the cart through a panel of texts. showItem copies a line into the panel;
 * plus and minus change one text and call apply, which reads the texts back as numbers and writes
 * the line. The code in TxtCode ties the panel to its line, so edits find their row by item and
 * not by m_position, which serves next and previous. activate must come first, as it brings in the
 * price right and the line order.
 */
#include "checkout/CartEditor.h"

#include "checkout/CheckoutFigures.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "entry/Calculator.h"

#include <algorithm>

CartSettings CartSettings::read() {
    CartSettings s;
    const auto rights = ConfigTables::readSalesManGeneralSettings();
    // Only a stored 0 locks prices; an empty value allows them.
    s.pricesAllowed = rights.hasRow() && rights.ModifyPrice != std::optional<qint64>(0);
    const auto settings = ConfigTables::readSettings();
    if (settings.hasRow()) {
        s.sortBySerial = settings.OrderSerial == std::optional<qint64>(1);
        // Any stored value other than 1, and an empty one, hides the panel; without a settings row
        // the default of CartSettings stays.
        s.panel = settings.ShowCartPanel == std::optional<qint64>(1) ? Panel::Shown : Panel::Hidden;
    }
    return s;
}

CartEditor::CartEditor(StockList &lines) : m_lines(lines) {}

void CartEditor::activate(const CartSettings &settings) {
    m_pricesAllowed = settings.pricesAllowed;
    // Sorted before showRow(0), so the first row shown is the first in the new order.
    if (settings.sortBySerial) m_lines.sortBySerial();
    m_panel = CartPanel();
    m_position = 0;
    if (!m_lines.isEmpty()) showRow(0);
    refreshTotals();
}

QString CartEditor::documentTotalText() const { return NumberText(KeepDecimals(m_total, 4)); }

void CartEditor::showRow(int row) {
    if (row < 0 || row >= m_lines.size()) return;
    showItem(m_lines.at(row).ItemCode);
}

void CartEditor::showItem(double itemCode) {
    // Reset before the search, so a code without a line does not leave the previous item on the
    // panel.
    m_panel = CartPanel();
    const int row = m_lines.indexOfItem(itemCode);
    if (row < 0) return;
    const StockTrans &line = m_lines.at(row);
    m_panel.TxtName = line.ItemName;
    m_panel.TxtCode = NumberText(itemCode);
    m_panel.TxtQTY = NumberText(line.QTY);
    m_panel.TxtPrice = NumberText(line.Price);
    m_panel.TxtBonos = NumberText(line.Bonos);
    m_panel.TxtDiscount = NumberText(line.Discount);
    m_panel.TxtUnit2 = NumberText(line.QTY1);
    m_panel.TxtEqiv = NumberText(line.Equivalance);
    m_panel.unit2Enabled = line.Equivalance != 0;
    m_panel.TxtTotal = NumberText(KeepDecimals(LineNetAmount(line), 4));
    m_panel.removeEnabled = true;
}

void CartEditor::next() {
    // With three lines the last position is 2, where this stops. An empty list stops here too, as
    // 0 is above -1.
    if (m_position >= m_lines.size() - 1) return;
    ++m_position;
    showRow(m_position);
}

void CartEditor::previous() {
    if (m_position <= 0) return;
    --m_position;
    showRow(m_position);  // a position beyond a shrunk list shows nothing new
}

int CartEditor::rowOfShownItem() const {
    // No code means no item is shown; this returns before the empty text is read as a number and
    // looked up.
    if (m_panel.TxtCode.isEmpty()) return -1;
    return m_lines.indexOfItem(Calculator::value(m_panel.TxtCode));
}

void CartEditor::apply() {
    const int row = rowOfShownItem();
    if (row >= 0) {
        const double qty = Calculator::value(m_panel.TxtQTY);
        const double bonus = Calculator::value(m_panel.TxtBonos);
        const double unit2 = Calculator::value(m_panel.TxtUnit2);
        // All three must be 0 for the line to go: a quantity of 0 with a bonus of 2 keeps it.
        if (qty == 0 && bonus == 0 && unit2 == 0) {
            m_lines.removeAt(row);
        } else {
            StockTrans line = m_lines.at(row);
            const double discount = ClampDiscount(Calculator::value(m_panel.TxtDiscount));
            // The clamped discount goes back to the panel, so the text shown and the stored value
            // agree.
            m_panel.TxtDiscount = NumberText(discount);
            line.QTY = qty;
            line.Price = KeepDecimals(Calculator::value(m_panel.TxtPrice), 4);
            line.QTY1 = KeepDecimals(unit2, 4);
            line.Equivalance = Calculator::value(m_panel.TxtEqiv);
            line.Discount = discount;
            // LineNetAmount reads the line itself, so the new quantity, price and discount must be
            // on it before this call.
            line.Total = KeepDecimals(LineNetAmount(line), 4);
            line.Bonos = bonus;
            // line is a copy; nothing reaches the list until it is replaced.
            m_lines.replace(row, line);
        }
    }
    refreshTotals();
}

void CartEditor::remove() {
    const int row = rowOfShownItem();
    if (row >= 0) m_lines.removeAt(row);
    refreshTotals();
}

// Returns a reference, so plus and minus change the panel's own text, which apply then reads.
// Discount leaves the switch and is answered by the last return.
QString &CartEditor::text(CartField field) {
    switch (field) {
    case CartField::Quantity: return m_panel.TxtQTY;
    case CartField::Price: return m_panel.TxtPrice;
    case CartField::Bonus: return m_panel.TxtBonos;
    case CartField::Unit2: return m_panel.TxtUnit2;
    case CartField::Discount: break;
    }
    return m_panel.TxtDiscount;
}

bool CartEditor::isEditable(CartField field) const {
    if (field == CartField::Price) return m_pricesAllowed;
    if (field == CartField::Unit2) return m_panel.unit2Enabled;
    return true;
}

void CartEditor::plus(CartField field) {
    if (!isEditable(field)) return;
    QString &t = text(field);
    // "2.5" becomes "3.5". If the panel shows no item, apply finds no row and the text alone
    // changes.
    t = NumberText(CleanDecimal(Calculator::value(t) + 1));
    apply();
}

void CartEditor::minus(CartField field) {
    if (!isEditable(field)) return;
    QString &t = text(field);
    const double value = Calculator::value(t);
    // Taking 1 from a quantity of 1 leaves 0, and a bonus can still keep the line; one more minus
    // at 0 removes the line whatever its bonus or second unit.
    if (value == 0 && field == CartField::Quantity) {
        t = QStringLiteral("0");
        remove();
        return;
    }
    // Stops at 0, so 0.5 becomes 0 and not -0.5.
    t = NumberText(std::max(0.0, CleanDecimal(value - 1)));
    apply();
}

void CartEditor::refreshTotals() { m_total = CheckoutFigures::refreshLineTotals(m_lines); }
