/*
 * Reads the category list of a loyalty tier and turns it into the starting lines of a families
 * count. Both forTier variants share one query text and one runner, and the list they return is
 * what createLines expects, one freshLine per entry. It also looks up the tier's name and clears
 * photos filed under a number that no stored families count owns. No state is kept here:
 * connection and document come from the caller.
 */
#include "counting/FamiliesCategories.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/OrderClass.h"
#include "core/records/StockTrans.h"
#include "core/records/Stored.h"
#include "counting/LoyaltyPhotoStore.h"

#include <QSqlRecord>

namespace {
// %1 takes either nothing or one more condition on the category; the values themselves are bound.
// Both joins are inner, so a category without a row in Categories, or one without a header, drops
// out of the list.
const QString Query = QStringLiteral(
    "SELECT LoyalityCategoriesHeader.ExtraPoint, LoyalityCategoriesTrans.CategoryCode, "
    "Categories.Name, LoyalityCategoriesTrans.Qty, LoyalityCategoriesTrans.Face, "
    "LoyalityCategoriesTrans.PicCount FROM LoyalityCategoriesTrans "
    "INNER JOIN Categories ON Categories.Code = LoyalityCategoriesTrans.CategoryCode "
    "INNER JOIN LoyalityCategoriesHeader ON LoyalityCategoriesHeader.Code = LoyalityCategoriesTrans.Code "
    "WHERE LoyalityCategoriesHeader.Typ = :T%1 ORDER BY LoyalityCategoriesTrans.Serial");

QList<FamiliesCategories::Category> run(const QSqlDatabase &db, const QString &sql,
                                        const Sql::Params &params, bool *ok) {
    QList<FamiliesCategories::Category> out;
    const bool read = Sql::forEachRow(db, sql, params, [&out](const QSqlRecord &r) {
        const QVariant target = r.value(0);
        bool number = false;
        const double value = target.toDouble(&number);
        // Null is asked first, because a null can convert to 0 and would then show as a target of
        // zero. A text that is no number is shown as it stands, while its value counts as 0.
        const QString shown = target.isNull() ? QString() : number ? NumberText(value) : target.toString();
        // Filled by position: the SELECT columns and the fields of Category must keep the same
        // order.
        out.append({value, shown, r.value(1).toDouble(), r.value(2).toString(), r.value(3).toDouble(),
                    r.value(4).toDouble(), r.value(5).toDouble()});
    });
    // A read that breaks off halfway must not pass for a shorter category list.
    if (!read) out.clear();
    if (ok) *ok = read;
    return out;
}
}  // namespace

QList<FamiliesCategories::Category> FamiliesCategories::forTier(const QSqlDatabase &db, int tier, bool *ok) {
    return run(db, Query.arg(QString()), {{QStringLiteral(":T"), tier}}, ok);
}

QList<FamiliesCategories::Category> FamiliesCategories::forTier(const QSqlDatabase &db, int tier,
                                                                double onlyCode, bool *ok) {
    return run(db, Query.arg(QStringLiteral(" AND LoyalityCategoriesTrans.CategoryCode = :C")),
               {{QStringLiteral(":T"), tier}, {QStringLiteral(":C"), Stored::number(onlyCode)}}, ok);
}

StockTrans FamiliesCategories::freshLine(const Category &category) {
    StockTrans line;
    line.ItemCode = category.code;
    line.ItemName = category.name;
    line.QTY = 0;
    line.Bonos = 0;
    line.Price = category.targetQty;
    line.Discount = category.targetFaces;
    line.QTY1 = category.pictures;
    line.Equivalance = 1;
    line.Total = 0;
    line.Serial = 0;
    line.ExternalCode = Stored::number(category.code).toString();
    line.Parent1 = line.Parent2 = line.Parent3 = line.Parent4 = line.Parent5 = line.Parent6 = 0;
    return line;
}

bool FamiliesCategories::createLines(OrderClass &document, const QList<Category> &categories) {
    if (!document.Stock.isEmpty() || categories.isEmpty()) return false;
    for (const Category &c : categories) document.Stock.append(freshLine(c));
    return true;
}

QString FamiliesCategories::tierName(const QSqlDatabase &db, int tier, const QString &current) {
    QString name = current;
    Sql::forEachRow(db, QStringLiteral("SELECT Name FROM Ratting WHERE Code = :C"),
                    {{QStringLiteral(":C"), tier}},
                    [&name](const QSqlRecord &r) { name = r.value(0).toString(); });
    return name;
}

bool FamiliesCategories::dropLeftoverPhotos(const QSqlDatabase &db, double documentCode, QString *error) {
    bool ok = false;
    const QVariant stored = Sql::scalar(
        db, QStringLiteral("SELECT count(*) FROM Header WHERE Type = 'A' AND Code = :C"),
        {{QStringLiteral(":C"), Stored::number(documentCode)}}, &ok, error);
    // Without an answer nothing is deleted, since the photos could belong to a stored count.
    if (!ok) return false;
    if (stored.toInt() > 0) return true;
    return LoyaltyPhotoStore(db).deleteForDocument(documentCode, error);
}
