#pragma once
// Pictures and photo rows for the photo screen and gallery tests.

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QSqlRecord>
#include <QList>

namespace PhotoFixture {
// A PNG whose left half is `left` and right half `right`.
QByteArray png(const QSize &size, const QColor &left, const QColor &right);
// The full schema on the shared connection, with the photo types given as (code, name).
bool buildSchema(const QList<QPair<int, QString>> &types = {});
// Every CustomerImages row, by Serial.
QList<QSqlRecord> photoRows();
}  // namespace PhotoFixture
