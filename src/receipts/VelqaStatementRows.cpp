/*
 * Reads a customer's stored statement into records and turns a tapped record into the data for the
 * document lines. An empty list means that nothing is stored, no list at all that the read failed,
 * so a caller can keep what it shows.
 */
#include "receipts/VelqaStatementRows.h"

#include "core/Sql.h"
#include "core/records/Stored.h"

#include <QVariantMap>

std::optional<QList<Statemnt>> VelqaStatementRows::load(const QSqlDatabase &db, double customerCode) {
    QList<Statemnt> rows;
    const auto text = [](const QSqlRecord &r, const char *column) {
        return Stored::readText(r.value(QLatin1String(column)));
    };
    // Account is text: the code is bound as digits so that 7 finds "7".
    const bool ok = Sql::forEachRow(
        db, QStringLiteral("SELECT * FROM VelqaStatement WHERE Account = :T1 ORDER BY Lin"),
        {{QStringLiteral(":T1"), Stored::number(customerCode)}}, [&](const QSqlRecord &r) {
            Statemnt s;
            s.Dat = text(r, "Dat");
            s.TransType = text(r, "TransType");
            s.Debit = text(r, "Debit");
            s.Credit = text(r, "Credit");
            s.RunningBalance = text(r, "RunningBalance");
            s.Remarks = text(r, "Remarks");
            rows.append(s);
        });
    // Rows collected before the failure are dropped, so a partial statement never passes for a
    // whole one.
    if (!ok) return std::nullopt;
    return rows;
}

QVariantMap VelqaStatementRows::detailData(const Statemnt &row) {
    return {{QStringLiteral("Cod"), row.TransType},
            {QStringLiteral("Total"), row.Debit.isEmpty() ? row.Credit : row.Debit}};
}
