/*
 * Works out the next receipt number from the stored receipts and the configured range, and tells
 * the user when there is none. next() only reads and returns a Result; take() calls it and turns
 * anything but a number into an alert, the way back and a 0.
 */
#include "receipts/ReceiptNumbering.h"

#include "core/Sql.h"
#include "core/database/ConfigTables.h"
#include "customers/Numbering.h"
#include "platform/MobileServices.h"

#include <QSqlRecord>
#include <cmath>

namespace ReceiptNumbering {

Result next(const QSqlDatabase &db) {
    Result r;
    QVariant greatest;
    QString error;
    const bool read = Sql::forEachRow(
        db, QStringLiteral("SELECT max(Code) FROM Header WHERE Type = :T1"),
        {{QStringLiteral(":T1"), QStringLiteral("P")}},
        [&](const QSqlRecord &row) { greatest = row.value(0); }, &error);
    if (!read) {
        r.error = error;
        return r;
    }
    // max() over no rows still gives one row holding NULL. That and a text that is no number both
    // count as nothing stored.
    bool isNumber = false;
    const bool stored = !greatest.isNull() && std::isfinite(greatest.toDouble(&isNumber)) && isNumber;
    const ConfigTables::SalesManGeneralSettings range = ConfigTables::readSalesManGeneralSettings(db);
    // Past this return ReceiptFrm has a value whenever nothing is stored, which the dereference
    // below relies on.
    if (!stored && !range.ReceiptFrm) {
        r.kind = Result::Kind::Number;
        r.number = 1;
        r.unnumbered = true;
        return r;
    }
    // A number past 64 bits cannot be formed: the range counts as used up.
    const std::optional<qint64> candidate = Numbering::after(stored ? greatest : QVariant(*range.ReceiptFrm));
    // With ReceiptFrm 100, ReceiptTo 103 and no receipts, 101 is given, then 102 once 101 is
    // stored; 103 is refused.
    if (!candidate || *candidate >= range.ReceiptTo.value_or(0)) {
        r.kind = Result::Kind::Exhausted;
        return r;
    }
    r.kind = Result::Kind::Number;
    r.number = *candidate;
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
