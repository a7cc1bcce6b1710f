#pragma once
// The runtime density by which the whole layout, designed at 160 dpi, is scaled.

#include <QSize>
#include <QString>

class CustomRuntimeDPIProvider {
public:
    static constexpr double DesignDensity = 160;
    // The layout keeps the login and the settings within the 1280x800 window, large enough to
    // touch, from half to twice the design density: 1600 typed for 160 puts the login button
    // outside the window, 16 shrinks it beyond a finger. A stored density outside counts as 0.
    static constexpr double MinDensity = 80;
    static constexpr double MaxDensity = 320;
    static bool withinRange(double dpi) { return dpi >= MinDensity && dpi <= MaxDensity; }

    struct Inputs {
        double storedDensity = 0;  // DPI of the last DeviceInfo row, 0 when unknown or out of range
        QString manufacturer;
        QSize resolution;          // width x height as the system reports it
        double toolkitDensity = DesignDensity;  // the toolkit's own class for the device
    };

    // Reads the stored density and asks the platform for the rest.
    double runtimeDPI() const;

    static double decide(const Inputs &in);
    // DPI of the last DeviceInfo row of the database file; 0 for no file, no table, no row,
    // NULL or any error. Opens a private connection: the shared one does not exist yet.
    static double storedDensity(const QString &databasePath);
};
