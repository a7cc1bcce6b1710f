#include "receipts/ReceiptNumbering.h"

#include "core/Sql.h"
#include "core/database/ConfigTables.h"
#include "platform/MobileServices.h"

#include <QSqlRecord>
#include <cmath>

namespace ReceiptNumbering {

Result next(const QSqlDatabase &db) {
    Result r;
    bool stored = false;
    double greatest = 0;
    QString error;
    const bool read = Sql::forEachRow(
        db, QStringLiteral("SELECT max(Code) FROM Header WHERE Type = :T1"),
        {{QStringLiteral(":T1"), QStringLiteral("P")}},
        [&](const QSqlRecord &row) {
            if (row.isNull(0)) return;
            bool isNumber = false;
            greatest = row.value(0).toDouble(&isNumber);
            stored = isNumber && std::isfinite(greatest);
        },
        &error);
    if (!read) {
        r.error = error;
        return r;
    }
    const ConfigTables::SalesManGeneralSettings range = ConfigTables::readSalesManGeneralSettings(db);
    if (!stored && !range.ReceiptFrm) {
        r.kind = Result::Kind::Number;
        r.number = 1;
        return r;
    }
    const qint64 candidate = (stored ? qint64(std::floor(greatest)) : *range.ReceiptFrm) + 1;
    if (candidate >= range.ReceiptTo.value_or(0)) {
        r.kind = Result::Kind::Exhausted;
        return r;
    }
    r.kind = Result::Kind::Number;
    r.number = candidate;
    return r;
}

qint64 take(const QSqlDatabase &db, MobileServices *services, const std::function<void()> &back) {
    const Result r = next(db);
    if (r.ok()) return r.number;
    const QString title = r.kind == Result::Kind::Exhausted ? QString() : QStringLiteral("خطأ");
    const QString message = r.kind == Result::Kind::Exhausted ? ExhaustedMessage : r.error;
    // The dialog does not hold the way out: the screen leaves at once, under the message.
    if (services) services->alert(title, message);
    if (back) back();
    return 0;
}

}  // namespace ReceiptNumbering
