/*
 * Reads the access code hash and the demonstration host from an INI file into a plain value, and
 * checks typed codes against that hash. Each load reads the file's values anew, so an object
 * already loaded keeps its old ones.
 */
#include "admin/AdminSettings.h"

#include "core/PasswordHash.h"
#include "platform/Storage.h"

#include <QSettings>

namespace {
// An unquoted hash text holds commas and reads back as a list: join it again.
QString text(const QSettings &s, const QString &key) {
    const QVariant v = s.value(key);
    // For example, an unquoted a,b arrives as the list {a, b} and becomes "a,b" again.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}
}  // namespace

AdminSettings AdminSettings::load() { return load(Storage::settingsFile()); }

AdminSettings AdminSettings::load(const QString &path) {
    const QSettings s(path, QSettings::IniFormat);
    AdminSettings out;
    out.accessCodeHash = text(s, QStringLiteral("Admin/AccessCode")).trimmed();
    out.demoHost = text(s, QStringLiteral("Admin/DemoHost")).trimmed();
    return out;
}

bool AdminSettings::accessCodeMatches(const QString &typed) const {
    if (accessCodeHash.isEmpty() || typed.isEmpty()) return false;
    return PasswordHash::verify(typed, accessCodeHash);
}
