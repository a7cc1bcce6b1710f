/*
 * Keeps the notes in one SQLite table through four statements: create, select, insert and delete.
 * A new note takes its number from nextCode, and add and read both bind the customer through
 * Stored::number, so that a note is found again under the same form of the code it was stored
 * with.
 */
#include "archive/CustomerNotes.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"

#include <QSqlRecord>

void CustomerNotes::prepare(const QSqlDatabase &db) {
    Sql::exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS MyCustomerNotes "
                                 "(Code INTEGER, Msg TEXT, Dat TEXT, Customer TEXT)"));
}

std::optional<QList<CustomerNote>> CustomerNotes::read(const QSqlDatabase &db, double customer) {
    QList<CustomerNote> notes;
    // Notes gathered before a failure are dropped, so that the caller can tell a failed read from
    // a customer without notes, who gets an empty list.
    const bool ok = Sql::forEachRow(
        db, QStringLiteral("SELECT Code, Msg, Dat, Customer FROM MyCustomerNotes WHERE Customer = :T1 ORDER BY Dat"),
        {{QStringLiteral(":T1"), Stored::number(customer)}}, [&](const QSqlRecord &r) {
            notes << CustomerNote{r.value(0).toLongLong(), Stored::readText(r.value(1)),
                                  Stored::readText(r.value(2)), Stored::readText(r.value(3))};
        });
    if (!ok) return std::nullopt;
    return notes;
}

// An empty table gives 0, so the first note is 0 and the second 1. The number comes from the notes
// still stored: with 0, 1 and 2 present the next is 3, but once 2 is deleted the next is 2 again.
qint64 CustomerNotes::nextCode(const QSqlDatabase &db) {
    bool ok = false;
    const auto row = Sql::firstRow(db, QStringLiteral("SELECT max(Code) + 1 FROM MyCustomerNotes"), {}, &ok);
    if (!ok) return 1;
    return row ? row->value(0).toLongLong() : 0;  // NULL on an empty table reads as 0
}

bool CustomerNotes::add(const QSqlDatabase &db, double customer, const QString &text, const QDate &day,
                        QString *error) {
    // An empty text is bound as '' so that the note is stored with empty text, not NULL.
    return Sql::exec(db,
                     QStringLiteral("INSERT INTO MyCustomerNotes (Code, Msg, Dat, Customer) VALUES (:T1, :T2, :T3, :T4)"),
                     {{QStringLiteral(":T1"), nextCode(db)},
                      {QStringLiteral(":T2"), text.isNull() ? QStringLiteral("") : text},
                      {QStringLiteral(":T3"), DisplayDate(day)},
                      {QStringLiteral(":T4"), Stored::number(customer)}},
                     error);
}

// The code alone is enough, since numbering runs over all customers. A code that matches no row
// deletes nothing.
bool CustomerNotes::remove(const QSqlDatabase &db, qint64 code, QString *error) {
    return Sql::exec(db, QStringLiteral("DELETE FROM MyCustomerNotes WHERE Code = :T1"),
                     {{QStringLiteral(":T1"), code}}, error);
}
