/*
 * Reads a customer for editing and writes the edit back, moving all rows keyed on the code when
 * the code changes. A save first checks the warehouse, the stored row, the lock and the new code,
 * and only then opens a transaction. Inside it the customer row is updated first and the dependent
 * tables follow, each step running only if the one before succeeded. Callers learn the outcome
 * from the result's ok flag and error text.
 */
#include "customers/CustomerCodeChange.h"

#include "core/Sql.h"
#include "core/records/Stored.h"
#include "customers/CustomerNumbering.h"

#include <QSqlRecord>

namespace CustomerCodeChange {

namespace {
const QString kNoWareHouse = QStringLiteral("يرجى اختيار المستودع");
const QString kFailed = QStringLiteral("تعذر حفظ الزبون: ");
}  // namespace

// Gives no value when no row has this code, which save turns into an error before writing
// anything.
std::optional<EditedCustomer> load(const QSqlDatabase &db, double code) {
    const QList<QSqlRecord> rows =
        Sql::select(db, QStringLiteral("SELECT Code, Name, Telephone, Address, WareHouse, Sts "
                                       "FROM Customers WHERE Code = :T1"),
                    {{QStringLiteral(":T1"), Stored::number(code)}});
    if (rows.isEmpty()) return std::nullopt;
    const QSqlRecord &r = rows.first();
    EditedCustomer c;
    c.code = r.value(QStringLiteral("Code"));
    c.name = r.value(QStringLiteral("Name")).toString();
    c.telephone = r.value(QStringLiteral("Telephone")).toString();
    c.address = r.value(QStringLiteral("Address")).toString();
    c.wareHouse = r.value(QStringLiteral("WareHouse"));
    // Only a stored 1 locks the customer; NULL and other numbers leave the code editable.
    c.locked = !r.value(QStringLiteral("Sts")).isNull() && r.value(QStringLiteral("Sts")).toInt() == 1;
    return c;
}

CustomerEditResult save(const QSqlDatabase &db, const QVariant &oldCode, const CustomerEdit &edit) {
    CustomerEditResult result;
    // Checked before the database is touched, so an edit without a warehouse costs no query.
    if (!edit.wareHouse.isValid() || edit.wareHouse.isNull()) {
        result.error = kNoWareHouse;
        return result;
    }
    const std::optional<EditedCustomer> stored = load(db, oldCode.toDouble());
    if (!stored) {
        result.error = kFailed + QStringLiteral("الزبون غير موجود");
        return result;
    }
    // Stays empty when the old code does not parse as a whole number; any accepted new code then
    // counts as a change.
    const std::optional<qint64> own = CustomerNumbering::parseCode(oldCode.toString());
    // The first comparison is on text and the second, further down, on numbers. With old code 7, a
    // box holding " 7 " is unchanged after trimming. A text that differs but parses to 7 goes
    // through the checks and then ends as unchanged too, so no dependent rows are moved.
    result.codeChanged = edit.code.trimmed() != oldCode.toString();
    if (result.codeChanged) {
        if (stored->locked) {
            result.error = QStringLiteral("لا يمكن تغيير رمز هذا الزبون");
            return result;
        }
        result.error = CustomerNumbering::refusal(db, edit.code, own);
        if (!result.error.isEmpty()) return result;
        // The dereference counts on refusal having turned down any text that parseCode cannot
        // read.
        result.newCode = *CustomerNumbering::parseCode(edit.code);
        result.codeChanged = !own || result.newCode != *own;
    }

    Sql::Transaction t(db);
    QString error;
    // When the code is unchanged the old value is written back as it was passed, not converted to
    // an integer.
    const QVariant newCode = result.codeChanged ? QVariant(result.newCode) : oldCode;
    bool ok = t.ok() &&
              Sql::exec(db,
                        QStringLiteral("UPDATE Customers SET Name = :T1, Telephone = :T2, "
                                       "Address = :T3, WareHouse = :T4, Code = :T5 WHERE Code = :T6"),
                        {{QStringLiteral(":T1"), Stored::text(edit.name)},
                         {QStringLiteral(":T2"), Stored::text(edit.telephone)},
                         {QStringLiteral(":T3"), Stored::text(edit.address)},
                         {QStringLiteral(":T4"), edit.wareHouse},
                         {QStringLiteral(":T5"), newCode},
                         {QStringLiteral(":T6"), oldCode}},
                        &error);
    if (ok && result.codeChanged) {
        // Everything keyed on the code follows it; the upload lists of photos and visit
        // reports join Customers, so rows left under the old code would never be sent.
        // The text columns may hold the code as "7" or "7.0"; other texts are not codes.
        const Sql::Params move{{QStringLiteral(":T1"), result.newCode},
                               {QStringLiteral(":T2"), oldCode.toDouble()}};
        // Table and column names cannot be bound as SQL parameters, so they come from this fixed
        // list, while the codes themselves stay bound in move.
        static const char *const kTextKeys[][2] = {
            {"Header", "Customer"}, {"DailyReport", "Customer"}, {"CustomerImages", "CustomerCode"}};
        for (const auto &key : kTextKeys) {
            // Stops at the first failure, so error still describes the statement that went wrong.
            if (!ok) break;
            const QString column = QLatin1String(key[1]);
            ok = Sql::exec(db,
                           QStringLiteral("UPDATE %1 SET %2 = :T1 WHERE %3")
                               .arg(QLatin1String(key[0]), column,
                                    Stored::sameNumber(column, QStringLiteral(":T2"))),
                           move, &error);
        }
        // Compared directly, unlike the text columns above, which need sameNumber to match both
        // spellings of a code.
        ok = ok && Sql::exec(db,
                             QStringLiteral("UPDATE SalesManCustomers SET Customer = :T1 WHERE Customer = :T2"),
                             move, &error);
    }
    // Reached by a failed statement as well as a failed commit. codeChanged is cleared so that a
    // caller does not switch to a code that was not stored; newCode keeps the attempted number, so
    // it means something only together with ok.
    if (!ok || !t.commit()) {
        result.error = kFailed + error;
        result.codeChanged = false;
        return result;
    }
    result.ok = true;
    return result;
}

// A single statement, so it needs no transaction of its own.
bool remove(const QSqlDatabase &db, const QVariant &oldCode, QString *error) {
    return Sql::exec(db, QStringLiteral("DELETE FROM Customers WHERE Code = :T1"),
                     {{QStringLiteral(":T1"), oldCode}}, error);
}

}  // namespace CustomerCodeChange
