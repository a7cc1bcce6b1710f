#pragma once
// Turning a stored suggested order (B) into a new order in memory, topped up to the
// customer's safety stocks: a counted item orders what is missing up to its safety stock
// (nothing when the count reaches it), an uncounted target item orders its safety stock.
// A line that comes to 0 with no bonus and no second-unit quantity leaves the order, as
// item entry drops an all-zero line. Lines of items without a target keep their count.

#include "core/records/OrderClass.h"

#include <QSqlDatabase>

namespace SuggestedOrderConversion {

// The order's number: the greatest stored order Code plus one; 1 with none or on failure.
double nextOrderCode(const QSqlDatabase &db);

// Converts `doc` in place. A failing target read counts as no targets.
void run(const QSqlDatabase &db, OrderClass &doc);

}  // namespace SuggestedOrderConversion
