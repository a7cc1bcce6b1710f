#include "counting/CountingLists.h"

#include "core/Connection.h"
#include "core/records/Header.h"
#include "core/records/Stored.h"

#include <QSqlRecord>
#include <cmath>

namespace CountingLists {

namespace {

// Balance: the device's net of sales and returns of the item (counts add nothing, InOut 0).
// LastPrice: the item's quantity in the customer's count of the greatest Code that holds it,
// found once for all rows rather than per item.
QString selectFor(List list, const QString &customerCondition) {
    const QString balance = list == List::Manufacturer
        ? QStringLiteral("ifnull(Item.Balance, 0)")
        : QStringLiteral("ifnull((SELECT sum(s.QTY * s.InOut) FROM StockTransactions s"
                         " WHERE s.ItemCode = Item.ItemCode), 0)");
    const QString discount = list == List::Search ? QStringLiteral("0") : QStringLiteral("Item.Discount");
    return QStringLiteral("SELECT Item.ItemCode, Item.ItemName, Item.Category, Item.Manifacturer, Item.Serial,"
                          " Item.OutofStock, Item.Box, Item.Unit1, Item.Unit2, Item.ExternalCode,"
                          " Item.Parent1, Item.Parent2, Item.Parent3, Item.Parent4, Item.Parent5, Item.Parent6,"
                          " Item.Price AS Price, %1 AS Balance, ifnull(lp.QTY, 0) AS LastPrice,"
                          " 0 AS Qty, 0 AS Bonos, %2 AS Discount FROM Item"
                          " LEFT JOIN (SELECT l.ItemCode AS IC, l.QTY AS QTY, max(h.Code)"
                          " FROM Header h INNER JOIN StockTransactions l ON l.Code = h.Code AND l.Type = h.Type"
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
    QList<ItemRecord> read;
    const bool ok = Sql::forEachRow(db, query.sql, query.params, [&](const QSqlRecord &r) {
        ItemRecord it;
        it.ItemCode = num(r.value(0));
        it.ItemName = r.value(1).toString();
        it.Category = num(r.value(2));
        it.Manifacturer = num(r.value(3));
        it.Serial = r.value(4).toInt();
        it.OutofStock = num(r.value(5));
        it.Box = num(r.value(6));
        it.Unit1 = r.value(7).toString();
        it.Unit2 = r.value(8).toString();
        it.ExternalCode = r.value(9).toString();
        for (int k = 0; k < 6; ++k) it.Parent[std::size_t(k)] = num(r.value(10 + k));
        it.Price = num(r.value(16));
        it.Balance = num(r.value(17));
        it.LastPrice = num(r.value(18));
        it.Discount = num(r.value(21));
        read.append(it);
    }, error);
    if (ok) *rows = std::move(read);
    return ok;
}

}  // namespace CountingLists
