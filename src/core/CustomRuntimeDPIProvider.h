#pragma once
// The runtime density by which the whole layout, designed at 160 dpi, is scaled.

#include <QSize>
#include <QString>

class CustomRuntimeDPIProvider {
public:
    static constexpr double DesignDensity = 160;
    // A density is usable while the screens that lead to its setting, the login, the home menu
    // and the access-code screen, still fit the device's screen at that scale (their room at
    // the design density), and no lower than half the design density, beyond which the
    // targets grow too small for a finger. 1600 typed for 160 would put the login button
    // outside the window with no screen left to undo it.
    static constexpr double MinDensity = 80;
    static constexpr double MaxDensity = 320;  // while the screen's size is unknown
    static constexpr QSize SettingRoom{970, 764};
    // The highest usable density on a screen of `resolution` device pixels, in whole dpi.
    static double largestDensity(QSize resolution);
    static bool usable(double dpi, QSize resolution) { return dpi >= MinDensity && dpi <= largestDensity(resolution); }

    struct Inputs {
        double storedDensity = 0;  // DPI of the last DeviceInfo row, 0 when unknown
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
