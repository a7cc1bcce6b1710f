#include "archive/DayLists.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/StockTrans.h"

#include <QSqlRecord>

namespace {

using C = DayLists::Column;
using K = DayLists::Kind;

// A line's amount in each list: the net line amount, or for returns the base units only.
QString linesTotal(const char *amount) {
    return QStringLiteral("(SELECT sum(%1) FROM StockTransactions s WHERE s.Code = h.Code AND s.Type = h.Type)")
        .arg(QLatin1String(amount));
}

QString querySql(K kind, bool allApproved) {
    QString name = QStringLiteral("h.CustName");
    QString total;
    QString where = QStringLiteral("h.Type = :T1 AND h.Dat = :T2");
    QString order;
    switch (kind) {
    case K::Orders:
    case K::Invoices: total = linesTotal(LineNetAmountSql); break;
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
        total = linesTotal(LineNetAmountSql);
        where = allApproved ? QStringLiteral("h.Type = :T1") : QStringLiteral("h.Type = :T1 AND h.Status = 1");
        order = QStringLiteral(" ORDER BY h.Dat DESC");
        break;
    }
    return QStringLiteral("SELECT h.Code AS Code, %1 AS Name, h.Dat AS Dat, %2 AS Total, h.Remarks AS Remarks"
                          " FROM Header h INNER JOIN Customers c ON c.Code = h.Customer WHERE %3%4")
        .arg(name, total.isEmpty() ? QStringLiteral("NULL") : total, where, order);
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
    QList<DayListRow> out;
    const bool ok = Sql::forEachRow(db, querySql(kind, allApproved), params, [&](const QSqlRecord &r) {
        DayListRow row;
        row.Code = r.value(0);
        row.Name = r.value(1).toString();
        row.Dat = r.value(2).toString();
        const QVariant total = r.value(3);
        if (!total.isNull()) row.Total = CleanDecimal(total.toDouble());
        row.Remarks = r.value(4).toString();
        out << row;
    });
    if (!ok) return false;
    if (rows) *rows = std::move(out);
    return true;
}
