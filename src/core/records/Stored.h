#pragma once
// Moving record fields to and from stored columns: the number forms that SQLite keeps
// faithfully, and the inserts by position that the document tables take.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace Stored {

// A real as it is bound to a column: NULL for no value, a whole number as an integer (so a
// TEXT column such as Customer of Header holds "7", not "7.0"), anything else as a double.
QVariant number(double value);

// The SQL condition that the TEXT column `column` holds the number bound (through number())
// to `parameter`: "7" and "7.0" hold customer 7; "7x", "" and NULL hold no number. `column`
// and `parameter` are our own names, never outside input.
QString sameNumber(const QString &column, const QString &parameter);

// A stored column read into a real field: `whenNull` for NULL or an empty text, NaN for a
// text that is no number.
double readNumber(const QVariant &value, double whenNull);
// A stored column read into an integer field: 0 for NULL or no number.
int readInt(const QVariant &value);
// A stored column read into a text field: no value for NULL.
QString readText(const QVariant &value);

// A text from a control or a field as it is bound: "" when empty, never NULL. A cleared
// QString is null and would bind NULL, which the upload sends as "null".
QString text(const QString &value);
// The same for every text among `values`; other values, NULL numbers among them, stay.
QVariantMap withoutNullTexts(QVariantMap values);

// The value of a named column of a row; an invalid QVariant when the row lacks the column.
QVariant column(const QSqlRecord &row, const QString &name);

// Values in the order of `columns`; a column missing from `values` is NULL.
QVariantList inColumnOrder(const QStringList &columns, const QVariantMap &values);

// INSERT INTO table VALUES (...) with one bound value per column, by position. `table` and
// `columns` are our own names, never outside input.
bool insertByPosition(const QSqlDatabase &db, const QString &table, const QStringList &columns,
                      const QVariantMap &values, QString *error = nullptr);

// The same insert for many rows: prepared at the first row's run, reused for the others.
class PositionalInsert {
public:
    PositionalInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns);
    bool run(const QVariantMap &values, QString *error = nullptr);

private:
    QSqlDatabase m_db;
    QSqlQuery m_query;
    QString m_table;
    QStringList m_columns;
    bool m_prepared = false;
};

}  // namespace Stored
