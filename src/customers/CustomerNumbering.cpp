#include "customers/CustomerNumbering.h"

#include "core/records/Stored.h"
#include "core/Sql.h"
#include "core/database/ConfigTables.h"
#include "customers/Numbering.h"

#include <cmath>

namespace CustomerNumbering {

namespace {
constexpr qint64 kBaseFactor = 100000;
}

std::optional<qint64> deviceNumber(const QSqlDatabase &db) {
    const ConfigTables::DeviceInfo info = ConfigTables::readDeviceInfo(db);
    if (!info.hasRow()) return std::nullopt;
    return info.ID.value_or(0);
}

std::optional<qint64> next(const QSqlDatabase &db) {
    const std::optional<qint64> device = deviceNumber(db);
    if (!device) return std::nullopt;
    const qint64 base = *device * kBaseFactor;
    // Codes are numbers; a stray text in the column must not win the max.
    const QVariant max = Sql::scalar(
        db, QStringLiteral("SELECT max(Code) FROM Customers WHERE typeof(Code) IN ('integer', 'real')"));
    if (!max.isValid() || max.isNull()) return base;
    const qint64 following = qint64(std::floor(max.toDouble())) + 1;
    return following > base ? following : base;
}

std::optional<qint64> parseCode(const QString &text) {
    QString digits = text.trimmed();
    for (QChar &c : digits) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669) c = QChar(u'0' + (u - 0x0660));
        else if (u >= 0x06F0 && u <= 0x06F9) c = QChar(u'0' + (u - 0x06F0));
    }
    if (digits.isEmpty() || digits.size() > 15) return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9') return std::nullopt;
    return digits.toLongLong();
}

bool inUse(const QSqlDatabase &db, qint64 code) {
    return Sql::scalar(db, QStringLiteral("SELECT count(*) FROM Customers WHERE Code = :T1"),
                       {{QStringLiteral(":T1"), code}})
               .toLongLong() > 0;
}

QString refusal(const QSqlDatabase &db, const QString &text, std::optional<qint64> ownCode) {
    const std::optional<qint64> code = parseCode(text);
    if (!code) return QStringLiteral("رمز الزبون يجب أن يكون رقماً صحيحاً");
    if (ownCode && *code == *ownCode) return {};
    if (inUse(db, *code)) return QStringLiteral("رمز الزبون %1 مستخدم لزبون آخر").arg(*code);
    return {};
}

QVariant codeValue(double code) { return Stored::number(code); }

}  // namespace CustomerNumbering
