#pragma once
// The cart's line editor without pixels: the panel's texts are the editing buffer of one
// line (found by its item code), the plus and minus keys change one field and apply the
// whole panel to the line, the position walks the list. Everything goes at once into the
// document's lines; nothing is written to the database.
//
// Values stay in range, as in item entry: a minus stops at 0 (0.5 gives 0) and the discount
// is held within 0-100.

#include "core/records/StockList.h"

#include <QString>

struct CartPanel {
    QString TxtName;
    QString TxtCode;  // the item code every change uses; empty when no line is shown
    QString TxtQTY = QStringLiteral("0");
    QString TxtPrice = QStringLiteral("0");
    QString TxtBonos = QStringLiteral("0");
    QString TxtUnit2 = QStringLiteral("0");
    QString TxtEqiv = QStringLiteral("0");
    QString TxtDiscount = QStringLiteral("0");
    QString TxtTotal = QStringLiteral("0");  // line amount, recomputed when a line is shown
    bool removeEnabled = false;              // CmdRemove
    bool unit2Enabled = false;               // TxtUnit2, CmdBPlus0, CmdBMin0
};

enum class CartField { Quantity, Price, Bonus, Unit2, Discount };

struct CartSettings {
    bool pricesAllowed = false;  // ModifyPrice not 0
    bool sortBySerial = true;    // OrderSerial 1, or no Settings row
    // ShowCartPanel: 1 shows the panel, another value hides it, no row leaves it as laid out.
    enum class Panel { AsLaidOut, Shown, Hidden } panel = Panel::AsLaidOut;

    static CartSettings read();  // on the shared connection; each read guarded
};

class CartEditor {
public:
    explicit CartEditor(StockList &lines);

    // Activation: sorts when asked, resets the panel and the position, shows row 0.
    void activate(const CartSettings &settings);

    const CartPanel &panel() const { return m_panel; }
    CartPanel &panel() { return m_panel; }
    int position() const { return m_position; }
    bool pricesAllowed() const { return m_pricesAllowed; }
    QString documentTotalText() const;  // TxtTotal0

    // A tapped row: shows its line; the position stays.
    void showRow(int row);
    // Shows the first line of the item (LstChange).
    void showItem(double itemCode);
    void next();
    void previous();

    // Applies the panel's texts to the shown item's line (Change).
    void apply();
    // Removes the shown item's first line; the panel keeps its values.
    void remove();
    void plus(CartField field);
    void minus(CartField field);

    // Writes a keypad result into a field (the keypad itself writes through texts).
    QString &text(CartField field);
    bool isEditable(CartField field) const;

private:
    void refreshTotals();
    int rowOfShownItem() const;

    StockList &m_lines;
    CartPanel m_panel;
    int m_position = 0;
    bool m_pricesAllowed = false;
    double m_total = 0;
};
