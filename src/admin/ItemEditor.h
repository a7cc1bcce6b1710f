#pragma once
// The item editor's reads and its save: an item's name, price, category, barcode, active flag
// and picture, or a new item put on the salesman's item list, only for codes below 15. A new
// item whose code is already stored is not written; without a category nothing is written.

#include "core/records/WsItem.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

class ItemEditor {
public:
    static constexpr int CodeCap = 15;

    struct Form {
        qint64 code = 0;
        QString name, price = QStringLiteral("0"), barCode;
        bool active = false;
        QVariant picture;          // the picture's bytes, the stored value, or NULL
        std::optional<qint64> category;
        bool stored = false;       // a listed item was chosen
    };

    static QList<WsItem> categories(const QSqlDatabase &db);
    static QList<WsItem> items(const QSqlDatabase &db);
    static qint64 nextCode(const QSqlDatabase &db);  // rows plus one
    // The last row with that code; its category comes with it, so the spinner moves to it.
    static std::optional<Form> load(const QSqlDatabase &db, qint64 code);
    // False when nothing was written, with the reason in *error.
    static bool save(const QSqlDatabase &db, const Form &form, QString *error = nullptr);
};
