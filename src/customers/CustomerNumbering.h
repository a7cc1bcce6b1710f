#pragma once
// Codes of customers made on the device, and the checks a typed code must pass.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

namespace CustomerNumbering {

// Told when there is no device number to make codes from.
inline const QString NoDeviceMessage = QStringLiteral("لا يوجد رقم للجهاز، يرجى تنزيل البيانات أولاً");

// The code a new customer gets: the greatest customer code plus one, but never below the
// device's base (ConfigTables::deviceBase). No value without a device number, or when the
// base or the code does not fit in 64 bits; *refusal then says why.
std::optional<qint64> next(const QSqlDatabase &db, QString *refusal = nullptr);

// A typed code read as a whole number (blanks around it allowed, Arabic-Indic digits too).
std::optional<qint64> parseCode(const QString &text);

bool inUse(const QSqlDatabase &db, qint64 code);

// Empty when `text` may become the code of a new customer (or the new code of one whose
// code is `ownCode`); otherwise the message that says why not.
QString refusal(const QSqlDatabase &db, const QString &text,
                std::optional<qint64> ownCode = std::nullopt);

}  // namespace CustomerNumbering
