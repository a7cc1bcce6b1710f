#pragma once
// The cart: the current document's lines, one of them in the panel where quantity, price,
// bonus, second-unit quantity and discount change with plus and minus keys or the keypad.
// It works on the document in memory only; the logic is CartEditor.

#include "checkout/CartEditor.h"
#include "platform/View.h"

#include <QHash>
#include <QList>

class QLabel;
class QPushButton;
class QTableView;
class QWidget;

class CartView : public View {
    Q_OBJECT
public:
    explicit CartView(QWidget *parent = nullptr);
    CoverPolicy coverPolicy() const override { return CoverPolicy::Discard; }

    CartEditor &editor() { return m_editor; }

    QTableView *Lst;
    QWidget *Pnl;
    QLabel *TxtName;
    QLabel *TxtCode;
    QPushButton *TxtQTY;
    QPushButton *TxtPrice;
    QPushButton *TxtBonos;
    QPushButton *TxtUnit2;
    QLabel *TxtEqiv;
    QPushButton *TxtDiscount;
    QLabel *LblT;
    QLabel *TxtTotal;
    QLabel *pic;
    QLabel *TxtTotal0;
    QPushButton *CmdNext;
    QPushButton *cmdPrevious;
    QPushButton *CmdRemove;
    QPushButton *LblRemove;  // the label wired to the same removal
    QPushButton *CmdQTyPlus, *CmdQTYMin, *CmdPricdPlus, *CmdPriceMin, *CmdBPlus, *CmdBMin,
        *CmdBPlus0, *CmdBMin0, *CmdDiscountPlus, *CmdBMin1;
    QPushButton *CmdBack;
    QPushButton *CmdItems;
    QPushButton *CmdCheckout;

protected:
    void viewActivate() override;

private:
    void Fill();
    void showPanel();  // the editor's panel into the controls
    void showPicture();
    void openKeypad(CartField field, QPushButton *fieldButton);
    void backToItems();
    // Sizes the figures' columns to the rows `first`..`last` (every row when `first` < 0):
    // as wide as their widest text and caption, as a fit to contents makes them, without
    // laying out every cell of a long list at each change. A part of the rows only widens.
    void fitFigures(int first = -1, int last = -1);
    int textWidth(const QString &text);

    CartEditor m_editor;
    bool m_counting = false;
    double m_pictureOf = 0;
    bool m_activating = false;        // the activation fits every row once, at its end
    QList<int> m_widestText;          // per column, the widest text's width
    QHash<QString, int> m_textWidths;
};
