/*
 * Holds the SQL that takes a photo from waiting to delivered. The list and the serial check share
 * one query body, so they agree on what waits; photo reads a single row again just before it is
 * sent, and delivered takes it out of the waiting set. All of them work on the connection the
 * caller passes.
 */
#include "sync/PhotoUploads.h"

#include "core/Sql.h"
#include "core/service/OnTheWire.h"

namespace PhotoUploads {

namespace {
// `columns` goes into the statement as it stands, so it must be fixed text using the aliases p and
// c, or p and h. The inner join leaves out photos whose owner's row is missing: a loyalty photo
// with Sts 12 is listed only if Header has a row with Code 12 and Type 'A'.
QString listSql(Kind kind, const QString &columns) {
    return kind == Kind::Customer
        ? QStringLiteral("SELECT %1 FROM CustomerImages p INNER JOIN Customers c ON c.Code = p.CustomerCode"
                         " WHERE p.Psts = 0").arg(columns)
        : QStringLiteral("SELECT %1 FROM CustomerImagesLoyality p INNER JOIN Header h ON h.Code = p.Sts AND h.Type = 'A'"
                         " WHERE p.Psts = 0 ORDER BY p.Serial").arg(columns);
}
}  // namespace

QString table(Kind kind) {
    return kind == Kind::Customer ? QStringLiteral("CustomerImages") : QStringLiteral("CustomerImagesLoyality");
}

// The table goes in with the serial because the two tables may both hold a serial 7.
QString wireKey(Kind kind, qint64 serial) { return OnTheWire::photo(table(kind), QString::number(serial)); }

std::optional<QList<QSqlRecord>> waiting(const QSqlDatabase &db, Kind kind, QString *error) {
    const QString sql = listSql(kind, kind == Kind::Customer
                                          ? QStringLiteral("p.Serial, p.CustomerCode, p.Remarks, c.Name")
                                          : QStringLiteral("h.CustName AS Name, p.CustomerCode, p.Sts, p.Remarks,"
                                                           " p.Dat, p.Psts, p.Serial, p.Category"));
    QList<QSqlRecord> rows;
    // Rows gathered before a failure are dropped, so a caller never takes part of the list for the
    // whole.
    if (!Sql::forEachRow(db, sql, {}, [&rows](const QSqlRecord &r) { rows << r; }, error)) return std::nullopt;
    return rows;
}

std::optional<QSet<qint64>> waitingSerials(const QSqlDatabase &db, Kind kind, QString *error) {
    QSet<qint64> serials;
    if (!Sql::forEachRow(db, listSql(kind, QStringLiteral("p.Serial")), {},
                         [&serials](const QSqlRecord &r) { serials.insert(r.value(0).toLongLong()); }, error))
        return std::nullopt;
    return serials;
}

// Reads the photo table without the join of listSql, so the owner's row is not checked again at
// sending.
std::optional<QSqlRecord> photo(const QSqlDatabase &db, Kind kind, qint64 serial, QString *error) {
    std::optional<QSqlRecord> out;
    Sql::forEachRow(db,
                    QStringLiteral("SELECT Img, CustomerCode, Sts, Remarks, Dat FROM %1 WHERE Psts = 0 AND Serial = :S"
                                   " LIMIT 1").arg(table(kind)),
                    {{QStringLiteral(":S"), serial}}, [&out](const QSqlRecord &r) { out = r; }, error);
    return out;
}

// There is no test of Psts, so a customer photo can still be shown after its upload.
std::optional<QByteArray> picture(const QSqlDatabase &db, qint64 serial, QString *error) {
    bool ok = false;
    const QVariant img = Sql::scalar(db, QStringLiteral("SELECT Img FROM CustomerImages WHERE Serial = :S LIMIT 1"),
                                     {{QStringLiteral(":S"), serial}}, &ok, error);
    if (!ok || !img.isValid()) return std::nullopt;
    return QByteArray::fromBase64(img.toByteArray());
}

// Either statement may run twice for a serial: the second run leaves the table as the first did.
bool delivered(const QSqlDatabase &db, Kind kind, qint64 serial, QString *error) {
    const QString sql = kind == Kind::Customer
        ? QStringLiteral("UPDATE CustomerImages SET Psts = 1 WHERE Serial = :S")
        : QStringLiteral("DELETE FROM CustomerImagesLoyality WHERE Serial = :S");
    return Sql::exec(db, sql, {{QStringLiteral(":S"), serial}}, error);
}

}  // namespace PhotoUploads
