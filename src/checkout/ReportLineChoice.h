#pragma once
// Writing the report-line choice of a saved document: each line's tick (CK) becomes
// ShowInReport of its StockTransactions rows, one update per line in list order, each by
// itself. A failing update stops there: the lines before it keep their new flag.

#include "core/records/OrderClass.h"

#include <QSqlDatabase>
#include <QString>

namespace ReportLineChoice {
inline const QString SaveFailedMessage = QStringLiteral("تعذر حفظ اختيار الأصناف للتقرير: ");
bool save(const QSqlDatabase &db, const OrderClass &doc, QString *error = nullptr);
}  // namespace ReportLineChoice
