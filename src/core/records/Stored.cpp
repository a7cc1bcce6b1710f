/*
 * Converts field values to the forms bound to SQLite columns and reads them back, then inserts
 * rows by position. Values travel as a map by column name; inColumnOrder lines them up with the
 * table's columns just before PositionalInsert binds them. Readers treat an invalid value like
 * NULL, so a row that lacks a column can still be loaded.
 */
#include "core/records/Stored.h"

#include "core/Sql.h"
#include "core/Text.h"

#include <QSqlError>
#include <cmath>

namespace Stored {

QVariant number(double value) {
    if (std::isnan(value)) return QVariant(QMetaType::fromType<double>());
    constexpr double exactLimit = 9007199254740992.0;  // 2^53
    // 7.0 is bound as 7, while 7.5 stays a double. Beyond the limit a double no longer holds each
    // whole number; the limit also keeps infinity away from the integer cast.
    if (std::trunc(value) == value && std::fabs(value) <= exactLimit)
        return QVariant(qlonglong(value));
    return QVariant(value);
}

double readNumber(const QVariant &value, double whenNull) {
    if (!value.isValid() || value.isNull()) return whenNull;
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty()) return whenNull;
        bool ok = false;
        const double d = text.toDouble(&ok);
        // NaN keeps a bad text such as "7x" apart from an empty one, which gives whenNull.
        return ok ? d : std::nan("");
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? d : std::nan("");
}

// The fraction is cut off, so 7.9 gives 7; NaN and infinity give 0.
int readInt(const QVariant &value) {
    const double d = readNumber(value, 0);
    return std::isfinite(d) ? int(d) : 0;
}

QString sameNumber(const QString &column, const QString &parameter) {
    // CAST alone would read "7x" as 7 and "" as 0, hence the two tests on the trimmed text. A form
    // like "1e3" is refused too, because of its letter.
    return QStringLiteral("(CAST(%1 AS REAL) = %2 AND trim(%1) <> '' AND trim(%1) NOT GLOB '*[^0-9.-]*')")
        .arg(column, parameter);
}

QString readText(const QVariant &value) {
    if (!value.isValid() || value.isNull()) return {};
    if (value.typeId() == QMetaType::Double) return NumberText(value.toDouble());
    return value.toString();
}

QString text(const QString &value) { return value.isNull() ? QStringLiteral("") : value; }

// The type test spares NULL numbers; a NULL typed as QString does become "".
QVariantMap withoutNullTexts(QVariantMap values) {
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it->typeId() == QMetaType::QString && it->toString().isNull()) *it = QStringLiteral("");
    return values;
}

QVariant column(const QSqlRecord &row, const QString &name) {
    const int i = row.indexOf(name);
    return i < 0 ? QVariant() : row.value(i);
}

// For columns A, B, C and values C=3, A=1 the list is 1, NULL, 3. A key that is not among the
// columns is dropped without notice.
QVariantList inColumnOrder(const QStringList &columns, const QVariantMap &values) {
    QVariantList list;
    list.reserve(columns.size());
    for (const auto &c : columns) list.append(values.value(c, QVariant(QMetaType::fromType<QString>())));
    return list;
}

// Prepares anew at each call; for many rows keep one PositionalInsert.
bool insertByPosition(const QSqlDatabase &db, const QString &table, const QStringList &columns,
                      const QVariantMap &values, QString *error) {
    return PositionalInsert(db, table, columns).run(values, error);
}

PositionalInsert::PositionalInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns)
    : m_db(db), m_query(db), m_table(table), m_columns(columns) {}

bool PositionalInsert::run(const QVariantMap &values, QString *error) {
    if (!m_db.isOpen()) {
        if (error) *error = QStringLiteral("database not open");
        return false;
    }
    // The statement names no columns, so m_columns must match the table in count and order. After
    // a failed prepare the flag stays false and the next run tries again.
    if (!m_prepared) {
        QStringList marks;
        for (qsizetype i = 0; i < m_columns.size(); ++i) marks.append(QStringLiteral("?"));
        if (!m_query.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(m_table, marks.join(QStringLiteral(", "))))) {
            if (error) *error = m_query.lastError().text();
            return false;
        }
        m_prepared = true;
    }
    const QVariantList ordered = inColumnOrder(m_columns, values);
    // Each position is bound on every run, so no value of the previous row lingers.
    for (qsizetype i = 0; i < ordered.size(); ++i) m_query.bindValue(int(i), ordered.at(i));
    if (!m_query.exec()) {
        if (error) *error = m_query.lastError().text();
        return false;
    }
    return true;
}

}  // namespace Stored
