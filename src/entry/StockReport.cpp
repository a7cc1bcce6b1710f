/*
 * Builds the report of unreported stock lines and records which orders it covered. read() gathers
 * the lines as XML with the order codes beside them, and mark() later adds an ItemQTY row for each
 * code that lacks one. Those rows keep the same documents out of the next read().
 */
#include "entry/StockReport.h"

#include "core/Sql.h"
#include "core/records/Stored.h"
#include "sync/PayloadXml.h"

#include <QSqlRecord>

namespace StockReport {

namespace {
// The codes of ItemQTY as numbers; a NULL code would turn every NOT IN into NULL.
constexpr const char *Reported = "(SELECT CAST(q.Code AS REAL) FROM ItemQTY q WHERE q.Code IS NOT NULL)";
}  // namespace

Pending read(const QSqlDatabase &db) {
    Pending out;
    QString items;
    // The cast makes codes stored as 12 and '12.0' equal. A line with a NULL code can match no
    // marker, so it is reported on every read.
    const bool linesRead = Sql::forEachRow(
        db,
        QStringLiteral("SELECT ItemCode, QTY, Bonos FROM StockTransactions"
                       " WHERE Code IS NULL OR CAST(Code AS REAL) NOT IN %1 ORDER BY rowid")
            .arg(QLatin1String(Reported)),
        {},
        [&](const QSqlRecord &r) {
            items += QLatin1String("<Item>");
            PayloadXml::appendElement(items, QLatin1String("Code"), r.value(0));
            PayloadXml::appendElement(items, QLatin1String("QTY"), r.value(1));
            PayloadXml::appendElement(items, QLatin1String("Bounce"), r.value(2));
            PayloadXml::appendElement(items, QLatin1String("InOut"), -1);
            PayloadXml::appendElement(items, QLatin1String("Eqiv"), 1);
            items += QLatin1String("</Item>");
        });
    // A read that fails midway may already have added items, so they are dropped and the header
    // goes out empty.
    if (!linesRead) items.clear();
    out.xml = QLatin1String(" <Header>") + items + QLatin1String("</Header>");
    if (!linesRead) return out;  // nothing was sent of them: nothing may be marked

    QList<double> orders;
    const bool ordersRead = Sql::forEachRow(
        db,
        QStringLiteral("SELECT Code FROM Header WHERE Type = 'O' AND Code IS NOT NULL"
                       " AND CAST(Code AS REAL) NOT IN %1 ORDER BY rowid")
            .arg(QLatin1String(Reported)),
        {},
        [&](const QSqlRecord &r) {
            const double code = r.value(0).toDouble();
            if (!orders.contains(code)) orders.append(code);
        });
    // If this read fails, the lines are still reported but no order is marked, so they come again
    // next time.
    if (ordersRead) out.orders = orders;
    return out;
}

bool mark(const QSqlDatabase &db, const QList<double> &orders, QString *error) {
    if (orders.isEmpty()) return true;
    Sql::Transaction tx(db);
    if (!tx.ok()) {
        if (error) *error = QStringLiteral("The markers' transaction could not begin.");
        return false;
    }
    for (double code : orders) {
        // The code is stored as Stored::number gives it but compared as a number, so a row holding
        // it in another form still blocks a second one.
        if (!Sql::exec(db,
                       QStringLiteral("INSERT INTO ItemQTY (Code) SELECT :C WHERE NOT EXISTS"
                                      " (SELECT 1 FROM ItemQTY WHERE CAST(Code AS REAL) = :N)"),
                       {{QStringLiteral(":C"), Stored::number(code)}, {QStringLiteral(":N"), code}}, error))
            return false;  // the transaction rolls back every marker of this check
    }
    return tx.commit();
}

}  // namespace StockReport
