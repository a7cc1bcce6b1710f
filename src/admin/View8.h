#pragma once
// The small integer calculator. Nothing opens it; it takes no keyboard input.

#include "admin/IntegerCalculator.h"
#include "platform/View.h"

#include <QHash>

class QLineEdit;
class QPushButton;

class View8 : public View {
    Q_OBJECT
public:
    View8();

    QLineEdit *txtResult;
    // A key by its name: btn0 .. btn9, btnAdd, btnSub, BtnMul, btnDiv, btnDel, btnClr, btnEql.
    QPushButton *key(const QString &name) const { return m_keys.value(name); }
    const IntegerCalculator &state() const { return m_state; }

private:
    void add_listeners();
    void refresh();

    IntegerCalculator m_state;
    QHash<QString, QPushButton *> m_keys;
};
