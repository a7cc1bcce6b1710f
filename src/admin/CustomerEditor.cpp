/*
 * Moves a customer between the database and a Form whose fields are all text. The chosen flag ties
 * the calls together: load sets it, fresh leaves it false, and save refuses a form without it. The
 * balance is therefore parsed only on the way back, in save.
 */
#include "admin/CustomerEditor.h"

#include "admin/EditorList.h"
#include "core/HomeMenu.h"
#include "core/Sql.h"
#include "core/records/Stored.h"

#include <QSqlRecord>

QList<WsItem> CustomerEditor::list(const QSqlDatabase &db) {
    return EditorList::rows(db, QStringLiteral("SELECT Code, Name FROM Customers ORDER BY rowid"));
}

CustomerEditor::Form CustomerEditor::fresh(const QSqlDatabase &db) {
    Form f;
    f.code = QString::number(list(db).size() + 1);
    return f;
}

// Returns an empty optional when no row has the code. Rows are visited in rowid order and each one
// replaces the result, so with duplicates at rowids 4 and 9 the form shows row 9.
std::optional<CustomerEditor::Form> CustomerEditor::load(const QSqlDatabase &db, const QString &code) {
    std::optional<Form> out;
    Sql::forEachRow(db, QStringLiteral("SELECT * FROM Customers WHERE Code = :T1 ORDER BY rowid"),
                    {{QStringLiteral(":T1"), code}}, [&out](const QSqlRecord &r) {
                        Form f;
                        f.code = HomeMenu::columnText(r.value(QStringLiteral("Code")));
                        f.name = r.value(QStringLiteral("Name")).toString();
                        f.telephone = r.value(QStringLiteral("Telephone")).toString();
                        // No balance stored reads as the fresh form's 0, so the save can go on.
                        const QVariant balance = r.value(QStringLiteral("Balance"));
                        f.balance = balance.isNull() ? QStringLiteral("0") : HomeMenu::columnText(balance);
                        f.chosen = true;
                        out = f;
                    });
    return out;
}

bool CustomerEditor::save(const QSqlDatabase &db, const Form &form, QString *error) {
    // A fresh form carries a code that is only a count plus one, so it must not reach the UPDATE.
    if (!form.chosen) {
        if (error) *error = EditorList::NoCustomerMessage;
        return false;
    }
    // The number is parsed before anything is written, so a bad balance leaves the name and
    // telephone unchanged too.
    const std::optional<double> balance = EditorList::decimal(form.balance);
    if (!balance) {
        if (error) *error = EditorList::NotNumberMessage;
        return false;
    }
    return Sql::exec(db,
                     QStringLiteral("UPDATE Customers SET Name = :T1, Telephone = :T2, Balance = :T3 "
                                    "WHERE Code = :T4"),
                     {{QStringLiteral(":T1"), form.name},
                      {QStringLiteral(":T2"), form.telephone},
                      {QStringLiteral(":T3"), Stored::number(*balance)},
                      {QStringLiteral(":T4"), form.code}},
                     error);
}
