/*
 * Turns a text into positions through a configured web service, one question at a time. create()
 * prefers an installed factory, then the HTTP geocoder, and returns nullptr if the settings allow
 * no geocoding. geocode() sends the request, and its finished handler either emits failed() or
 * passes the body through parseAnswer() and emits answered(). A question replaced by a newer one
 * gets no signal of its own.
 */
#include "platform/Geocoder.h"

#include "platform/MapSettings.h"
#include "platform/WebRequests.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <cmath>

namespace {
Geocoder::Factory g_factory;

// Accepts 52.5 as well as "52.5". A missing value reads as an empty text, whose conversion sets
// `ok` to false.
double numberOf(const QJsonValue &v, bool *ok) {
    if (v.isDouble()) {
        *ok = true;
        return v.toDouble();
    }
    return v.toString().toDouble(ok);
}
}  // namespace

Geocoder *Geocoder::create(const MapSettings &settings, QObject *parent) {
    if (g_factory) return g_factory(settings, parent);
    if (!settings.hasGeocoding()) return nullptr;
    return new HttpGeocoder(settings, parent);
}

void Geocoder::setFactory(Factory factory) { g_factory = std::move(factory); }

HttpGeocoder::HttpGeocoder(const MapSettings &settings, QObject *parent)
    : Geocoder(parent), m_template(settings.geocodeUrl), m_key(settings.key),
      m_network(new QNetworkAccessManager(this)) {}

void HttpGeocoder::geocode(const QString &text) {
    if (m_pending) {
        // A newer question replaces the pending one, whose answer nobody wants any more.
        QNetworkReply *superseded = m_pending;
        m_pending = nullptr;
        // abort() emits finished() at once, so the handler must be disconnected first or it would
        // report the old question as failed. As the handler then no longer runs, the reply has to
        // be released here.
        superseded->disconnect(this);
        superseded->abort();
        superseded->deleteLater();
    }
    MapSettings s;
    s.geocodeUrl = m_template;
    s.key = m_key;
    QNetworkRequest request(QUrl(s.geocodeAddress(text)));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Vendrolix"));
    request.setTransferTimeout(WebRequests::idleTimeoutMs());
    QNetworkReply *reply = m_network->get(request);
    m_pending = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // Cleared before any signal goes out, so a slot that asks the next question does not find
        // this finished reply still pending.
        if (m_pending == reply) m_pending = nullptr;
        // Anything but a clean reply, the idle time-out included, is a failed question.
        if (reply->error() != QNetworkReply::NoError) {
            emit failed(reply->errorString());
            return;
        }
        bool ok = false;
        const QList<GeoPoint> places = parseAnswer(reply->readAll(), &ok);
        if (!ok) {
            emit failed(tr("Unreadable geocoding answer"));
            return;
        }
        emit answered(places);
    });
}

QList<GeoPoint> HttpGeocoder::parseAnswer(const QByteArray &body, bool *ok) {
    QList<GeoPoint> out;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    *ok = error.error == QJsonParseError::NoError && doc.isArray();
    if (!*ok) return out;
    for (const QJsonValue &item : doc.array()) {
        // An element that is not an object becomes an empty one, fails both lookups and is
        // skipped. An empty list with `ok` true thus means no usable places, not a failure.
        const QJsonObject place = item.toObject();
        bool latOk = false, lonOk = false;
        const double lat = numberOf(place.value(QLatin1String("lat")), &latOk);
        const double lon = numberOf(place.value(QLatin1String("lon")), &lonOk);
        // A place without a usable position cannot carry a marker.
        if (latOk && lonOk && std::isfinite(lat) && std::isfinite(lon) && std::abs(lat) <= 90 &&
            std::abs(lon) <= 180)
            out.append({lat, lon});
    }
    return out;
}
