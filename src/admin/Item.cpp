/*
 * Lays out a fixed three by three grid of buttons inside a scroll area, building caption and
 * object name from row and column: row 2, column 3 gives 23 and Cmd23.
 */
#include "admin/Item.h"

#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

Item::Item(QWidget *parent) : QWidget(parent) {
    auto *scroll = new QScrollArea(this);
    auto *page = new QWidget(scroll);
    auto *grid = new QGridLayout(page);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            auto *b = new QPushButton(QStringLiteral("%1%2").arg(r).arg(c), page);
            b->setObjectName(QStringLiteral("Cmd%1%2").arg(r).arg(c));
            grid->addWidget(b, r - 1, c - 1);
        }
    scroll->setWidget(page);
    (new QVBoxLayout(this))->addWidget(scroll);
}
