/*
 * Reads the categories in the order they were stored and writes one back, as a rename or as a new
 * row. The caller says which through the stored flag; refusals and database errors come back as
 * false with a text.
 */
#include "admin/CategoryEditor.h"

#include "admin/EditorList.h"
#include "core/Sql.h"

QList<WsItem> CategoryEditor::list(const QSqlDatabase &db) {
    return EditorList::rows(db, QStringLiteral("SELECT Code, Name FROM Categories ORDER BY rowid"));
}

// Counts rows rather than taking the highest code, so the result can be in use: a single row with
// code 2 gives 2, which save then refuses.
qint64 CategoryEditor::nextCode(const QSqlDatabase &db) { return list(db).size() + 1; }

bool CategoryEditor::save(const QSqlDatabase &db, qint64 code, const QString &name, bool stored,
                          QString *error) {
    // Tested before the two paths part, so renames are capped as well; 2 is the highest code
    // accepted.
    if (code >= CodeCap) {
        if (error) *error = EditorList::codeCapMessage(CodeCap);
        return false;
    }
    if (stored)
        return Sql::exec(db, QStringLiteral("UPDATE Categories SET Name = :T1 WHERE Code = :T2"),
                         {{QStringLiteral(":T1"), name}, {QStringLiteral(":T2"), code}}, error);
    if (EditorList::exists(db, QStringLiteral("SELECT 1 FROM Categories WHERE Code = :T1"), code)) {
        if (error) *error = EditorList::CodeTakenMessage;
        return false;
    }
    return Sql::exec(db,
                     QStringLiteral("INSERT INTO Categories (Code, Name, Parent, Parent1, Parent2, "
                                    "Parent3, Parent4, Parent5, Parent6, Serial) "
                                    "VALUES (:T1, :T2, -1, -1, -1, -1, -1, -1, -1, 0)"),
                     {{QStringLiteral(":T1"), code}, {QStringLiteral(":T2"), name}}, error);
}
