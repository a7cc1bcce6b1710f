/*
 * Picks the best tier an item reaches at a quantity and scales it. The table value selects one SQL
 * text, best() binds the placeholders that text contains and returns its single row as a Lookup,
 * and the caller passes the amount and maximum on to scaled(). All statements yield the columns
 * Amount, Mx and Family, so one reader serves them all.
 */
#include "promotions/PromotionTiers.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"

#include <QSqlRecord>
#include <cmath>

namespace PromotionTiers {

namespace {

// best() recognises a path query by finding :P1 in the text, so these names must stay in step with
// its binding loop.
constexpr const char *OnPath = " IN (:P1, :P2, :P3, :P4, :P5, :P6)";

// With tiers of 1 at 10, 3 at 20 and 8 at 50, a quantity of 25 leaves the first two and the order
// takes 3. The type is joined into the text, so it must stay a fixed literal as in sqlOf.
QString schemeTiers(const char *type, bool byFamily, bool byPath, bool byPriceList) {
    QString sql = QStringLiteral("SELECT c.Amount AS Amount, max(c.Bonose) AS Mx, ") +
                  (byFamily ? QStringLiteral("h.FamilyCode") : QStringLiteral("0")) +
                  QStringLiteral(" AS Family FROM BonsesCategory c INNER JOIN BonosHeader h ON h.Code = c.BonosCode"
                                 " WHERE h.Type = '") +
                  QLatin1String(type) + QStringLiteral("' AND c.Amount <= :Q");
    if (byPath)
        sql += QStringLiteral(" AND c.ItemCode") + QLatin1String(OnPath);
    else
        sql += QStringLiteral(" AND h.FamilyCode = :C");
    if (byPriceList)
        sql += QStringLiteral(" AND h.Code IN (SELECT p.BonosCode FROM BonosePriceList p WHERE p.PriceList = :PL)");
    sql += byFamily ? QStringLiteral(" GROUP BY h.FamilyCode, c.Amount ORDER BY Mx DESC, c.Amount, h.FamilyCode")
                    : QStringLiteral(" GROUP BY c.Amount ORDER BY Mx DESC, c.Amount");
    return sql + QStringLiteral(" LIMIT 1");
}

QString olderTiers(const char *table, bool byPath) {
    // The constant 0 stands in for Family, as these tables are read without a scheme header.
    return QStringLiteral("SELECT Amount, max(Bonose) AS Mx, 0 AS Family FROM ") + QLatin1String(table) +
           QStringLiteral(" WHERE Amount <= :Q AND ItemCode") +
           (byPath ? QLatin1String(OnPath) : QLatin1String(" = :C")) +
           QStringLiteral(" GROUP BY Amount ORDER BY Mx DESC, Amount LIMIT 1");
}

QString sqlOf(Table table) {
    switch (table) {
    case Table::ItemBonus: return schemeTiers("3", false, false, false);
    case Table::ItemDiscount: return schemeTiers("4", false, false, false);
    case Table::CategoryDiscount: return schemeTiers("2", false, true, true);
    case Table::CategoryBonus: return schemeTiers("1", true, true, true);
    case Table::OlderItemBonus: return olderTiers("Bonses", false);
    case Table::OlderCategoryBonus: return olderTiers("BonsesCategories", true);
    }
    return {};
}

}  // namespace

Lookup best(const QSqlDatabase &db, Table table, double itemCode, const std::array<double, 6> &path,
            const QString &priceList, double qty) {
    const QString sql = sqlOf(table);
    Sql::Params params{{QStringLiteral(":Q"), qty}};
    // Only placeholders present in the statement are bound, so parameters and text always match.
    if (sql.contains(QLatin1String(":C"))) params[QStringLiteral(":C")] = Stored::number(itemCode);
    if (sql.contains(QLatin1String(":P1")))
        for (int k = 0; k < 6; ++k)
            params[QStringLiteral(":P%1").arg(k + 1)] = Stored::number(path[std::size_t(k)]);
    // A document without a price list matches none of the lists.
    if (sql.contains(QLatin1String(":PL")))
        params[QStringLiteral(":PL")] = priceList.isNull() ? QVariant() : QVariant(priceList);
    Lookup out;
    bool ok = true;
    const auto row = Sql::firstRow(db, sql, params, &ok);
    // Kept apart from an empty result, because the category discount zeroes its lines on failure
    // but leaves them when no tier exists.
    out.failed = !ok;
    if (!ok || !row) return out;
    out.found = true;
    out.amount = Stored::readNumber(row->value(QStringLiteral("Amount")), 0);
    out.maximum = Stored::readNumber(row->value(QStringLiteral("Mx")), 0);
    out.family = Stored::readNumber(row->value(QStringLiteral("Family")), 0);
    return out;
}

qint64 scaled(double qty, double amount, double maximum) {
    // The quotient is not cut before multiplying: 25 / 10 x 3 is 7.5 and gives 7, where whole
    // steps of 10 would give 6.
    const double raw = qty / amount * maximum;
    if (!std::isfinite(raw)) return 0;
    const double v = std::trunc(CleanDecimal(raw));
    // The bound lies just under the largest qint64, beyond which the cast would be undefined.
    if (std::fabs(v) >= 9.2e18) return 0;
    return qint64(v);
}

}  // namespace PromotionTiers
