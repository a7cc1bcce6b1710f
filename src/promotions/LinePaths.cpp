/*
 * Sums quantities and free goods over the document lines that match an item's category path or a
 * single category. Matching is by exact value, and the sums go through AddAmounts.
 */
#include "promotions/LinePaths.h"

#include "core/Text.h"
#include "core/records/StockList.h"

#include <cmath>

namespace LinePaths {

namespace {
// One NaN or infinite value would otherwise spoil the whole sum.
double counted(double v) { return std::isfinite(v) ? v : 0; }
}  // namespace

Path of(const StockTrans &line) {
    return {line.Parent1, line.Parent2, line.Parent3, line.Parent4, line.Parent5, line.Parent6};
}

bool related(Relation relation, const Path &line, const Path &item) {
    if (relation == Relation::SamePath) return line == item;
    // Levels are compared only at the same position: 5 at level 1 does not match 5 at level 2,
    // which contains() would accept.
    for (std::size_t k = 0; k < line.size(); ++k)
        if (line[k] == item[k]) return true;
    return false;
}

bool contains(const Path &line, double category) {
    for (double level : line)
        if (level == category) return true;
    return false;
}

double countedQuantity(const StockList &lines, Relation relation, const Path &item, double itemCode,
                       double qty) {
    // The item's own lines are skipped below because `qty` stands for them. With 4 entered, 3 on
    // its old line and 6 on a related line, the result is 10.
    double sum = counted(qty);
    for (const StockTrans &t : lines)
        if (t.ItemCode != itemCode && related(relation, of(t), item)) sum = AddAmounts(sum, counted(t.QTY));
    return sum;
}

double givenBonus(const StockList &lines, Relation relation, const Path &item) {
    double sum = 0;
    for (const StockTrans &t : lines)
        if (related(relation, of(t), item)) sum = AddAmounts(sum, counted(t.Bonos));
    return sum;
}

double givenBonusUnder(const StockList &lines, double category) {
    double sum = 0;
    for (const StockTrans &t : lines)
        if (contains(of(t), category)) sum = AddAmounts(sum, counted(t.Bonos));
    return sum;
}

}  // namespace LinePaths
