/*
 * Reads both login pairs and the user name for a missing device record from an INI file into a
 * plain value, which LoginCheck then holds.
 */
#include "core/LoginSettings.h"

#include "platform/Storage.h"

#include <QDir>
#include <QSettings>

namespace {
// An unquoted value with commas reads back as a list (hash texts hold commas): join it again.
QString text(const QSettings &s, const QString &key) {
    const QVariant v = s.value(key);
    // An unquoted m=65536,t=2,p=1 arrives as three pieces; joining them with commas restores the
    // one text that verification needs.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

LoginSettings::Pair pair(const QSettings &s, const QString &group) {
    // Only the hash text is trimmed; the user name is compared exactly as it was read.
    return {text(s, group + QStringLiteral("/UserName")),
            text(s, group + QStringLiteral("/Password")).trimmed()};
}
}  // namespace

QString LoginSettings::filePath() { return Storage::settingsFile(); }

LoginSettings LoginSettings::load() { return load(filePath()); }

LoginSettings LoginSettings::load(const QString &path) {
    const QSettings s(path, QSettings::IniFormat);
    LoginSettings out;
    out.openLogin = pair(s, QStringLiteral("OpenLogin"));
    out.maintenanceLogin = pair(s, QStringLiteral("MaintenanceLogin"));
    out.missingDeviceUserName = text(s, QStringLiteral("MissingDeviceUserName"));
    return out;
}
