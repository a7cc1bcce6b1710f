/*
 * Reads items and categories for an editing form and writes the form back, as an UPDATE for a
 * stored item or an INSERT for a new one. load sets the form's stored flag and save branches on
 * it, so the flag alone decides between the two statements. The checks in save run before any
 * write, and the first that fails supplies the error text.
 */
#include "admin/ItemEditor.h"

#include "admin/EditorList.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/database/ConfigTables.h"
#include "core/records/Stored.h"

#include <QSqlRecord>

QList<WsItem> ItemEditor::categories(const QSqlDatabase &db) {
    return EditorList::rows(db, QStringLiteral("SELECT Code, Name FROM Categories ORDER BY rowid"));
}

QList<WsItem> ItemEditor::items(const QSqlDatabase &db) {
    return EditorList::rows(db, QStringLiteral("SELECT ItemCode, ItemName FROM Item ORDER BY rowid"));
}

// Depends on the number of rows, not on the codes in them: three items give 4 whatever their codes
// are. save checks separately whether that code is taken.
qint64 ItemEditor::nextCode(const QSqlDatabase &db) { return items(db).size() + 1; }

std::optional<ItemEditor::Form> ItemEditor::load(const QSqlDatabase &db, qint64 code) {
    std::optional<Form> out;
    // Each matching row replaces the result of the one before, so the highest rowid wins when a
    // code repeats. Without a match the result stays empty.
    Sql::forEachRow(db, QStringLiteral("SELECT * FROM Item WHERE ItemCode = :T1 ORDER BY rowid"),
                    {{QStringLiteral(":T1"), code}}, [&out, code](const QSqlRecord &r) {
                        Form f;
                        f.code = code;
                        f.name = r.value(QStringLiteral("ItemName")).toString();
                        f.price = PayloadText(r.value(QStringLiteral("Price")));
                        f.barCode = r.value(QStringLiteral("BarCode")).toString();
                        // An item without a readable value here loads as inactive; any number
                        // other than 0 is active.
                        f.active = ConfigTables::realField(r, "Active").value_or(0) != 0;
                        f.picture = r.value(QStringLiteral("Picture"));
                        f.category = ConfigTables::intField(r, "Category");
                        f.stored = true;
                        out = f;
                    });
    return out;
}

bool ItemEditor::save(const QSqlDatabase &db, const Form &form, QString *error) {
    // This limit holds for updates as well as inserts: code 14 passes and code 15 is refused.
    if (form.code >= CodeCap) {
        if (error) *error = EditorList::codeCapMessage(CodeCap);
        return false;
    }
    if (!form.category) {
        if (error) *error = EditorList::NoCategoryMessage;
        return false;
    }
    const std::optional<double> price = EditorList::decimal(form.price);
    if (!price) {
        if (error) *error = EditorList::NotNumberMessage;
        return false;
    }
    // A form without a picture carries an invalid variant; it is bound as a null of byte array
    // type instead.
    const QVariant picture = form.picture.isValid() ? form.picture : QVariant(QMetaType(QMetaType::QByteArray));
    // One parameter set serves both the UPDATE and the INSERT, so their placeholders must keep the
    // same names.
    Sql::Params p{{QStringLiteral(":Code"), form.code},
                  {QStringLiteral(":Name"), form.name},
                  {QStringLiteral(":Price"), Stored::number(*price)},
                  {QStringLiteral(":Picture"), picture},
                  {QStringLiteral(":Category"), *form.category},
                  {QStringLiteral(":Active"), form.active ? 1 : 0},
                  {QStringLiteral(":BarCode"), form.barCode}};
    // The match is on ItemCode, so rows sharing a code all change together. Parent1 is kept equal
    // to Category, as the INSERT also does, while the description is emptied and Unit set to 1
    // each time.
    if (form.stored)
        return Sql::exec(db,
                         QStringLiteral("UPDATE Item SET Active = :Active, ItemName = :Name, "
                                        "Price = :Price, ItemDescription = '', Picture = :Picture, "
                                        "Category = :Category, Parent1 = :Category, "
                                        "BarCode = :BarCode, Unit = 1 WHERE ItemCode = :Code"),
                         p, error);
    if (EditorList::exists(db, QStringLiteral("SELECT 1 FROM Item WHERE ItemCode = :T1"), form.code)) {
        if (error) *error = EditorList::CodeTakenMessage;
        return false;
    }
    // The item and its place on the salesman's list together: the entry screens list only
    // items with a target row.
    Sql::Transaction tx(db);
    // Either failure returns before the commit, so neither row is kept without the other.
    if (!tx.ok() ||
        !Sql::exec(db,
                   QStringLiteral(
                       "INSERT INTO Item (ItemCode, ItemName, Price, ItemDescription, Picture, "
                       "Category, Active, Unit, Manifacturer, Serial, CostPrice, Equiv, ParentItem, "
                       "Balance, MaxPrice, MINPrice, OutofStock, BarCode, Pallet, Box, "
                       "ConsumerPrice, Unit1, Unit2, Price2, Parent1, Parent2, Parent3, Parent4, "
                       "Parent5, Parent6, Vat, VatType, Discount) VALUES (:Code, :Name, :Price, '', "
                       ":Picture, :Category, :Active, 1, 0, :Code, 0, 0, -1, 0, 0, 0, 0, :BarCode, "
                       "0, 0, 0, 0, 0, 0, :Category, -1, -1, -1, -1, -1, 0, 0, 0)"),
                   p, error) ||
        !Sql::exec(db,
                   QStringLiteral("INSERT INTO SalesManItemTarget (SalesMan, ItemCode, TargetAmount, "
                                  "FromDate, ToDate, Sts, Unit, Vat, SpecialPrice, MinQTY) "
                                  "VALUES (1, :T1, 0, 0, 0, 0, 0, 0, 0, 0)"),
                   {{QStringLiteral(":T1"), form.code}}, error))
        return false;
    return tx.commit();
}
