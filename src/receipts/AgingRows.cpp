/*
 * Reads stored aging rows into a plain grid of field names and values, for one customer or for
 * all. Both public reads build their SQL from the chosen table and hand it to a local reader,
 * which returns either the whole result or nothing, so a caller can tell a failed read from an
 * empty one.
 */
#include "receipts/AgingRows.h"

#include "core/Sql.h"
#include "core/records/Stored.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// A table name cannot be bound as a parameter, so it is put into the SQL text from these two
// constants.
QString tableName(AgingRows::Table table) {
    return table == AgingRows::Table::Aging ? QStringLiteral("Aging") : QStringLiteral("Aging2");
}

std::optional<AgingRows::Grid> read(const QSqlDatabase &db, const QString &sql, const Sql::Params &params) {
    AgingRows::Grid grid;
    const bool ok = Sql::forEachRow(db, sql, params, [&grid](const QSqlRecord &r) {
        const int n = r.count();
        // Names come from the first row, so a result without rows has no fields either; readAll
        // fills them even then.
        if (grid.fields.isEmpty())
            for (int i = 0; i < n; ++i) grid.fields << r.fieldName(i);
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) row.append(r.value(i));
        grid.rows.append(std::move(row));
    });
    // Rows gathered before a failure are dropped, not returned as a partial grid.
    if (!ok) return std::nullopt;
    return grid;
}

// The all-customer read takes no parameters and tens of thousands of rows: values are taken
// straight from the query, without a record made per row.
std::optional<AgingRows::Grid> readAll(const QSqlDatabase &db, const QString &sql) {
    if (!db.isOpen()) return std::nullopt;
    QSqlQuery q(db);
    // Must be set before exec; the driver then need not keep rows already passed.
    q.setForwardOnly(true);
    if (!q.exec(sql)) return std::nullopt;
    AgingRows::Grid grid;
    const QSqlRecord shape = q.record();
    for (int i = 0; i < shape.count(); ++i) grid.fields << shape.fieldName(i);
    const int n = int(grid.fields.size());
    while (q.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) row.append(q.value(i));
        grid.rows.append(std::move(row));
    }
    // next() returns false both at the end and on an error, and only the error state tells them
    // apart.
    if (q.lastError().isValid()) return std::nullopt;
    return grid;
}
}  // namespace

// The order matters: allCustomers sorts by the last name, and the view shows its columns in this
// sequence.
QStringList AgingRows::buckets(Table table) {
    if (table == Table::Aging)
        return {QStringLiteral("Balance130"), QStringLiteral("Balance3160"), QStringLiteral("Balance6190"),
                QStringLiteral("Balance91")};
    return {QStringLiteral("Balance114"), QStringLiteral("Balance1528"), QStringLiteral("Balance2942"),
            QStringLiteral("Balance4356"), QStringLiteral("Balance57")};
}

std::optional<AgingRows::Grid> AgingRows::customer(const QSqlDatabase &db, Table table, double customerCode) {
    return read(db, QStringLiteral("SELECT * FROM %1 WHERE CustomerCode = :T1").arg(tableName(table)),
                {{QStringLiteral(":T1"), Stored::number(customerCode)}});
}

// Balance is taken from Customers, not from the aging table, and the inner join leaves out aging
// rows whose customer is absent there.
std::optional<AgingRows::Grid> AgingRows::allCustomers(const QSqlDatabase &db, Table table) {
    const QStringList bucket = buckets(table);
    QStringList columns = {QStringLiteral("c.ExternalCode"), QStringLiteral("c.Name"),
                           QStringLiteral("a.CustomerCode"), QStringLiteral("a.LastPayment"),
                           QStringLiteral("a.LastSell"),     QStringLiteral("a.Currency"),
                           QStringLiteral("c.Balance")};
    for (const QString &b : bucket) columns << QStringLiteral("a.") + b;
    return readAll(db,
                   QStringLiteral("SELECT %1 FROM %2 a INNER JOIN Customers c ON a.CustomerCode = c.Code "
                                  "ORDER BY a.%3 DESC NULLS LAST")
                       .arg(columns.join(QStringLiteral(", ")), tableName(table), bucket.last()));
}
