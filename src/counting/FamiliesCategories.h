#pragma once
// The categories of a loyalty tier and the lines of a families count, without pixels: the
// category query, one line per category for a fresh count, the tier's name, and the photos a
// fresh count must not inherit.

#include <QList>
#include <QSqlDatabase>
#include <QString>

struct OrderClass;
struct StockTrans;

class FamiliesCategories {
public:
    // One row of the tier's category list, in LoyalityCategoriesTrans Serial order.
    struct Category {
        double extraPoint = 0;  // the tier's extra-points target (its header's)
        QString extraPointText; // the same as shown: empty when the header has none
        double code = 0;        // CategoryCode
        QString name;           // Name in Categories
        double targetQty = 0;
        double targetFaces = 0;
        double pictures = 0;    // the number of pictures the tier asks for
    };

    // The categories of tier `tier` (bound); with `onlyCode`, those of that code alone. `ok`,
    // when given, is false for a failed read (then the list is empty).
    static QList<Category> forTier(const QSqlDatabase &db, int tier, bool *ok = nullptr);
    static QList<Category> forTier(const QSqlDatabase &db, int tier, double onlyCode, bool *ok = nullptr);

    // The line a category gets when a count is started.
    static StockTrans freshLine(const Category &category);
    // A document without lines gets one per category, in list order; one that has lines keeps
    // them untouched. True when lines were created.
    static bool createLines(OrderClass &document, const QList<Category> &categories);

    // Name of the last Ratting row of the tier; `current` when there is none or the read fails.
    static QString tierName(const QSqlDatabase &db, int tier, const QString &current);

    // A fresh count's number may carry photos of a count left unsaved without the frame's
    // confirmation; they are not this count's. Deletes them unless a stored families count has
    // this number. False when the check or the delete fails.
    static bool dropLeftoverPhotos(const QSqlDatabase &db, double documentCode, QString *error = nullptr);
};
