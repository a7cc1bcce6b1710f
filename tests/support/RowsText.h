#pragma once
// Stored rows as text, for comparing whole rows and "nothing changed" checks: a row's cells
// joined by '|', NULL shown as "NULL".

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>

QString recordText(const QSqlRecord &record);
// Every row of `select` as recordText, one after another with `separator` between them.
QString rowsText(const QSqlDatabase &db, const QString &select, QChar separator);
