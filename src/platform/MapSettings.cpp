/*
 * Reads the URL templates and key of the map services from an INI file, decides which services are
 * usable, and fills in the placeholders for requests. The has... checks build a sample address
 * with the same functions real requests use, so a template passes only if its result is an http or
 * https URL.
 */
#include "platform/MapSettings.h"

#include "platform/Storage.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

namespace {
bool isWebAddress(const QString &text) {
    const QUrl url(text);
    return url.isValid() && (url.scheme() == QLatin1String("http") ||
                             url.scheme() == QLatin1String("https"));
}
}  // namespace

bool MapSettings::isUsableKey(const QString &key) {
    // At least one character is required, and a percent sign must bring two hex digits: "ab%2F"
    // passes, "ab%2" does not.
    static const QRegularExpression pattern(
        QStringLiteral("^(?:[A-Za-z0-9-]|%[0-9A-Fa-f]{2})+$"));
    return pattern.match(key).hasMatch();
}

bool MapSettings::hasTileService() const {
    return isUsableKey(key) && tileUrl.contains(QLatin1String("{z}")) &&
           tileUrl.contains(QLatin1String("{x}")) && tileUrl.contains(QLatin1String("{y}")) &&
           isWebAddress(tileAddress(0, 0, 0));
}

bool MapSettings::hasGeocoding() const {
    return isUsableKey(key) && geocodeUrl.contains(QLatin1String("{query}")) &&
           isWebAddress(geocodeAddress(QString()));
}

QString MapSettings::tileAddress(int zoom, int x, int y) const {
    QString out = tileUrl;
    out.replace(QLatin1String("{z}"), QString::number(zoom))
        .replace(QLatin1String("{x}"), QString::number(x))
        .replace(QLatin1String("{y}"), QString::number(y))
        .replace(QLatin1String("{key}"), key);
    return out;
}

QString MapSettings::geocodeAddress(const QString &query) const {
    QString out = geocodeUrl;
    // Encoding keeps the query from being read as URL syntax: "a b&c" becomes "a%20b%26c". The key
    // goes in unencoded because isUsableKey() demands an already escaped one.
    out.replace(QLatin1String("{key}"), key)
        .replace(QLatin1String("{query}"), QString::fromLatin1(QUrl::toPercentEncoding(query)));
    return out;
}

QString MapSettings::filePath() { return Storage::settingsFile(); }

MapSettings MapSettings::load() { return load(filePath()); }

MapSettings MapSettings::load(const QString &path) {
    const QSettings s(path, QSettings::IniFormat);
    // A template holding commas would read back as a list: join it again.
    const auto text = [&s](const char *key) {
        const QVariant v = s.value(QStringLiteral("Map/") + QLatin1String(key));
        if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
        return v.toString().trimmed();
    };
    // The values are matched to the struct's fields by position, so this order must follow the
    // declaration. A missing entry reads as empty and leaves its service unconfigured.
    return {text("TileUrl"), text("GeocodeUrl"), text("MapServiceKey")};
}
