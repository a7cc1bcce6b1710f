#pragma once
// The warehouse choice of the customer screens: one entry per WareHouses row, showing its
// Name and holding its Code.

#include <QSqlDatabase>
#include <QVariant>

class QListWidget;

namespace WareHouseList {
void fill(QListWidget *list, const QSqlDatabase &db);
// Code of the selected entry; invalid when none is selected.
QVariant chosen(const QListWidget *list);
}  // namespace WareHouseList
