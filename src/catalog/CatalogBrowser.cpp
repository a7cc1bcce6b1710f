/*
 * Drives the browsing of categories and items. Tapping a category fills m_items with its items and
 * m_categories with its subcategories, up() climbs one level, and allItems() and search() change
 * the items without moving in the tree. Clicks counts the levels descended and LastCode is the
 * category up() starts from. activate() resets this state and takes the edit flag from the current
 * order, so it has to run before the lists are used for another order.
 */
#include "catalog/CatalogBrowser.h"

#include "core/Connection.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/database/ConfigTables.h"
#include "core/records/Stored.h"
#include "entry/ItemListBrowser.h"

#include <QSqlRecord>
#include <cmath>

CatalogBrowser::CatalogBrowser(QObject *parent) : QObject(parent), m_entry(EntryOptions{2, false}) {
    // The entry works on the same m_items that the lists fill, so the row numbers given to
    // lineValues() are those of the items shown.
    m_entry.setRows(&m_items);
    filter.ownPrice = true;
}

void CatalogBrowser::setDatabase(const QSqlDatabase &db) {
    m_db = db;
    m_entry.setDatabase(db);
}

// Decided at each call, so the shared connection serves until setDatabase() gives a valid one.
QSqlDatabase CatalogBrowser::db() const { return m_db.isValid() ? m_db : Connection::sqlConnection; }

bool CatalogBrowser::fill(const QString &sql, const QVariant &parent, QString *error) {
    QList<CategoryRow> rows;
    Sql::Params params;
    if (parent.isValid()) params[QStringLiteral(":T1")] = parent;
    const bool ok = Sql::forEachRow(
        db(), sql, params, [&](const QSqlRecord &r) { rows.append({r.value(0).toDouble(), r.value(1).toString()}); },
        error);
    // Rows are collected first and shown only after a complete read, so a failing query leaves the
    // categories on screen as they were.
    if (ok) m_categories.setRows(rows);
    return ok;
}

void CatalogBrowser::activate() {
    stockCode = 0;
    stockReady = false;
    filter.edit = Order::Ord.edit;
    // Drops the index, so that the first search after an activation builds it from the items as
    // they are now.
    m_searchIndex.clear();
    top();
    const auto settings = ConfigTables::readSettings(db());
    filter.hideOutOfStock = false;
    if (settings.hasRow()) {
        const double n = ConfigTables::realField(settings.record, "CatalogLisyView").value_or(0);
        // Rounded down: 3.7 gives 3 columns. A value below 1, or none, leaves the column count as
        // it was.
        if (std::floor(n) >= 1) columns = int(std::floor(n));
        filter.hideOutOfStock = settings.HideOutOfStock.value_or(0) == 1;
    }
    m_items.clear();
}

void CatalogBrowser::top() {
    fill(QStringLiteral("SELECT Code, Name FROM Categories WHERE Parent = -1 ORDER BY Serial"), {});
    Clicks = 0;
    LastCode = -1;
}

bool CatalogBrowser::list(ItemLists::List which, double code) {
    QList<ItemRecord> rows;
    if (!ItemLists::read(db(), ItemLists::build(which, filter, QString(), code, Clicks), &rows)) return false;
    // An empty result keeps the items already shown and sends no signal, yet still returns true;
    // false means that the read failed.
    if (!rows.isEmpty()) {
        m_items.setRows(rows);
        emit itemsFilled();
    }
    return true;
}

bool CatalogBrowser::fillSubCateg(double code) {
    QString error;
    const QList<CategoryRow> before = m_categories.rows();
    if (!fill(QStringLiteral("SELECT Code, Name FROM Categories WHERE Parent = :T1 ORDER BY Serial"),
              Stored::number(code), &error)) {
        LblSearch = error;
        emit searchMessage(error);
        return false;
    }
    // A category without children is shown alone instead of an empty list. Its row comes from the
    // copy taken before fill() replaced the model; if it was not there, it is shown with an empty
    // name.
    if (m_categories.size() == 0) {
        QList<CategoryRow> alone;
        for (const CategoryRow &r : before)
            if (r.Code == code) alone.append(r);
        if (alone.isEmpty()) alone.append({code, QString()});
        m_categories.setRows(alone);
    }
    return true;
}

bool CatalogBrowser::tapCategory(int row) {
    if (row < 0 || row >= m_categories.size()) return false;
    // A copy, because fillSubCateg() below replaces the rows it is taken from.
    const CategoryRow tapped = m_categories.at(row);
    LastCode = tapped.Code;
    // Reads with the count from before this tap: the first tap from the top passes Clicks 0, and
    // the count rises afterwards.
    if (!list(ItemLists::List::Category, tapped.Code)) return false;
    ++Clicks;  // found or not
    emit mainPanelRequested();
    fillSubCateg(tapped.Code);
    return true;
}

void CatalogBrowser::up() {
    --Clicks;
    stockCode = 0;
    bool found = false;
    double parent = 0;
    // With Clicks 2 and LastCode 7, whose parent is 3, this ends at Clicks 1 and LastCode 3 with
    // the children of 3 listed. If no parent is found, the categories stay and only the count
    // returns to 0.
    if (!ItemListBrowser::parentLevel(db(), LastCode, &found, &parent) || !found) {
        Clicks = 0;
        return;
    }
    LastCode = parent;
    fill(QStringLiteral("SELECT Code, Name FROM Categories WHERE Parent = :T1 ORDER BY Serial"),
         Stored::number(parent));
    if (Clicks < 0) Clicks = 0;
}

bool CatalogBrowser::allItems() {
    const bool ok = list(ItemLists::List::All, 0);
    emit mainPanelRequested();
    return ok;
}

void CatalogBrowser::search(const QString &text) {
    // Texts of one or two characters are ignored and leave the present items in place.
    if (text.size() <= 2) return;
    const Header &hdr = Order::Ord.Hdr;
    const QString &sql =
        filter.edit ? Connection::SearchLikeItemNameItemCodeEdit : Connection::SearchLikeItemNameItemCode;
    ItemLists::Query q{sql,
                       {{QStringLiteral(":T1"), QStringLiteral("%") + text + QStringLiteral("%")},
                        {QStringLiteral(":T2"), Stored::number(hdr.Customer)},
                        {QStringLiteral(":T3"), hdr.Type}}};
    // The search text's own conditions, without HideOutOfStock, which it does not know.
    ItemLists::Filter searched;
    searched.edit = filter.edit;
    if (!m_searchIndex.isBuiltFor(searched)) m_searchIndex.build(db(), searched);
    QList<ItemRecord> rows;
    // Three cases follow: no value means the index cannot answer and the LIKE query runs, an empty
    // list means that nothing matches, and a filled list narrows the query to those rows.
    const auto ids = m_searchIndex.isBuiltFor(searched) ? m_searchIndex.match(text, false) : std::nullopt;
    if (ids && ids->isEmpty()) {
        // nothing matches: no query
    } else if (ids) {
        // The same text with the LIKEs replaced by the rows matched in memory.
        using namespace Connection::detail;
        QStringList list;
        list.reserve(ids->size());
        for (qint64 id : *ids) list << QString::number(id);
        q.sql = QLatin1String(ItemSearchSelect) + QLatin1String(OwnItems) +
                QStringLiteral(" AND Item.rowid IN (SELECT value FROM json_each(:T1))") +
                (filter.edit ? QString() : QString::fromLatin1(ActiveOnly)) + QLatin1String(BySerial);
        // Replaces the LIKE pattern in :T1 with the matched rowids as one JSON array, such as
        // [4,9], so a single parameter serves however many rows match. :T2 and :T3 keep the
        // customer and type.
        q.params[QStringLiteral(":T1")] = QLatin1Char('[') + list.join(QLatin1Char(',')) + QLatin1Char(']');
        ItemLists::read(db(), q, &rows);
    } else {
        ItemLists::read(db(), q, &rows);  // a wildcard in the text
    }
    m_items.setRows(rows);  // also when nothing matches
    emit itemsFilled();
}

void CatalogBrowser::tapTile(int row) {
    if (row < 0 || row >= m_items.size()) return;
    // Only notes which item was tapped; the next activate() clears both values.
    stockCode = m_items.record(row).ItemCode;
    stockReady = true;
}

void CatalogBrowser::lineValues(int first, int last) { m_entry.UpdateData(first, last); }

void CatalogBrowser::release() {
    // The next search has to build the index again. Filter, Clicks and LastCode are left for
    // activate() to reset.
    m_searchIndex.clear();
    m_categories.clear();
    m_items.clear();
}
