#include "sync/PhotoUploads.h"

#include "core/Sql.h"

namespace PhotoUploads {

namespace {
QString table(Kind kind) {
    return kind == Kind::Customer ? QStringLiteral("CustomerImages") : QStringLiteral("CustomerImagesLoyality");
}
}  // namespace

std::optional<QList<QSqlRecord>> waiting(const QSqlDatabase &db, Kind kind, QString *error) {
    const QString sql = kind == Kind::Customer
        ? QStringLiteral("SELECT p.Serial, p.CustomerCode, p.Img, p.Remarks, c.Name FROM CustomerImages p"
                         " INNER JOIN Customers c ON c.Code = p.CustomerCode WHERE p.Psts = 0")
        : QStringLiteral("SELECT h.CustName AS Name, p.CustomerCode, p.Sts, p.Remarks, p.Dat, p.Psts,"
                         " p.Serial, p.Category FROM CustomerImagesLoyality p"
                         " INNER JOIN Header h ON h.Code = p.Sts AND h.Type = 'A'"
                         " WHERE p.Psts = 0 ORDER BY p.Serial");
    QList<QSqlRecord> rows;
    if (!Sql::forEachRow(db, sql, {}, [&rows](const QSqlRecord &r) { rows << r; }, error)) return std::nullopt;
    return rows;
}

std::optional<QSqlRecord> photo(const QSqlDatabase &db, Kind kind, qint64 serial, QString *error) {
    std::optional<QSqlRecord> out;
    Sql::forEachRow(
        db,
        QStringLiteral("SELECT Img, CustomerCode, Sts, Remarks, Dat FROM %1 WHERE Serial = :S LIMIT 1").arg(table(kind)),
        {{QStringLiteral(":S"), serial}}, [&out](const QSqlRecord &r) { out = r; }, error);
    return out;
}

bool delivered(const QSqlDatabase &db, Kind kind, qint64 serial, QString *error) {
    const QString sql = kind == Kind::Customer
        ? QStringLiteral("UPDATE CustomerImages SET Psts = 1 WHERE Serial = :S")
        : QStringLiteral("DELETE FROM CustomerImagesLoyality WHERE Serial = :S");
    return Sql::exec(db, sql, {{QStringLiteral(":S"), serial}}, error);
}

}  // namespace PhotoUploads
