#pragma once
// How the promotion rules relate a document line to the item being entered, by category
// path. Levels are compared by value, empty ones (0) and the 1 of lines rebuilt from stored
// documents included, so two paths that both leave a level empty share that level.

#include <array>

class StockList;
struct StockTrans;

namespace LinePaths {

using Path = std::array<double, 6>;  // Parent1 .. Parent6

Path of(const StockTrans &line);

enum class Relation {
    SamePath,     // all six levels equal, level by level
    SharesLevel,  // level N equal for at least one N
};
bool related(Relation relation, const Path &line, const Path &item);
// Any of the line's six levels equals the category, at whatever position.
bool contains(const Path &line, double category);

// The quantity that counts for a tier: `qty` plus the QTY of every line of another item in
// the relation. Second-unit quantities never count; a line without a value counts 0.
double countedQuantity(const StockList &lines, Relation relation, const Path &item, double itemCode,
                       double qty);
// Free goods given: the Bonos of every line in the relation, the item's own line included.
double givenBonus(const StockList &lines, Relation relation, const Path &item);
// Free goods given on the lines whose path contains the category.
double givenBonusUnder(const StockList &lines, double category);

}  // namespace LinePaths
