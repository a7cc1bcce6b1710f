/*
 * Runs the editors' list and lookup queries and turns typed text into a checked number, keeping no
 * state between calls.
 */
#include "admin/EditorList.h"

#include "core/HomeMenu.h"
#include "core/Sql.h"

#include <QSqlRecord>
#include <cmath>

QList<WsItem> EditorList::rows(const QSqlDatabase &db, const QString &sql) {
    QList<WsItem> out;
    Sql::forEachRow(db, sql, {}, [&out](const QSqlRecord &r) {
        WsItem w;
        w.Code = HomeMenu::columnText(r.value(0));
        w.Name = r.value(1).toString();
        out << w;
    });
    return out;
}

bool EditorList::exists(const QSqlDatabase &db, const QString &sql, qint64 code) {
    return Sql::firstRow(db, sql, {{QStringLiteral(":T1"), code}}).has_value();
}

std::optional<double> EditorList::decimal(const QString &text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}
