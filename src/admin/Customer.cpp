/*
 * Lays four empty labels side by side, each with an object name.
 */
#include "admin/Customer.h"

#include <QHBoxLayout>
#include <QLabel>

Customer::Customer(QWidget *parent) : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    // The pairs hold the members' addresses, so the loop sets the members themselves.
    for (auto [label, name] : {std::pair{&TxtName, "TxtName"}, std::pair{&TxtName0, "TxtName0"},
                               std::pair{&TxtName1, "TxtName1"}, std::pair{&PL, "PL"}}) {
        *label = new QLabel(this);
        (*label)->setObjectName(QLatin1String(name));
        row->addWidget(*label);
    }
}
