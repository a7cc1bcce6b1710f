#pragma once
// Codes of customers made on the device, and the checks a typed code must pass.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

namespace CustomerNumbering {

// ID of the last DeviceInfo row (an empty ID counts as 0); no value without a row.
std::optional<qint64> deviceNumber(const QSqlDatabase &db);

// The code a new customer gets: the greatest customer code plus one, but never below the
// device's base, the device number followed by five zeros. No value without a device number.
std::optional<qint64> next(const QSqlDatabase &db);

// A typed code read as a whole number (blanks around it allowed, Arabic-Indic digits too).
std::optional<qint64> parseCode(const QString &text);

bool inUse(const QSqlDatabase &db, qint64 code);

// Empty when `text` may become the code of a new customer (or the new code of one whose
// code is `ownCode`); otherwise the message that says why not.
QString refusal(const QSqlDatabase &db, const QString &text,
                std::optional<qint64> ownCode = std::nullopt);

// A customer code as it is bound: whole numbers as integers, so TEXT columns hold "7",
// never "7.0".
QVariant codeValue(double code);

}  // namespace CustomerNumbering
