#pragma once
// Holder of the current document. Writers put a fresh record in place of the old one
// (`Order::Ord = OrderClass();`); the line list keeps its identity across that, so list
// controls bound to `Order::Ord.Stock` never point at a dead object.

#include "core/records/OrderClass.h"

namespace Order {

inline OrderClass Ord;

}  // namespace Order
