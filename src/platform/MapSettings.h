#pragma once
// Where the street map and the geocoding service are, and their access key. These belong to
// the installation: they are read from the [Map] group of the per-user settings file
// ($XDG_CONFIG_HOME/Vendrolix/Vendrolix.conf), never built in.
//
//   [Map]
//   TileUrl=https://tiles.example.com/{z}/{x}/{y}.png?key={key}
//   GeocodeUrl=https://geocode.example.com/search?q={query}&format=json&key={key}
//   MapServiceKey=<the access key, URL-escaped>
//
// A service counts as configured only with its URL template and a usable key.

#include <QString>

struct MapSettings {
    QString tileUrl;
    QString geocodeUrl;
    QString key;

    // A key goes into URLs as it is, so it may hold only letters, digits, hyphens and
    // percent escapes.
    static bool isUsableKey(const QString &key);

    bool hasTileService() const;
    bool hasGeocoding() const;

    QString tileAddress(int zoom, int x, int y) const;
    QString geocodeAddress(const QString &query) const;

    static QString filePath();
    static MapSettings load();  // from filePath(); a missing file configures nothing
    static MapSettings load(const QString &path);
};
