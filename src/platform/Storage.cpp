/*
 * Derives the application's paths from the platform's standard per-user locations. The documents
 * directory and the database path both build on the private directory, so asking for either also
 * creates that directory on disk; asking for the settings file creates nothing.
 */
#include "platform/Storage.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString ensured(const QString &path) {
    QDir().mkpath(path);
    return path;
}
}  // namespace

QString Storage::privateDirectory() {
    return ensured(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   QStringLiteral("/Vendrolix"));
}

QString Storage::documentsDirectory() {
    return ensured(privateDirectory() + QStringLiteral("/Documents"));
}

QString Storage::settingsFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Vendrolix/Vendrolix.conf"));
}

QString Storage::databasePath() {
    return QDir(privateDirectory()).filePath(QStringLiteral("Vendrolix.db"));
}
