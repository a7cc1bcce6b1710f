/*
 * Describes the device from override values where set, and otherwise from Qt. The overrides are
 * process-wide and looked up at each call, so a change counts from the next query on. Without a
 * primary screen the resolution is an invalid size and the density 160.
 */
#include "platform/Device.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <cmath>

namespace {
std::optional<QString> g_manufacturer;
std::optional<QSize> g_resolution;
std::optional<double> g_density;

// Density classes of a touch toolkit designed at 160 dpi.
double densityClass(double dpi) {
    static const double classes[] = {120, 160, 240, 320, 480, 640};
    double best = classes[0];
    // The strict comparison lets the lower class win a tie: 200 dpi is 40 away from both 160 and
    // 240 and yields 160.
    for (double c : classes)
        if (std::abs(c - dpi) < std::abs(best - dpi)) best = c;
    return best;
}
}  // namespace

QString Device::manufacturer() {
    if (g_manufacturer) return *g_manufacturer;
    return QSysInfo::prettyProductName();
}

bool Device::isIOS() { return manufacturer().contains(QStringLiteral("iOS")); }

QSize Device::screenResolution() {
    if (g_resolution) return *g_resolution;
    if (qGuiApp && qGuiApp->primaryScreen()) {
        const QScreen *s = qGuiApp->primaryScreen();
        // Qt gives the size in logical pixels: 1280x720 at a ratio of 1.5 becomes 1920x1080.
        return s->size() * s->devicePixelRatio();
    }
    return {};
}

double Device::toolkitDensity() {
    if (g_density) return *g_density;
    if (qGuiApp && qGuiApp->primaryScreen())
        return densityClass(qGuiApp->primaryScreen()->physicalDotsPerInch());
    return 160;
}

void Device::overrideManufacturer(std::optional<QString> value) { g_manufacturer = std::move(value); }
void Device::overrideScreenResolution(std::optional<QSize> value) { g_resolution = value; }
void Device::overrideToolkitDensity(std::optional<double> value) { g_density = value; }
