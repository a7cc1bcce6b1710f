#pragma once
// Document numbers. Orders count up from the device's base in OrderSerial; every other type
// counts from 1 within its type. Only saved headers count, so a document dropped unsaved
// gives its number to the next one of its type.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

namespace Numbering {
// Told when a code cannot be formed.
inline const QString TooLargeMessage =
    QStringLiteral("تعذر إعطاء رقم جديد: الرقم التالي أكبر من أن يُخزَّن");
// The code after a stored code: its whole part plus one. No value when `greatest` is no
// number or the code after it does not fit in 64 bits.
std::optional<qint64> after(const QVariant &greatest);
}  // namespace Numbering

namespace OrderNumbering {
// The greatest order code above the base plus one, or the base plus one. When OrderSerial
// holds no row (or a row without a value) the greatest order code plus one, so no stored
// order number is handed out again. No value when the tables cannot be read, or when the
// number does not fit (*error is then Numbering::TooLargeMessage).
std::optional<qint64> next(const QSqlDatabase &db, QString *error = nullptr);
}  // namespace OrderNumbering

namespace TypeNumbering {
// The greatest code of the type plus one, 1 for the first of its type.
std::optional<qint64> next(const QSqlDatabase &db, const QString &type, QString *error = nullptr);
}  // namespace TypeNumbering
