/*
 * Shows a read-only result line over a grid of keys and forwards each tap to an IntegerCalculator.
 * The constructor builds the keys from a table, files them by object name and then connects them.
 * A tap passes the key's caption to m_state.press() and shows m_state.display() again, so the
 * arithmetic and its state stay out of the view.
 */
#include "admin/View8.h"

#include "platform/ActionBar.h"
#include "platform/ViewRegistry.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

View8::View8() {
    setTitle(QStringLiteral("  "));
    actionBar()->hide();
    auto *root = new QVBoxLayout(content());
    root->setContentsMargins(120, 24, 120, 24);
    txtResult = new QLineEdit(content());
    txtResult->setObjectName(QStringLiteral("txtResult"));
    txtResult->setReadOnly(true);
    txtResult->setLayoutDirection(Qt::LeftToRight);
    txtResult->setAlignment(Qt::AlignRight);
    txtResult->setMinimumHeight(72);
    txtResult->setStyleSheet(QStringLiteral("font-size: 28pt;"));
    root->addWidget(txtResult);
    auto *grid = new QGridLayout;
    root->addLayout(grid, 1);
    // The caption is also the input: press() receives this text, so changing a caption changes
    // what the calculator is told.
    const struct {
        const char *name, *caption;
        int row, col;
    } keys[] = {
        {"btn7", "7", 0, 0}, {"btn8", "8", 0, 1}, {"btn9", "9", 0, 2}, {"btnDiv", "/", 0, 3},
        {"btn4", "4", 1, 0}, {"btn5", "5", 1, 1}, {"btn6", "6", 1, 2}, {"BtnMul", "*", 1, 3},
        {"btn1", "1", 2, 0}, {"btn2", "2", 2, 1}, {"btn3", "3", 2, 2}, {"btnSub", "-", 2, 3},
        {"btn0", "0", 3, 0}, {"btnDel", "Del", 3, 1}, {"btnClr", "C", 3, 2}, {"btnAdd", "+", 3, 3},
        {"btnEql", "=", 4, 0}, {"btnHidden", "", 4, 3},
    };
    for (const auto &k : keys) {
        auto *b = new QPushButton(QLatin1String(k.caption), content());
        b->setObjectName(QLatin1String(k.name));
        b->setMinimumSize(96, 72);
        b->setFocusPolicy(Qt::NoFocus);
        // The equals key spans columns 0 to 2 of the last row, leaving column 3 to btnHidden.
        grid->addWidget(b, k.row, k.col, 1, QLatin1String(k.name) == QLatin1String("btnEql") ? 3 : 1);
        m_keys.insert(QLatin1String(k.name), b);
    }
    m_keys.value(QStringLiteral("btnHidden"))->hide();
    // The grid reads left to right whatever the language: keys of a calculator.
    content()->setLayoutDirection(Qt::LeftToRight);
    // Must follow the loop above, because add_listeners() connects the keys it finds in m_keys.
    add_listeners();
}

void View8::add_listeners() {
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it) {
        if (it.key() == QLatin1String("btnHidden")) continue;
        QPushButton *b = it.value();
        connect(b, &QPushButton::clicked, this, [this, b] {
            m_state.press(b->text());
            refresh();
        });
    }
}

void View8::refresh() { txtResult->setText(m_state.display()); }

VX_REGISTER_VIEW(View8, "View8")
