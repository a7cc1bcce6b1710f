#include "customers/Numbering.h"

#include "core/Sql.h"

#include <QSqlRecord>
#include <cmath>

namespace {

// First column of the first row; *found tells whether that value is set. False when the
// query fails.
bool readOne(const QSqlDatabase &db, const QString &sql, const Sql::Params &params,
             double *value, bool *found, QString *error) {
    *found = false;
    bool first = true;
    return Sql::forEachRow(
        db, sql, params,
        [&](const QSqlRecord &row) {
            if (!first) return;
            first = false;
            if (row.isNull(0)) return;
            bool isNumber = false;
            *value = row.value(0).toDouble(&isNumber);
            *found = isNumber;
        },
        error);
}

qint64 after(double code) { return qint64(std::floor(code)) + 1; }

}  // namespace

namespace OrderNumbering {

std::optional<qint64> next(const QSqlDatabase &db, QString *error) {
    QString err;
    double base = 0;
    bool hasBase = false;
    if (!readOne(db, QStringLiteral("SELECT Code FROM OrderSerial LIMIT 1"), {}, &base, &hasBase,
                 &err)) {
        if (error) *error = err;
        return std::nullopt;
    }
    double greatest = 0;
    bool hasOrder = false;
    const bool ok =
        hasBase ? readOne(db,
                          QStringLiteral("SELECT MAX(Code) FROM Header WHERE Type = 'O' AND "
                                         "Code > :T1"),
                          {{QStringLiteral(":T1"), base}}, &greatest, &hasOrder, &err)
                : readOne(db, QStringLiteral("SELECT MAX(Code) FROM Header WHERE Type = 'O'"), {},
                          &greatest, &hasOrder, &err);
    if (!ok) {
        if (error) *error = err;
        return std::nullopt;
    }
    if (hasOrder) return after(greatest);
    return hasBase ? after(base) : 1;
}

}  // namespace OrderNumbering

namespace TypeNumbering {

std::optional<qint64> next(const QSqlDatabase &db, const QString &type, QString *error) {
    QString err;
    double greatest = 0;
    bool found = false;
    if (!readOne(db, QStringLiteral("SELECT MAX(Code) FROM Header WHERE Type = :T1"),
                 {{QStringLiteral(":T1"), type}}, &greatest, &found, &err)) {
        if (error) *error = err;
        return std::nullopt;
    }
    return found ? after(greatest) : 1;
}

}  // namespace TypeNumbering

