#pragma once
// Geocoding: a text in, one answer of display positions out. The page talks to this seam
// only; tests put a fake behind it, and without a configured service there is none.

#include "platform/MapProjection.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

struct MapSettings;
class QNetworkAccessManager;
class QNetworkReply;

class Geocoder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Answers with exactly one of the signals below.
    virtual void geocode(const QString &text) = 0;

    // The geocoder of the configured service, or nullptr when none is configured.
    static Geocoder *create(const MapSettings &settings, QObject *parent);
    using Factory = std::function<Geocoder *(const MapSettings &, QObject *)>;
    static void setFactory(Factory factory);  // tests; an empty factory restores the service

signals:
    void answered(const QList<GeoPoint> &locations);
    void failed(const QString &message);
};

// The service's answer is a JSON array of places, each with "lat" and "lon" (numbers or
// numeric texts), as OpenStreetMap's Nominatim and compatible services give.
class HttpGeocoder : public Geocoder {
    Q_OBJECT
public:
    HttpGeocoder(const MapSettings &settings, QObject *parent = nullptr);
    void geocode(const QString &text) override;

    // Places of an answer body; `ok` is false when the body is not such an array.
    static QList<GeoPoint> parseAnswer(const QByteArray &body, bool *ok);

private:
    QString m_template;
    QString m_key;
    QNetworkAccessManager *m_network;
    QNetworkReply *m_pending = nullptr;
};
