#pragma once
// What the cart-and-checkout screens read and write in the database, apart from the save:
// the customer's warehouse, the warehouse and prepared-remark lists, the item picture and
// the report flags of a saved document's lines. Every value is bound; a failing read
// counts as no rows.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace CheckoutStore {

// WareHouse of the customer's last Customers row; nothing without a row.
std::optional<double> customerWarehouse(const QSqlDatabase &db, double customerCode);
// Code (a number; NoValue when it is none) and Name of every WareHouses row, in table order.
QList<QPair<double, QString>> warehouses(const QSqlDatabase &db);
// Name of every Remarks row, in table order, read on a connection of its own.
QStringList remarkNames(const QString &databasePath);
// Picture of the item's last Item row; nothing without a row.
std::optional<QByteArray> itemPicture(const QSqlDatabase &db, double itemCode);
// ShowInReport of the document's rows of one item.
bool setShowInReport(const QSqlDatabase &db, double code, const QString &type, double itemCode,
                     bool show, QString *error = nullptr);

}  // namespace CheckoutStore
