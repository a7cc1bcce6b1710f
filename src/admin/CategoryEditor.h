#pragma once
// The category editor's reads and its save: a category's name, or a new top-level category,
// only for codes below 3. A new category whose code is already stored is not written.

#include "core/records/WsItem.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

class CategoryEditor {
public:
    static constexpr int CodeCap = 3;

    static QList<WsItem> list(const QSqlDatabase &db);
    static qint64 nextCode(const QSqlDatabase &db);  // rows plus one
    // `stored`: a listed category was chosen. False when nothing was written, with the
    // reason in *error.
    static bool save(const QSqlDatabase &db, qint64 code, const QString &name, bool stored,
                     QString *error = nullptr);
};
