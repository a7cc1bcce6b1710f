#include "archive/DayLists.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/StockTrans.h"

#include <QSqlQuery>

namespace {

using C = DayLists::Column;
using K = DayLists::Kind;

// A line's amount in each list: the net line amount, or for returns the base units only.
QString linesTotal(const char *amount) {
    return QStringLiteral("(SELECT sum(%1) FROM StockTransactions s WHERE s.Code = h.Code AND s.Type = h.Type)")
        .arg(QLatin1String(amount));
}

// The net line amount, summed over the lines in which no column of it is empty (the others add
// nothing to a sum), as the index of line amounts holds them. The gross part is worked out once
// per line, by the same operations in the same order as LineNetAmountSql; LIMIT keeps the inner
// select apart, so that its expression is not copied into both places of the outer one.
QString netLinesTotal() {
    return QStringLiteral(
        "(SELECT sum(g - g * d / 100) FROM (SELECT QTY * Price + Price2 * Equivalance * Price AS g,"
        " Discount AS d FROM StockTransactions s WHERE s.Type = h.Type AND s.Code = h.Code"
        " AND QTY IS NOT NULL AND Price IS NOT NULL AND Price2 IS NOT NULL"
        " AND Equivalance IS NOT NULL AND Discount IS NOT NULL LIMIT -1))");
}

QString querySql(K kind, bool allApproved) {
    QString name = QStringLiteral("h.CustName");
    QString total;
    QString where = QStringLiteral("h.Type = :T1 AND h.Dat = :T2");
    QString order;
    switch (kind) {
    case K::Orders:
    case K::Invoices: total = netLinesTotal(); break;
    case K::Receipts:
        name = QStringLiteral("c.Name");
        total = QStringLiteral("ifnull((SELECT sum(t.Amount) FROM TblTransactions t"
                               " WHERE t.Code = h.Code AND t.Type = h.Type), 0)");
        break;
    case K::Returns:
        name = QStringLiteral("c.Name");
        total = linesTotal("QTY * Price");
        break;
    case K::Visits: break;
    case K::Approved:
        total = netLinesTotal();
        where = allApproved ? QStringLiteral("h.Type = :T1") : QStringLiteral("h.Type = :T1 AND h.Status = 1");
        order = QStringLiteral(" ORDER BY h.Dat DESC");
        break;
    }
    return QStringLiteral("SELECT h.Code AS Code, %1 AS Name, h.Dat AS Dat, %2 AS Total, h.Remarks AS Remarks"
                          " FROM Header h INNER JOIN Customers c ON c.Code = h.Customer WHERE %3%4")
        .arg(name, total.isEmpty() ? QStringLiteral("NULL") : total, where, order);
}

// The approved orders on the two indexes kept for them: the headers' own, whose columns are all
// the list shows, and the lines' net amounts, each worked out when its line was stored. The
// type is written out because an index kept for one type serves only a query that names it.
// The figures are those of the plain query: the same amounts, added in the same order.
QString approvedSql(bool allApproved) {
    return QStringLiteral("SELECT h.Code AS Code, h.CustName AS Name, h.Dat AS Dat,"
                          " (SELECT sum(%1) FROM StockTransactions s INDEXED BY ix_StockTransactions_approved_net"
                          " WHERE s.Type = 'L' AND s.Code = h.Code AND QTY IS NOT NULL AND Price IS NOT NULL"
                          " AND Price2 IS NOT NULL AND Equivalance IS NOT NULL AND Discount IS NOT NULL) AS Total,"
                          " h.Remarks AS Remarks FROM Header h%2 INNER JOIN Customers c ON c.Code = h.Customer"
                          " WHERE h.Type = 'L'%3 ORDER BY h.Dat DESC")
        .arg(QLatin1String(LineNetAmountSql),
             allApproved ? QString() : QStringLiteral(" INDEXED BY ix_Header_approved_list"),
             allApproved ? QString() : QStringLiteral(" AND h.Status = 1"));
}

}  // namespace

const QList<DayLists::Member> &DayLists::members() {
    static const QList<Member> list{
        {K::Orders, QStringLiteral("OrdersView"), 0, QStringLiteral("O"), false,
         {C::Code, C::Name, C::Dat, C::Total, C::Remarks}, 4},
        {K::Receipts, QStringLiteral("InvoicesView"), 1, QStringLiteral("P"), true,
         {C::Code, C::Name, C::Dat, C::Total}, 5},
        {K::Returns, QStringLiteral("AllReturnsView"), 3, QStringLiteral("X"), true,
         {C::Code, C::Name, C::Dat, C::Total}, 4},
        {K::Visits, QStringLiteral("visitView"), 6, QStringLiteral("V"), false,
         {C::Code, C::Name, C::Dat, C::Remarks}, -1},
        {K::Approved, QStringLiteral("ApprovedOrderView"), 7, QStringLiteral("L"), false,
         {C::Code, C::Name, C::Dat, C::Total, C::Remarks}, 4},
        {K::Invoices, QStringLiteral("AllInvoicesView"), 8, QStringLiteral("S"), false,
         {C::Code, C::Name, C::Dat, C::Total, C::Remarks}, 4},
    };
    return list;
}

const DayLists::Member &DayLists::member(Kind kind) {
    for (const Member &m : members())
        if (m.kind == kind) return m;
    return members().first();
}

const DayLists::Member *DayLists::member(const QString &view) {
    for (const Member &m : members())
        if (m.view == view) return &m;
    return nullptr;
}

bool DayLists::read(const QSqlDatabase &db, Kind kind, const QDate &day, QList<DayListRow> *rows,
                    bool allApproved) {
    const Member &m = member(kind);
    Sql::Params params{{QStringLiteral(":T1"), m.type}};
    if (kind != K::Approved) params.insert(QStringLiteral(":T2"), DateText(day));
    // Read by position: a record with its field names for each of thousands of rows costs more
    // than the row itself.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A file whose indexes for the approved list are missing still lists them, the slow way.
    const bool fast = kind == K::Approved && m.type == QLatin1String("L") && q.prepare(approvedSql(allApproved));
    if (!fast) {
        if (!q.prepare(querySql(kind, allApproved))) return false;
        for (auto it = params.cbegin(); it != params.cend(); ++it) q.bindValue(it.key(), it.value());
    }
    const bool ok = q.exec();
    QList<DayListRow> out;
    while (ok && q.next()) {
        DayListRow row;
        row.Code = q.value(0);
        row.Name = q.value(1).toString();
        row.Dat = q.value(2).toString();
        const QVariant total = q.value(3);
        if (!total.isNull()) row.Total = CleanDecimal(total.toDouble());
        row.Remarks = q.value(4).toString();
        out << row;
    }
    if (!ok) return false;
    if (rows) *rows = std::move(out);
    return true;
}
