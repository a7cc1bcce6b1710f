#pragma once
// Loyalty tiers for the families count, over a built schema:
//   tier 2 (header 5, target 10): categories 31 (twice: targets 6/3/1 and 7/2/1), 32
//          (12/4/2), and 40, which is missing from Categories;
//   tier 3 (headers 6, target 20, and 7, target 30, one Typ): 33 (1/1/1), 31 (2/2/2) and 32
//          with no pictures asked (5/2/0);
//   tier 0 (header 8, no target): 32 (3/3/3).
// Targets are quantity/faces/pictures; the lists come in Serial order.

#include <QString>
#include <functional>

namespace TierFixture {

inline bool build(const std::function<bool(const QString &)> &exec) {
    for (const char *sql :
         {"INSERT INTO Categories (Code, Name) VALUES (31, 'شاي'), (32, 'قهوة'), (33, 'سكر')",
          "INSERT INTO Ratting (Code, Name) VALUES (2, 'فضي'), (3, 'ذهبي قديم'), (3, 'ذهبي')",
          "INSERT INTO LoyalityCategoriesHeader (Code, Typ, ExtraPoint) VALUES (5, 2, 10), (6, 3, 20), (7, 3, 30), "
          "(8, 0, NULL)",
          "INSERT INTO LoyalityCategoriesTrans (Code, CategoryCode, Qty, Face, PicCount, Serial) VALUES "
          "(5, 32, 12, 4, 2, 2), (5, 31, 6, 3, 1, 1), (5, 40, 9, 9, 9, 0), (5, 31, 7, 2, 1, 3), "
          "(6, 33, 1, 1, 1, 1), (7, 31, 2, 2, 2, 2), (6, 32, 5, 2, 0, 3), (8, 32, 3, 3, 3, 1)"})
        if (!exec(QString::fromUtf8(sql))) return false;
    return true;
}

}  // namespace TierFixture
