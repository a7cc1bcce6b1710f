#pragma once
// The plan message of both plan saves: the rows that are not zero rows, in list order, each
// target as the row holds it ("null" for NULL) and the customer code as an integer. No
// declaration, no line break.

#include "reports/MonthlyPlanStore.h"

namespace MonthlyTargetXml {
QString build(const QList<MonthlyPlanStore::Row> &rows);
}
