#include "customers/Numbering.h"

#include "core/Sql.h"

#include <QSqlRecord>
#include <cmath>
#include <limits>

namespace Numbering {

std::optional<qint64> after(const QVariant &greatest) {
    if (greatest.typeId() == QMetaType::LongLong || greatest.typeId() == QMetaType::Int) {
        const qint64 code = greatest.toLongLong();
        if (code == std::numeric_limits<qint64>::max()) return std::nullopt;
        return code + 1;
    }
    bool isNumber = false;
    const double code = std::floor(greatest.toDouble(&isNumber));
    // 2^63 is the first whole double beyond 64 bits; every whole double below it has room for +1.
    if (!isNumber || !std::isfinite(code) || code >= 0x1p63 || code < -0x1p63) return std::nullopt;
    return qint64(code) + 1;
}

}  // namespace Numbering

namespace {

// The first column of the first row: no value when the query fails (*error says why), an
// invalid QVariant when there is no row or the value is NULL or no number.
std::optional<QVariant> numberValue(const QSqlDatabase &db, const QString &sql,
                                   const Sql::Params &params, QString *error) {
    bool ok = false;
    const QVariant value = Sql::scalar(db, sql, params, &ok, error);
    if (!ok) return std::nullopt;
    bool isNumber = false;
    value.toDouble(&isNumber);
    return value.isValid() && !value.isNull() && isNumber ? value : QVariant();
}

// The code after `greatest`, with the refusal told when it cannot be formed.
std::optional<qint64> following(const QVariant &greatest, QString *error) {
    const std::optional<qint64> code = Numbering::after(greatest);
    if (!code && error) *error = Numbering::TooLargeMessage;
    return code;
}

}  // namespace

namespace OrderNumbering {

std::optional<qint64> next(const QSqlDatabase &db, QString *error) {
    const std::optional<QVariant> base =
        numberValue(db, QStringLiteral("SELECT Code FROM OrderSerial LIMIT 1"), {}, error);
    if (!base) return std::nullopt;
    const bool hasBase = base->isValid();
    const std::optional<QVariant> greatest =
        hasBase ? numberValue(db,
                             QStringLiteral("SELECT MAX(Code) FROM Header WHERE Type = 'O' AND "
                                            "Code > :T1"),
                             {{QStringLiteral(":T1"), *base}}, error)
                : numberValue(db, QStringLiteral("SELECT MAX(Code) FROM Header WHERE Type = 'O'"),
                             {}, error);
    if (!greatest) return std::nullopt;
    if (greatest->isValid()) return following(*greatest, error);
    return hasBase ? following(*base, error) : 1;
}

}  // namespace OrderNumbering

namespace TypeNumbering {

std::optional<qint64> next(const QSqlDatabase &db, const QString &type, QString *error) {
    const std::optional<QVariant> greatest =
        numberValue(db, QStringLiteral("SELECT MAX(Code) FROM Header WHERE Type = :T1"),
                   {{QStringLiteral(":T1"), type}}, error);
    if (!greatest) return std::nullopt;
    return greatest->isValid() ? following(*greatest, error) : 1;
}

}  // namespace TypeNumbering
