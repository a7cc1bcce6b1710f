#pragma once
// The device's private storage and documents directories. The private directory is the
// standard per-user application data location ($XDG_DATA_HOME/Vendrolix on Linux).

#include <QString>

namespace Storage {
QString privateDirectory();    // created when missing
QString documentsDirectory();  // created when missing
QString databasePath();        // Vendrolix.db in the private directory
// The per-user settings file ($XDG_CONFIG_HOME/Vendrolix/Vendrolix.conf).
QString settingsFile();
}  // namespace Storage
