#include "counting/CountingLists.h"

#include "core/Connection.h"
#include "core/records/Header.h"
#include "core/records/Stored.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace CountingLists {

namespace {

// Balance: the device's net of sales and returns of the item (counts add nothing, InOut 0),
// read from the index of the lines that move stock.
// LastPrice: the item's quantity in the customer's count of the greatest Code that holds it,
// found once for all rows rather than per item: from the customer's headers to their lines
// (CROSS JOIN keeps that order, rather than a walk through every line by item).
QString selectFor(List list, const QString &customerCondition) {
    const QString balance = list == List::Manufacturer
        ? QStringLiteral("ifnull(Item.Balance, 0)")
        : QStringLiteral("ifnull((SELECT sum(s.QTY * s.InOut) FROM StockTransactions s"
                         " WHERE s.ItemCode = Item.ItemCode AND s.InOut <> 0), 0)");
    const QString discount = list == List::Search ? QStringLiteral("0") : QStringLiteral("Item.Discount");
    return QStringLiteral("SELECT Item.ItemCode, Item.ItemName, Item.Category, Item.Manifacturer, Item.Serial,"
                          " Item.OutofStock, Item.Box, Item.Unit1, Item.Unit2, Item.ExternalCode,"
                          " Item.Parent1, Item.Parent2, Item.Parent3, Item.Parent4, Item.Parent5, Item.Parent6,"
                          " Item.Price AS Price, %1 AS Balance, ifnull(lp.QTY, 0) AS LastPrice,"
                          " 0 AS Qty, 0 AS Bonos, %2 AS Discount FROM Item"
                          " LEFT JOIN (SELECT l.ItemCode AS IC, l.QTY AS QTY, max(h.Code)"
                          " FROM Header h CROSS JOIN StockTransactions l ON l.Code = h.Code AND l.Type = h.Type"
                          " WHERE h.Type = :Typ AND %3 GROUP BY l.ItemCode) lp ON lp.IC = Item.ItemCode")
        .arg(balance, discount, customerCondition);
}

double num(const QVariant &v) { return v.isNull() ? 0 : v.toDouble(); }

}  // namespace

ItemLists::Query build(List list, double opp, const Header &header, const QVariant &value, int clicks) {
    using namespace Connection::detail;
    ItemLists::Query q;
    q.sql = selectFor(list, Stored::sameNumber(QStringLiteral("h.Customer"), QStringLiteral(":Cust")));
    q.params[QStringLiteral(":Typ")] = header.Type;
    q.params[QStringLiteral(":Cust")] = Stored::number(header.Customer);
    q.params[QStringLiteral(":Opp")] = Stored::number(std::isnan(opp) ? 0 : opp);
    QString own;
    switch (list) {
    case List::Category:
        own = QStringLiteral(" Item.%1 = :T1 AND").arg(ItemLists::depthColumn(clicks));
        q.params[QStringLiteral(":T1")] = Stored::number(value.toDouble());
        break;
    case List::Search:
        own = QStringLiteral(" (Item.ItemName LIKE :T1 OR Item.ItemCode LIKE :T1) AND");
        q.params[QStringLiteral(":T1")] = QStringLiteral("%") + value.toString() + QStringLiteral("%");
        break;
    case List::Manufacturer:
        own = QStringLiteral(" Item.Manifacturer = :T1 AND");
        q.params[QStringLiteral(":T1")] = Stored::number(value.toDouble());
        break;
    case List::All:
        break;
    }
    q.sql += QStringLiteral(" WHERE") + own +
             QStringLiteral(" Item.Opp = :Opp AND +Item.ItemCode IN (SELECT ItemCode FROM SalesManItemTarget)");
    // Inactive items are counted only where their manufacturer lists them.
    if (list != List::Manufacturer) q.sql += QLatin1String(ActiveOnly);
    q.sql += QLatin1String(BySerial);
    return q;
}

bool read(const QSqlDatabase &db, const ItemLists::Query &query, QList<ItemRecord> *rows, QString *error) {
    // Values by position: a record with its field names for each of 20,000 rows costs more
    // than the row itself.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok = q.prepare(query.sql);
    for (auto it = query.params.cbegin(); ok && it != query.params.cend(); ++it) q.bindValue(it.key(), it.value());
    ok = ok && q.exec();
    if (!ok) {
        if (error) *error = q.lastError().text();
        return false;
    }
    QList<ItemRecord> read;
    while (q.next()) {
        ItemRecord it;
        it.ItemCode = num(q.value(0));
        it.ItemName = q.value(1).toString();
        it.Category = num(q.value(2));
        it.Manifacturer = num(q.value(3));
        it.Serial = q.value(4).toInt();
        it.OutofStock = num(q.value(5));
        it.Box = num(q.value(6));
        it.Unit1 = q.value(7).toString();
        it.Unit2 = q.value(8).toString();
        it.ExternalCode = q.value(9).toString();
        for (int k = 0; k < 6; ++k) it.Parent[std::size_t(k)] = num(q.value(10 + k));
        it.Price = num(q.value(16));
        it.Balance = num(q.value(17));
        it.LastPrice = num(q.value(18));
        it.Discount = num(q.value(21));
        read.append(it);
    }
    *rows = std::move(read);
    return true;
}

}  // namespace CountingLists
