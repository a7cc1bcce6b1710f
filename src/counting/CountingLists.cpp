#include "counting/CountingLists.h"

#include "core/Connection.h"
#include "core/records/Header.h"
#include "core/records/Stored.h"
#include "entry/SqliteStatement.h"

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

namespace {

// The record of each row, from any source of the row's values by position.
template <class Next, class Value>
QList<ItemRecord> readRows(const Next &next, const Value &value) {
    QList<ItemRecord> read;
    while (next()) {
        ItemRecord it;
        it.ItemCode = num(value(0));
        it.ItemName = value(1).toString();
        it.Category = num(value(2));
        it.Manifacturer = num(value(3));
        it.Serial = value(4).toInt();
        it.OutofStock = num(value(5));
        it.Box = num(value(6));
        it.Unit1 = value(7).toString();
        it.Unit2 = value(8).toString();
        it.ExternalCode = value(9).toString();
        for (int k = 0; k < 6; ++k) it.Parent[std::size_t(k)] = num(value(10 + k));
        it.Price = num(value(16));
        it.Balance = num(value(17));
        it.LastPrice = num(value(18));
        it.Discount = num(value(21));
        read.append(it);
    }
    return read;
}

}  // namespace

bool read(const QSqlDatabase &db, const ItemLists::Query &query, QList<ItemRecord> *rows, QString *error) {
    if (Sql::sqliteHandle(db)) {
        // On SQLite's own handle: 20,000 rows cost their values, not the driver's copy of every
        // column of each row.
        SqliteStatement st(db, query.sql, query.params);
        if (!st.start(error)) return false;
        *rows = readRows([&] { return st.next(); }, [&](int i) { return st.value(i); });
        return true;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok = q.prepare(query.sql);
    for (auto it = query.params.cbegin(); ok && it != query.params.cend(); ++it) q.bindValue(it.key(), it.value());
    ok = ok && q.exec();
    if (!ok) {
        if (error) *error = q.lastError().text();
        return false;
    }
    *rows = readRows([&] { return q.next(); }, [&](int i) { return q.value(i); });
    return true;
}

}  // namespace CountingLists
