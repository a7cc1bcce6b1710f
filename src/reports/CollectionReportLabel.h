#pragma once
// The printed collection report: the day's receipts with their cash and cheque sums and the
// totals, on the shared label frame.

#include "core/database/ConfigTables.h"
#include "reports/CollectionReport.h"

#include <QDateTime>
#include <QString>

namespace CollectionReportLabel {

// `result`: the rows and the day they were queried for; `printedAt`: one clock reading.
QString build(const ConfigTables::PrinterSetup &setup, const ConfigTables::Company &company,
              const CollectionReport::Result &result, const QDateTime &printedAt);

// 1000 + 45 per row + 3 x 75 dots.
int labelLength(int rows);

}  // namespace CollectionReportLabel
