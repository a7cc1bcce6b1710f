#pragma once
// The customer editor's reads and its save: name, telephone and balance of a stored customer.
// It cannot add a customer, so a save with no customer chosen writes nothing.

#include "core/records/WsItem.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

class CustomerEditor {
public:
    struct Form {
        QString code, name, telephone, balance = QStringLiteral("0");
        bool chosen = false;  // a stored customer was loaded
    };

    static QList<WsItem> list(const QSqlDatabase &db);
    // A fresh form: the code label is the number of customers plus one.
    static Form fresh(const QSqlDatabase &db);
    // The last row with that code.
    static std::optional<Form> load(const QSqlDatabase &db, const QString &code);
    // False when nothing was written, with the reason in *error.
    static bool save(const QSqlDatabase &db, const Form &form, QString *error = nullptr);
};
