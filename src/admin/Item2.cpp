/*
 * Fills both label members through one loop over their addresses, so they share the same font and
 * sit side by side in one row.
 */
#include "admin/Item2.h"

#include <QHBoxLayout>
#include <QLabel>

Item2::Item2(QWidget *parent) : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    QFont bold = font();
    bold.setBold(true);
    for (auto [label, name] : {std::pair{&TxtName, "TxtName"}, std::pair{&TxtCode, "TxtCode"}}) {
        *label = new QLabel(this);
        (*label)->setObjectName(QLatin1String(name));
        (*label)->setFont(bold);
        row->addWidget(*label);
    }
}
