#include "sync/DownloadSettings.h"

#include "platform/Storage.h"

#include <QSettings>

QString DownloadSettings::passString() { return passString(Storage::settingsFile()); }

QString DownloadSettings::passString(const QString &settingsPath) {
    const QSettings s(settingsPath, QSettings::IniFormat);
    const QVariant v = s.value(QStringLiteral("Download/PassString"));
    // An unquoted value with commas reads back as a list: join it again.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}
