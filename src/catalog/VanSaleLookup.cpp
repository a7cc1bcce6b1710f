/*
 * Runs the item queries of the van-sale screen. The lookups end in read(), which adds their
 * condition to one common select, binds the values and turns the records into items. byText sends
 * a number to the external code and other text to the name. A name is first matched in memory,
 * which yields rowids, and the items are then fetched by these; the LIKE query is the way out when
 * either step fails.
 */
#include "catalog/VanSaleLookup.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// ItemQTY's Code is TEXT: the item's code is compared in its text form, so the key serves.
const QString kSelect = QStringLiteral(
    "SELECT Item.ItemCode, Item.ItemName, Item.Price, Item.Box, Item.OutofStock, Item.ExternalCode, ItemQTY.QTY "
    "FROM Item LEFT JOIN ItemQTY ON ItemQTY.Code = CAST(Item.ItemCode AS TEXT) WHERE ");

QString stockText(const QVariant &qty) {
    // NULL also comes from the left join when the item has no ItemQTY row. Text that is not a
    // number is passed on unchanged.
    if (qty.isNull() || qty.toString().isEmpty()) return QStringLiteral("0");
    bool number = false;
    const double v = qty.toDouble(&number);
    return number ? NumberText(v) : qty.toString();
}

bool read(const QSqlDatabase &db, const QString &where, const Sql::Params &params, QList<VanSaleItem> *rows) {
    // Cleared before anything can fail, so a failed prepare or exec leaves no rows of an earlier
    // lookup.
    rows->clear();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The condition becomes part of the SQL text, so it must be a fixed string with placeholders;
    // values belong in params.
    if (!q.prepare(kSelect + where)) return false;
    for (auto it = params.cbegin(); it != params.cend(); ++it) q.bindValue(it.key(), it.value());
    if (!q.exec()) return false;
    while (q.next()) {
        VanSaleItem it;
        it.ItemCode = q.value(0).toDouble();
        it.ItemName = q.value(1).toString();
        it.Price = q.value(2).toDouble();
        it.Box = q.value(3).toDouble();
        it.OutofStock = q.value(4).toInt();
        it.ExternalCode = q.value(5).toString();
        it.Stock = stockText(q.value(6));
        rows->append(it);
    }
    return true;
}
}  // namespace

bool VanSaleLookup::readsAsNumber(const QString &text) {
    // "12.", ".5" and "-1e3" pass, while "12a" and "1 2" do not. The whole number is optional,
    // which is why a blank passes too.
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)?\\s*$"));
    return number.match(text).hasMatch();
}

bool VanSaleLookup::byText(const QSqlDatabase &db, const QString &text, QList<VanSaleItem> *rows) {
    return readsAsNumber(text) ? byExternalCode(db, text, rows) : byName(db, text, rows);
}

bool VanSaleLookup::byExternalCode(const QSqlDatabase &db, const QString &code, QList<VanSaleItem> *rows) const {
    return read(db, QStringLiteral("Item.ExternalCode = :T1"), {{QStringLiteral(":T1"), code}}, rows);
}

bool VanSaleLookup::byNameQuery(const QSqlDatabase &db, const QString &text, QList<VanSaleItem> *rows) const {
    return read(db, QStringLiteral("Item.ItemName LIKE :T1"),
                {{QStringLiteral(":T1"), QStringLiteral("%") + text + QStringLiteral("%")}}, rows);
}

bool VanSaleLookup::prepareNames(const QSqlDatabase &db) {
    // Built once and then reused; after a failed build isBuilt() stays false, so the next name
    // search tries again.
    return m_names.isBuilt() || m_names.build(db);
}

bool VanSaleLookup::byName(const QSqlDatabase &db, const QString &text, QList<VanSaleItem> *rows) {
    if (!prepareNames(db)) return byNameQuery(db, text, rows);
    const QList<qint64> ids = m_names.match(text);
    // No match is a valid answer, not a failure, so it returns true without a query.
    if (ids.isEmpty()) {
        rows->clear();
        return true;
    }
    QJsonArray list;
    for (qint64 id : ids) list.append(id);
    // The ids travel as one bound JSON text, such as [3,7], so the number of matches cannot run
    // into SQLite's limit on parameters. If json_each is not available, the read fails and the
    // LIKE query below answers.
    if (read(db, QStringLiteral("Item.rowid IN (SELECT value FROM json_each(:T1))"),
             {{QStringLiteral(":T1"), QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))}}, rows))
        return true;
    return byNameQuery(db, text, rows);
}

bool VanSaleLookup::byItemCode(const QSqlDatabase &db, double itemCode, QList<VanSaleItem> *rows) const {
    return read(db, QStringLiteral("Item.ItemCode = :T1"), {{QStringLiteral(":T1"), Stored::number(itemCode)}},
                rows);
}
