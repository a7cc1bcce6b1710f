/*
 * Proposes codes for new customers and checks typed ones. next combines the device's base with the
 * greatest stored code, while refusal parses the text with parseCode and then asks inUse whether
 * the code is taken. Nothing is reserved or written, so a proposed code stays free only until a
 * customer is stored with it.
 */
#include "customers/CustomerNumbering.h"

#include "core/Sql.h"
#include "core/database/ConfigTables.h"
#include "customers/Numbering.h"


namespace CustomerNumbering {

std::optional<qint64> next(const QSqlDatabase &db, QString *refusal) {
    const auto refuse = [refusal](const QString &why) {
        if (refusal) *refusal = why;
        return std::nullopt;
    };
    const ConfigTables::Int device = ConfigTables::readDeviceInfo(db).deviceNumber();
    if (!device) return refuse(NoDeviceMessage);
    const ConfigTables::Int base = ConfigTables::deviceBase(*device);
    if (!base) return refuse(Numbering::TooLargeMessage);
    // Codes are numbers; a stray text in the column must not win the max.
    const QVariant max = Sql::scalar(
        db, QStringLiteral("SELECT max(Code) FROM Customers WHERE typeof(Code) IN ('integer', 'real')"));
    // max() over no numeric codes gives NULL, so the first customer gets the base itself.
    if (!max.isValid() || max.isNull()) return *base;
    const std::optional<qint64> following = Numbering::after(max);
    if (!following) return refuse(Numbering::TooLargeMessage);
    // With a base of 5000, a greatest code of 4200 gives 5000 and one of 5003 gives 5004.
    return *following > *base ? *following : *base;
}

std::optional<qint64> parseCode(const QString &text) {
    QString digits = text.trimmed();
    for (QChar &c : digits) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669) c = QChar(u'0' + (u - 0x0660));
        else if (u >= 0x06F0 && u <= 0x06F9) c = QChar(u'0' + (u - 0x06F0));
    }
    // Fifteen digits fit in 64 bits, so toLongLong cannot overflow, and are still exact as a
    // double.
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
    // Tested before the lookup, since the customer's own row would otherwise make his unchanged
    // code look taken.
    if (ownCode && *code == *ownCode) return {};
    if (inUse(db, *code)) return QStringLiteral("رمز الزبون %1 مستخدم لزبون آخر").arg(*code);
    return {};
}

}  // namespace CustomerNumbering
