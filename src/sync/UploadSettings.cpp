/*
 * Reads the Upload group of the settings file; an absent key gives an empty string, and
 * surrounding spaces are trimmed.
 */
#include "sync/UploadSettings.h"

#include "platform/Storage.h"

#include <QSettings>

UploadSettings UploadSettings::load() {
    QSettings s(Storage::settingsFile(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Upload"));
    UploadSettings out;
    out.supportMailbox = s.value(QStringLiteral("SupportMailbox")).toString().trimmed();
    out.probeAddress = s.value(QStringLiteral("ProbeAddress")).toString().trimmed();
    return out;
}
