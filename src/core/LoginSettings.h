#pragma once
// The login values that belong to the installation, not to the program: read from an INI file
// in the per-user configuration location ($XDG_CONFIG_HOME/Vendrolix/Vendrolix.conf).
//
//   [OpenLogin]
//   UserName=...
//   Password="<hash text made by: vendrolix --hash-password>"
//   [MaintenanceLogin]
//   UserName=...
//   Password="<hash text>"
//   [General]
//   MissingDeviceUserName=...
//
// A login whose user name or password is missing or empty is switched off.

#include <QString>

struct LoginSettings {
    struct Pair {
        QString userName;
        QString passwordHash;
        bool isSet() const { return !userName.isEmpty() && !passwordHash.isEmpty(); }
    };

    Pair openLogin;                 // opens the home menu whatever the device record holds
    Pair maintenanceLogin;          // clears the customers' balances and statements, then opens
    QString missingDeviceUserName;  // the stored user name while no device record exists

    static QString filePath();
    // Reads the file at filePath(); a missing file gives every login switched off.
    static LoginSettings load();
    static LoginSettings load(const QString &path);
};
