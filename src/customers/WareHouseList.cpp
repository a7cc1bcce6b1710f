/*
 * Fills a list with the warehouses and reads the chosen code back from it.
 */
#include "customers/WareHouseList.h"

#include "core/Sql.h"

#include <QListWidget>
#include <QSqlRecord>

namespace WareHouseList {

void fill(QListWidget *list, const QSqlDatabase &db) {
    list->clear();
    for (const QSqlRecord &r : Sql::select(db, QStringLiteral("SELECT Code, Name FROM WareHouses"))) {
        auto *item = new QListWidgetItem(r.value(1).toString(), list);
        item->setData(Qt::UserRole, r.value(0));
    }
}

QVariant chosen(const QListWidget *list) {
    const QListWidgetItem *item = list->currentItem();
    // A list can have a current item that is not selected, so both are checked.
    return item && item->isSelected() ? item->data(Qt::UserRole) : QVariant();
}

}  // namespace WareHouseList
