#include "core/CustomRuntimeDPIProvider.h"

#include "core/Sql.h"
#include "platform/Device.h"
#include "platform/Storage.h"

#include <QFileInfo>

#include <cmath>

double CustomRuntimeDPIProvider::runtimeDPI() const {
    Inputs in;
    in.storedDensity = storedDensity(Storage::databasePath());
    in.manufacturer = Device::manufacturer();
    in.resolution = Device::screenResolution();
    in.toolkitDensity = Device::toolkitDensity();
    return decide(in);
}

double CustomRuntimeDPIProvider::decide(const Inputs &in) {
    // A stored density the screens could not fit counts as automatic.
    if (usable(in.storedDensity, in.resolution)) return in.storedDensity;
    if (in.manufacturer.contains(QStringLiteral("iOS"))) return 160;
    const QSize r = in.resolution;
    if (r == QSize(540, 960) || r == QSize(960, 540) || r == QSize(480, 800)) return 240;
    return in.toolkitDensity;
}

double CustomRuntimeDPIProvider::largestDensity(QSize resolution) {
    if (resolution.isEmpty()) return MaxDensity;
    // The application runs in landscape whatever way round the system reports the screen.
    const double wide = qMax(resolution.width(), resolution.height());
    const double high = qMin(resolution.width(), resolution.height());
    return std::floor(DesignDensity * qMin(wide / SettingRoom.width(), high / SettingRoom.height()));
}

double CustomRuntimeDPIProvider::storedDensity(const QString &databasePath) {
    // Opening a missing file would create it; the start-up block does that, not the rule.
    if (!QFileInfo::exists(databasePath)) return 0;
    Sql::OwnConnection own(databasePath);
    const auto row = Sql::lastRow(own.db(), QStringLiteral("DeviceInfo"));
    if (!row) return 0;
    bool ok = false;
    const double dpi = row->value(QStringLiteral("DPI")).toDouble(&ok);
    return ok ? dpi : 0;
}
