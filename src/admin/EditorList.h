#pragma once
// The list of an editor: code and name of every row of its table, in the table's own order.

#include "core/records/WsItem.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace EditorList {
// `sql` selects the code and then the name; an error gives no rows.
QList<WsItem> rows(const QSqlDatabase &db, const QString &sql);
// Whether `sql`, bound with :T1 = code, finds a row.
bool exists(const QSqlDatabase &db, const QString &sql, qint64 code);
// A decimal text, or no value: letters never reach a number column.
std::optional<double> decimal(const QString &text);
inline const QString NotNumberMessage = QStringLiteral("القيمة يجب أن تكون رقماً");
inline const QString CodeTakenMessage = QStringLiteral("هذا الرمز مستخدم");
inline const QString NoCategoryMessage = QStringLiteral("اختر فئة الصنف أولاً");
inline const QString NoCustomerMessage = QStringLiteral("اختر الزبون من القائمة أولاً");
// An editor saves only codes below its cap.
inline QString codeCapMessage(int cap) {
    return QStringLiteral("لا يحفظ هذا المحرر إلا الرموز الأقل من %1").arg(cap);
}
}  // namespace EditorList
