#include "entry/EntryPanel.h"

#include "entry/Calculator.h"

double PanelNumber(const QString &text) { return Calculator::value(text); }

void EntryPanel::clearItem() {
    txtName.clear();
    TxtItemRemarks = QStringLiteral("");  // a cleared QString is null and would be stored NULL
    TxtExternalCode.clear();
    const QString zero = QStringLiteral("0");
    TxtPrice = TxtQtyZ = TxtBonus = txtDiscount = TxtEqiv = TxtUnit2QTY2 = zero;
    qtyEnabled = eqivEnabled = bonusEnabled = true;
}
