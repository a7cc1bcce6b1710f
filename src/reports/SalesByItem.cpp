/*
 * Walks the category tree and runs the sales query for the branch chosen. Clicks and LastCode hold
 * the place in the tree, m_categories the choices offered there and m_rows the last report.
 * FillCategoies() starts the walk, choose() goes down and up() goes back. The caller sets `from`
 * and `to` before a report runs.
 */
#include "reports/SalesByItem.h"

#include "core/Sql.h"
#include "core/Text.h"

#include <QSqlRecord>

namespace {
QList<SalesByItem::Category> categoriesOf(const QList<QSqlRecord> &rows) {
    QList<SalesByItem::Category> out;
    for (const QSqlRecord &r : rows)
        out.append({r.value(QStringLiteral("Code")), r.value(QStringLiteral("Name")).toString()});
    return out;
}
}  // namespace

// Clicks 0 gives Parent1 and 4 gives Parent5; a number outside 0 to 4 gives Parent6.
QString SalesByItem::levelColumn(int clicks) {
    static const char *const columns[] = {"Parent1", "Parent2", "Parent3", "Parent4", "Parent5"};
    return QLatin1String(clicks >= 0 && clicks < 5 ? columns[clicks] : "Parent6");
}

void SalesByItem::FillCategoies() {
    m_categories = categoriesOf(Sql::select(
        m_db, QStringLiteral("SELECT * FROM Categories WHERE Parent = -1 ORDER BY rowid")));
    Clicks = 0;
}

bool SalesByItem::display(qint64 code) {
    // Cleared before the query, so a failed report shows no rows of an earlier one.
    m_rows.clear();
    QString sql = QStringLiteral(
        "SELECT i.ItemName, sum(s.QTY), sum(s.Bonos), sum(s.Price), sum(s.QTY * s.Price)"
        " FROM Header h JOIN StockTransactions s ON s.Code = h.Code AND s.Type = h.Type"
        " JOIN Item i ON i.ItemCode = s.ItemCode"
        " WHERE h.Type = 'O' AND h.Dat >= :T1 AND h.Dat <= :T2 AND s.ShowInReport = 1");
    Sql::Params params{{QStringLiteral(":T1"), DateText(from)}, {QStringLiteral(":T2"), DateText(to)}};
    if (code != 0) {
        // A column name can't be bound as a parameter, so it is put into the text; it comes only
        // from the fixed names of levelColumn().
        sql += QStringLiteral(" AND i.%1 = :T3").arg(levelColumn(Clicks));
        params.insert(QStringLiteral(":T3"), code);
    }
    sql += QStringLiteral(" GROUP BY i.ItemName ORDER BY i.ItemName");
    QList<Row> rows;
    const bool ok = Sql::forEachRow(m_db, sql, params, [&rows](const QSqlRecord &r) {
        rows.append({r.value(0).toString(), r.value(1).toDouble(), r.value(2).toDouble(),
                     r.value(3).toDouble(), RoundDecimals(r.value(4).toDouble(), 2)});
    });
    if (!ok) return false;
    m_rows = rows;
    return true;
}

void SalesByItem::fillSubCateg(qint64 code) {
    const Sql::Params p{{QStringLiteral(":T1"), code}};
    QList<QSqlRecord> rows = Sql::select(
        m_db, QStringLiteral("SELECT Code, Name FROM Categories WHERE Parent = :T1 ORDER BY rowid"), p);
    if (rows.isEmpty())
        rows = Sql::select(m_db, QStringLiteral("SELECT Code, Name FROM Categories WHERE Code = :T1"), p);
    if (!rows.isEmpty()) m_categories = categoriesOf(rows);
}

void SalesByItem::choose(qint64 code) {
    LastCode = code;
    if (!display(code)) return;
    // Only after display(), which filters on the level before the step: a first choice filters on
    // Parent1 and then leaves Clicks at 1.
    ++Clicks;
    fillSubCateg(code);
}

// Finds the parent of LastCode and lists that parent's children. With 34 under 12 and 12 at the
// top (parent -1), going up from 34 sets LastCode to 12 and lists the children of 12; going up
// again sets -1 and lists the top level.
void SalesByItem::up() {
    --Clicks;
    QString error;
    const QList<QSqlRecord> found = Sql::select(
        m_db,
        QStringLiteral("SELECT Parent FROM Categories WHERE Parent = "
                       "(SELECT Parent FROM Categories WHERE Code = :T1) LIMIT 1"),
        {{QStringLiteral(":T1"), LastCode}}, &error);
    if (found.isEmpty()) {
        Clicks = 0;
        return;
    }
    LastCode = found.first().value(0).toLongLong();
    fillSubCateg(LastCode);
}
