#include "archive/CustomerOrderDetail.h"

#include "core/DocumentKinds.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/StockTrans.h"
#include "core/records/Stored.h"

#include <QSqlRecord>

CustomerOrderHead CustomerOrderDetail::readHead(const QSqlDatabase &db, const QString &code, const QString &type) {
    static const QString sql =
        QStringLiteral("SELECT h.Status, h.CustName, (SELECT sum(%1) FROM StockTransactions s"
                       " WHERE s.Code = h.Code AND s.Type = h.Type)"
                       " FROM Header h INNER JOIN Customers c ON c.Code = h.Customer"
                       " WHERE h.Code = :T1 AND h.Type = :T2")
            .arg(QLatin1String(LineNetAmountSql));
    CustomerOrderHead head;
    Sql::forEachRow(db, sql, {{QStringLiteral(":T1"), code}, {QStringLiteral(":T2"), type}},
                    [&](const QSqlRecord &r) {
                        head.found = true;
                        if (Stored::readInt(r.value(0)) == int(DocumentStatus::Posted)) head.posted = true;
                        head.name = Stored::readText(r.value(1));
                        const QVariant total = r.value(2);
                        head.total = total.isNull() ? QVariant() : QVariant(CleanDecimal(total.toDouble()));
                    });
    return head;
}
