#include "entry/ItemLists.h"

#include "core/Connection.h"
#include "core/records/Stored.h"
#include "entry/SqliteStatement.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <sqlite3.h>

namespace ItemLists {

namespace {

// PriceListTransaction.Item is TEXT and Item.ItemCode INTEGER: compared as numbers no index
// serves the lookup, so the code is matched as the texts a whole number is stored under,
// "7" first and "7.0" only when "7" gives no price.
constexpr const char *PriceColumn =
    "coalesce((SELECT p.Price FROM PriceListTransaction p WHERE p.PriceList = :PL"
    " AND p.Item = CAST(Item.ItemCode AS TEXT) LIMIT 1),"
    " (SELECT p.Price FROM PriceListTransaction p WHERE p.PriceList = :PL"
    " AND p.Item = CAST(Item.ItemCode AS TEXT) || '.0' LIMIT 1), Item.Price)";

QString columns(const Filter &f) {
    QString c = QStringLiteral(
        "SELECT Item.ItemCode, Item.ItemName, Item.ItemDescription, ");
    if (f.olderRows) c += QStringLiteral("Item.Picture, ");
    // Only the columns a row keeps: every other one would be read, sorted and converted for
    // each of thousands of rows only to be dropped.
    c += QStringLiteral(
        "Item.Category, Item.Manifacturer, Item.Serial, 0 AS Balance, Item.OutofStock, Item.Box,"
        " Item.Unit1, Item.Unit2, Item.Parent1, Item.Parent2, Item.Parent3, Item.Parent4, Item.Parent5,"
        " Item.Parent6, Item.ExternalCode, 0 AS LastPrice, ");
    if (f.ownPrice)
        c += QStringLiteral("Item.Price");
    else
        c += QLatin1String(PriceColumn);
    c += QStringLiteral(" AS Price, 0 AS Qty, 0 AS Bonos, 0 AS Discount, 0 AS Price3");
    // Whether a tile without a picture file has a stored one to show; length() reads no bytes.
    if (!f.olderRows)
        c += QStringLiteral(", :LstH AS LstH, :LstW AS LstWisdth, :HP AS HidePrices,"
                            " coalesce(length(Item.Picture), 0) > 0 AS PictureStored");
    return c;
}

QVariant codeValue(const QVariant &v) { return Stored::number(v.toDouble()); }

double num(const QVariant &v) { return v.isNull() ? 0 : v.toDouble(); }


}  // namespace

QString depthColumn(int clicks) {
    return QStringLiteral("Parent%1").arg(qBound(0, clicks, 5) + 1);
}

namespace {

// The conditions and the order of a list (not the single item), appended to `q`.
void whereAndOrder(List list, const Filter &filter, const QVariant &value, int clicks, Query *q) {
    using namespace Connection::detail;
    // The list's own condition first: it turns most rows away before the target lookup.
    QString own;
    switch (list) {
    case List::Category:
        own = QStringLiteral(" Item.%1 = :T1 AND").arg(depthColumn(clicks));
        q->params[QStringLiteral(":T1")] = codeValue(value);
        break;
    case List::Search:
        own = QStringLiteral(" (Item.ItemCode LIKE :T1 OR Item.ItemName LIKE :T1"
                             " OR Item.ExternalCode LIKE :T1) AND");
        q->params[QStringLiteral(":T1")] = QStringLiteral("%") + value.toString() + QStringLiteral("%");
        break;
    case List::Rowids:
        own = QStringLiteral(" Item.rowid IN (SELECT value FROM json_each(:T1)) AND");
        q->params[QStringLiteral(":T1")] = value.toString();
        break;
    case List::Manufacturer:
        own = QStringLiteral(" Item.Manifacturer = :T1 AND");
        q->params[QStringLiteral(":T1")] = codeValue(value);
        break;
    case List::All:
    case List::Single:
        break;
    }
    q->sql += QStringLiteral(" WHERE") + own + QLatin1String(OwnItems);
    if (list == List::Manufacturer || !filter.edit) q->sql += QLatin1String(ActiveOnly);
    if (filter.hideOutOfStock) q->sql += QStringLiteral(" AND Item.OutofStock = 0");
    switch (filter.order) {
    case Order::Serial: q->sql += QLatin1String(BySerial); break;
    case Order::NameAscending: q->sql += QStringLiteral(" ORDER BY Item.ItemName"); break;
    case Order::NameDescending: q->sql += QStringLiteral(" ORDER BY Item.ItemName DESC"); break;
    case Order::CodeAscending: q->sql += QStringLiteral(" ORDER BY Item.ItemCode"); break;
    case Order::CodeDescending: q->sql += QStringLiteral(" ORDER BY Item.ItemCode DESC"); break;
    }
}

// The tile texts and flag and the price list, as every list but the rowids binds them.
void bindRowValues(const Filter &filter, const QString &priceList, Query *q) {
    // A price list without value binds as the empty text: it matches no row.
    if (!filter.ownPrice) q->params[QStringLiteral(":PL")] = priceList.isNull() ? QStringLiteral("") : priceList;
    if (!filter.olderRows) {
        q->params[QStringLiteral(":LstH")] = filter.tileHeight;
        q->params[QStringLiteral(":LstW")] = filter.tileWidth;
        q->params[QStringLiteral(":HP")] = filter.hidePrices;
    }
}

}  // namespace

Query build(List list, const Filter &filter, const QString &priceList, const QVariant &value,
            int clicks) {
    Query q;
    q.sql = columns(filter) + QStringLiteral(" FROM Item");
    bindRowValues(filter, priceList, &q);
    if (list == List::Single) {
        q.sql += QStringLiteral(" WHERE Item.ItemCode = :T1");
        q.params[QStringLiteral(":T1")] = codeValue(value);
        return q;
    }
    whereAndOrder(list, filter, value, clicks, &q);
    return q;
}

Query buildRowids(List list, const Filter &filter, const QVariant &value, int clicks) {
    Query q;
    q.sql = QStringLiteral("SELECT Item.rowid FROM Item");
    whereAndOrder(list, filter, value, clicks, &q);
    return q;
}

Query page(const Filter &filter, const QString &priceList, const QList<qint64> &rowids) {
    QStringList ids;
    ids.reserve(rowids.size());
    for (qint64 id : rowids) ids << QString::number(id);
    Query q;
    // The rowids lead, so the rows come in their order whatever the items' own order.
    q.sql = columns(filter) + QStringLiteral(" FROM json_each(:Ids) AS Page CROSS JOIN Item"
                                             " ON Item.rowid = Page.value ORDER BY Page.key");
    q.params[QStringLiteral(":Ids")] = QLatin1Char('[') + ids.join(QLatin1Char(',')) + QLatin1Char(']');
    bindRowValues(filter, priceList, &q);
    return q;
}

namespace {

// The record of each row, from any source of the row's values by column index.
template <class Value>
void readRows(const QSqlRecord &r, const std::function<bool()> &next, const Value &value, QList<ItemRecord> *rows) {
    const int iCode = r.indexOf(QStringLiteral("ItemCode")), iName = r.indexOf(QStringLiteral("ItemName")),
              iDesc = r.indexOf(QStringLiteral("ItemDescription")), iPic = r.indexOf(QStringLiteral("Picture")),
              iCat = r.indexOf(QStringLiteral("Category")), iMan = r.indexOf(QStringLiteral("Manifacturer")),
              iSerial = r.indexOf(QStringLiteral("Serial")), iOut = r.indexOf(QStringLiteral("OutofStock")),
              iBox = r.indexOf(QStringLiteral("Box")), iU1 = r.indexOf(QStringLiteral("Unit1")),
              iU2 = r.indexOf(QStringLiteral("Unit2")), iP1 = r.indexOf(QStringLiteral("Parent1")),
              iExt = r.indexOf(QStringLiteral("ExternalCode")), iPrice = r.indexOf(QStringLiteral("Price")),
              iLast = r.indexOf(QStringLiteral("LastPrice")),
              iH = r.indexOf(QStringLiteral("LstH")), iW = r.indexOf(QStringLiteral("LstWisdth")),
              iHP = r.indexOf(QStringLiteral("HidePrices")), iStored = r.indexOf(QStringLiteral("PictureStored"));
    while (next()) {
        ItemRecord it;
        it.ItemCode = num(value(iCode));
        it.ItemName = value(iName).toString();
        it.ItemDescription = value(iDesc).toString();
        if (iPic >= 0) {
            it.hasPicture = !value(iPic).isNull();
            it.Picture = value(iPic).toByteArray();
        }
        it.Category = num(value(iCat));
        it.Manifacturer = num(value(iMan));
        it.Serial = value(iSerial).toInt();
        it.OutofStock = num(value(iOut));
        it.Box = num(value(iBox));
        it.Unit1 = value(iU1).toString();
        it.Unit2 = value(iU2).toString();
        for (int k = 0; k < 6; ++k) it.Parent[std::size_t(k)] = num(value(iP1 + k));
        it.ExternalCode = value(iExt).toString();
        it.Price = num(value(iPrice));
        if (iLast >= 0) it.LastPrice = num(value(iLast));  // the catalog's searches give it
        if (iH >= 0) {
            it.LstH = value(iH).toString();
            it.LstWisdth = value(iW).toString();
            it.HidePrices = value(iHP).toInt();
        }
        if (iStored >= 0) it.storedPicture = value(iStored).toInt() != 0 ? 1 : 0;
        rows->append(it);
    }
}

}  // namespace

bool read(const QSqlDatabase &db, const Query &query, QList<ItemRecord> *rows, QString *error) {
    rows->clear();
    if (Sql::sqliteHandle(db)) {
        // On SQLite's own handle: a page of tiles costs its rows, not the driver's set-up of a
        // statement, its bindings and a record of every column.
        SqliteStatement st(db, query.sql, query.params);
        if (!st.start(error)) return false;
        readRows(st.record(), [&] { return st.next(); }, [&](int i) { return st.value(i); }, rows);
        return true;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(query.sql)) {
        if (error) *error = q.lastError().text();
        return false;
    }
    for (auto it = query.params.cbegin(); it != query.params.cend(); ++it) q.bindValue(it.key(), it.value());
    if (!q.exec()) {
        if (error) *error = q.lastError().text();
        return false;
    }
    readRows(q.record(), [&] { return q.next(); }, [&](int i) { return q.value(i); }, rows);
    return true;
}

bool readRowids(const QSqlDatabase &db, const Query &query, QList<qint64> *rowids, QString *error) {
    rowids->clear();
    SqliteStatement st(db, query.sql, query.params);
    if (!st.get()) {
        if (error) *error = st.error();
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) rowids->append(sqlite3_column_int64(st.get(), 0));
    if (rc != SQLITE_DONE) {
        if (error) *error = st.error();
        rowids->clear();
        return false;
    }
    return true;
}

}  // namespace ItemLists
