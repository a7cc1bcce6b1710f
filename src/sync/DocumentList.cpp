/*
 * Reads the document lists for sending, all through one query form and one reader. Each public
 * function chooses a total expression and a condition, listQuery() sets them into the select, and
 * run() turns the records into rows. A failed query gives nothing and an empty result an empty
 * list, so callers can tell them apart.
 */
#include "sync/DocumentList.h"

#include "core/DocumentKinds.h"
#include "core/Sql.h"
#include "core/Text.h"

#include <QSqlRecord>
#include <cmath>

// An unset total gives an empty text, while a total of zero is written as a number.
QString DocumentListRow::totalText() const { return Total ? NumberText(*Total) : QString(); }

namespace DocumentList {

namespace {

// A line without a second unit counts for its base units (NULL would drop the whole line).
const QString LineSum = QStringLiteral(
    "(SELECT sum(s.QTY * s.Price + ifnull(s.Price2, 0) * ifnull(s.Equivalance, 0) * s.Price)"
    " FROM StockTransactions s WHERE s.Code = h.Code AND s.Type = h.Type)");
// Counts the base units only: QTY 5, Price 2, Price2 1 and Equivalance 12 give 10 here and 34 by
// LineSum.
const QString BaseSum = QStringLiteral(
    "(SELECT sum(s.QTY * s.Price) FROM StockTransactions s WHERE s.Code = h.Code AND s.Type = h.Type)");
const QString ReceiptSum = QStringLiteral(
    "(SELECT sum(t.Amount) FROM TblTransactions t WHERE t.Code = h.Code AND t.Type = h.Type)");

// `total` and `where` go into the SQL as they are, so outside values must come as bound
// parameters. Both are set by one arg() call, which doesn't search the inserted text for further
// markers. run() reads the columns by position, so their order is fixed.
QString listQuery(const QString &total, const QString &where) {
    return QStringLiteral("SELECT h.Type, h.Code, h.CustName, h.Dat, h.Remarks, %1 AS Total"
                          " FROM Header h INNER JOIN Customers c ON c.Code = h.Customer"
                          " WHERE %2 ORDER BY h.rowid")
        .arg(total, where);
}

std::optional<QList<DocumentListRow>> run(const QSqlDatabase &db, const QString &sql, const Sql::Params &params,
                                          bool rounded, QString *error) {
    QList<DocumentListRow> rows;
    const bool ok = Sql::forEachRow(
        db, sql, params,
        [&](const QSqlRecord &r) {
            DocumentListRow row;
            row.Type = r.value(0).toString();
            row.TypeName = documentTypeName(row.Type);
            row.StatusN = documentStatusName(int(DocumentStatus::NotPosted));
            row.Code = r.value(1);
            row.Name = r.value(2).toString();
            row.Dat = r.value(3).toString();
            row.Remarks = r.value(4).toString();
            // A document without lines has a NULL sum, and its Total stays unset rather than 0.
            if (!r.isNull(5)) {
                // A sum of reals in SQL carries binary noise (3 x 1.1): taken by the money rule.
                const double total = CleanDecimal(r.value(5).toDouble());
                // Rounded after the cleaning, so a half that noise has pushed just below the edge
                // still goes up: 150.5 gives 151.
                row.Total = rounded ? std::round(total) : total;
            }
            rows << row;
        },
        error);
    if (!ok) return std::nullopt;
    return rows;
}

}  // namespace

std::optional<QList<DocumentListRow>> sendList(const QSqlDatabase &db, Totals totals, QString *error) {
    const QString total = QStringLiteral("CASE h.Type WHEN 'P' THEN %1 WHEN 'V' THEN 0 ELSE %2 END").arg(ReceiptSum, LineSum);
    return run(db, listQuery(total, QStringLiteral("h.Status = 0")), {}, totals == Totals::Rounded, error);
}

// Differs from sendList() in type V, which gets the sum of its lines instead of a fixed 0, and in
// that the totals are never rounded to whole numbers.
std::optional<QList<DocumentListRow>> unsentDocuments(const QSqlDatabase &db, QString *error) {
    const QString total = QStringLiteral("CASE h.Type WHEN 'P' THEN %1 ELSE %2 END").arg(ReceiptSum, LineSum);
    return run(db, listQuery(total, QStringLiteral("h.Status = 0")), {}, false, error);
}

std::optional<QList<DocumentListRow>> sentOrders(const QSqlDatabase &db, const QStringList &codes, QString *error) {
    // No codes means nothing to look up: an empty list, not the nullopt of a failed query.
    if (codes.isEmpty()) return QList<DocumentListRow>();
    QStringList names;
    Sql::Params params;
    for (int i = 0; i < codes.size(); ++i) {
        // Each code gets a parameter of its own: two codes make IN (:N0, :N1). A code given twice
        // still lists its order once, and one whose order doesn't have status 1 is left out.
        const QString name = QStringLiteral(":N%1").arg(i);
        names << name;
        params.insert(name, codes.at(i));
    }
    const QString where =
        QStringLiteral("h.Type = 'O' AND h.Status = 1 AND h.Code IN (%1)").arg(names.join(QStringLiteral(", ")));
    return run(db, listQuery(LineSum, where), params, false, error);
}

// Uses BaseSum, so a total here can be lower than the one sendList() shows for the same order.
std::optional<QList<DocumentListRow>> unsentOrders(const QSqlDatabase &db, QString *error) {
    return run(db, listQuery(BaseSum, QStringLiteral("h.Type = 'O' AND h.Status = 0")), {}, false, error);
}

}  // namespace DocumentList
