#pragma once
// What the login button does, without the screen: brings the schema up to date, then compares
// the typed pair with the device record and the installation's own logins.

#include "core/LoginSettings.h"

#include <QSqlDatabase>
#include <QString>

class LoginCheck {
public:
    // The rule that decided, in the order they are tried.
    // Unreadable: the database file could not be read, so nothing was compared.
    enum class Rule { EmptyBoxes, StoredPair, OpenLogin, MaintenanceLogin, NoMatch, Unreadable };
    enum class Outcome {
        Success,  // the home menu opens
        Refused,  // the error text is shown
        Failed,   // the maintenance clear failed and left the data as it was
        Unreadable,  // the database file cannot be read; nothing was written to it
    };
    struct Result {
        Rule rule;
        Outcome outcome;
    };

    static const QString ErrorText;
    static const QString UnreadableText;

    explicit LoginCheck(LoginSettings settings = LoginSettings::load());

    // One press of the login button: the ExternalCode column, the schema build, the comparison
    // and, for the maintenance login, the clear. Sets nothing in the shared state. A file that
    // cannot be read stops the press before any of it.
    Result press(const QString &userName, const QString &password) const;

    // The comparison alone, reading the device record on `db`.
    Rule compare(const QSqlDatabase &db, const QString &userName, const QString &password) const;

    // Empties the cheques, statement rows and aging and zeroes every customer's balance, all or
    // nothing.
    static bool clearBalances(const QSqlDatabase &db);

private:
    LoginSettings m_settings;
};
