#pragma once
// How old the customers' debts are, as the download stored it: Aging (four buckets of 30
// days) or Aging2 (five of 14). A customer may have one row per currency; every row shows.

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <optional>

class AgingRows {
public:
    enum class Table { Aging, Aging2 };

    // Result rows as they come: one value per field, stored values unconverted.
    struct Grid {
        QStringList fields;
        QList<QVariantList> rows;
    };

    // The bucket columns of a table, youngest first; the last is the oldest.
    static QStringList buckets(Table table);

    // Every column of the customer's rows, in no order; nothing when the read fails.
    static std::optional<Grid> customer(const QSqlDatabase &db, Table table, double customerCode);

    // Every aging row whose customer is in Customers: ExternalCode, Name, CustomerCode,
    // LastPayment, LastSell, Currency, the customer's Balance, the buckets; oldest bucket
    // largest first, empty ones last. Nothing when the read fails.
    static std::optional<Grid> allCustomers(const QSqlDatabase &db, Table table);
};
