/*
 * Turns query rows into one comparable string; a null cell reads NULL while an empty one leaves
 * nothing between the bars, so the two differ.
 */
#include "RowsText.h"

#include "core/Sql.h"

#include <QStringList>

QString recordText(const QSqlRecord &record) {
    QStringList cells;
    for (int i = 0; i < record.count(); ++i)
        cells << (record.isNull(i) ? QStringLiteral("NULL") : record.value(i).toString());
    return cells.join(QLatin1Char('|'));
}

QString rowsText(const QSqlDatabase &db, const QString &select, QChar separator) {
    QStringList out;
    for (const QSqlRecord &r : Sql::select(db, select)) out << recordText(r);
    return out.join(separator);
}
