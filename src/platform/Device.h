#pragma once
// What the platform tells of the device. Tests can stand in other values.

#include <QSize>
#include <QString>
#include <optional>

namespace Device {
QString manufacturer();     // e.g. "iOS" devices contain that word
bool isIOS();               // manufacturer() contains "iOS"
QSize screenResolution();   // width x height as the system reports it
double toolkitDensity();    // the density class the toolkit derives from the screen

// Test seams: an unset value falls back to the real platform.
void overrideManufacturer(std::optional<QString> value);
void overrideScreenResolution(std::optional<QSize> value);
void overrideToolkitDensity(std::optional<double> value);
}  // namespace Device
