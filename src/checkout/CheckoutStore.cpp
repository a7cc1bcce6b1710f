/*
 * Runs the small queries of the checkout screens and turns the stored values into numbers and
 * text. All but the remark list work on the connection passed in. Each read fills its result from
 * a row callback, so without rows the result stays empty, while the one write hands back the
 * outcome of Sql::exec.
 */
#include "checkout/CheckoutStore.h"

#include "core/NoValue.h"
#include "core/Sql.h"
#include "core/records/Stored.h"

#include <QSqlRecord>

namespace CheckoutStore {

std::optional<double> customerWarehouse(const QSqlDatabase &db, double customerCode) {
    std::optional<double> found;
    // Each row overwrites found, so the last one wins. Any row leaves it set, which tells a
    // customer without a row apart from one whose value is no number.
    Sql::forEachRow(db, QStringLiteral("SELECT WareHouse FROM Customers WHERE Code = :T1"),
                    {{QStringLiteral(":T1"), Stored::number(customerCode)}},
                    [&](const QSqlRecord &r) { found = Stored::readNumber(r.value(0), NoValue); });
    return found;
}

QList<QPair<double, QString>> warehouses(const QSqlDatabase &db) {
    QList<QPair<double, QString>> out;
    Sql::forEachRow(db, QStringLiteral("SELECT Code, Name FROM WareHouses ORDER BY rowid"), {},
                    [&](const QSqlRecord &r) {
                        out.append({Stored::readNumber(Stored::readText(r.value(0)), NoValue),
                                    Stored::readText(r.value(1))});
                    });
    return out;
}

QStringList remarkNames(const QString &databasePath) {
    // Lives until the function returns, so it outlasts the read; the returned strings do not
    // depend on it.
    Sql::OwnConnection own(databasePath);
    QStringList out;
    Sql::forEachRow(own, QStringLiteral("SELECT Name FROM Remarks ORDER BY rowid"), {},
                    [&](const QSqlRecord &r) { out.append(Stored::readText(r.value(0))); });
    return out;
}

std::optional<QByteArray> itemPicture(const QSqlDatabase &db, double itemCode) {
    std::optional<QByteArray> found;
    // A row with a NULL picture gives a set but empty array, unlike no row at all.
    Sql::forEachRow(db, QStringLiteral("SELECT Picture FROM Item WHERE ItemCode = :T1"),
                    {{QStringLiteral(":T1"), Stored::number(itemCode)}},
                    [&](const QSqlRecord &r) { found = r.value(0).toByteArray(); });
    return found;
}

bool setShowInReport(const QSqlDatabase &db, double code, const QString &type, double itemCode,
                     bool show, QString *error) {
    // Type is matched along with Code, and every row of the item in that document gets the same
    // flag.
    return Sql::exec(db,
                     QStringLiteral("UPDATE StockTransactions SET ShowInReport = :T1 "
                                    "WHERE Code = :T2 AND Type = :T3 AND ItemCode = :T4"),
                     {{QStringLiteral(":T1"), show ? 1 : 0},
                      {QStringLiteral(":T2"), Stored::number(code)},
                      {QStringLiteral(":T3"), type},
                      {QStringLiteral(":T4"), Stored::number(itemCode)}},
                     error);
}

}  // namespace CheckoutStore
