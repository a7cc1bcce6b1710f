/*
 * Queries one day's receipts and keeps them with their day for printing. query fills a fresh
 * Result and stores it only after the whole read succeeded; the totals are worked out from its
 * rows whenever they are asked for.
 */
#include "reports/CollectionReport.h"

#include "core/Sql.h"
#include "core/Text.h"

#include <QSqlRecord>

const QString CollectionReport::VoidName = QStringLiteral("*سند ملغي*");

double CollectionReport::Result::total() const {
    double sum = 0;
    // The running sum goes through CleanDecimal after every receipt, not once at the end.
    for (const Row &r : rows) sum = CleanDecimal(sum + r.Cash + r.Cheque);
    return sum;
}

double CollectionReport::Result::cash() const {
    double sum = 0;
    for (const Row &r : rows) sum = CleanDecimal(sum + r.Cash);
    return sum;
}

double CollectionReport::Result::cheque() const {
    double sum = 0;
    for (const Row &r : rows) sum = CleanDecimal(sum + r.Cheque);
    return sum;
}

// Lines of 100 and 50 with PaymentType 1 and one of 200 with PaymentType 2 give Cash 150 and
// Cheque 200; a kind without lines gives 0. The cast orders by number, so receipt 10 comes before
// 9.
bool CollectionReport::query(const QSqlDatabase &db, const QDate &day, QString *error) {
    // The sums compare the receipt number only, as the receipt lines are kept by it.
    static const QString sql = QStringLiteral(
        "SELECT h.Code, h.Dat, h.CustName,"
        " ifnull((SELECT sum(a.Amount) FROM TblTransactions a"
        "   WHERE a.Code = h.Code AND a.PaymentType = 1), 0) AS Cash,"
        " ifnull((SELECT sum(a.Amount) FROM TblTransactions a"
        "   WHERE a.Code = h.Code AND a.PaymentType = 2), 0) AS Cheque"
        " FROM Header h WHERE h.Type = 'P' AND h.Dat = :T1"
        " AND EXISTS (SELECT 1 FROM TblTransactions t WHERE t.Code = h.Code AND t.Type = h.Type)"
        " GROUP BY h.Code, h.Dat, h.CustName ORDER BY CAST(h.Code AS REAL) DESC");
    // Cleared before the read, so that after a failure no earlier day's result is left to print.
    m_last.reset();
    Result result;
    result.day = day;
    const bool ok = Sql::forEachRow(db, sql, {{QStringLiteral(":T1"), DateText(day)}},
                                    [&result](const QSqlRecord &r) {
        Row row;
        row.Code = r.value(0);
        row.Dat = r.value(1).toString();
        // Only a NULL name is replaced; an empty text stays empty.
        row.Name = r.isNull(2) ? VoidName : r.value(2).toString();
        row.Cash = CleanDecimal(r.value(3).toDouble());
        row.Cheque = CleanDecimal(r.value(4).toDouble());
        result.rows.append(row);
    }, error);
    if (!ok) return false;
    m_last = result;
    return true;
}
