#pragma once
// The customer location page of the dashboard: the customer's coordinates, and an inner
// navigator showing either the street map around the stored position or the customer's
// stored picture. All three read the customer from the dashboard hosting the page, through
// DashboardHost; outside a dashboard they show nothing.

#include "platform/MapProjection.h"
#include "platform/View.h"

#include <QList>
#include <QPointer>

class Geocoder;
class MapView;
class Navigator;
class QLabel;
class QNetworkAccessManager;

namespace LocationPage {
// The number a control shows; an empty or unreadable text counts as 0.
double numberOfText(const QString &text);
// The geocoding text of a position: latitude and longitude joined by "," without a blank.
QString geocodeText(const GeoPoint &position);
}  // namespace LocationPage

class LocationView : public View {
    Q_OBJECT
public:
    explicit LocationView(QWidget *parent = nullptr);
    Navigator *gpsImage() const { return m_inner; }

protected:
    void creationComplete() override;
    void viewActivate() override;
    void viewDeactivate() override;

private:
    QLabel *m_x;
    QLabel *m_y;
    Navigator *m_inner;
    bool m_hidTabBar = false;
};

class GPSView : public View {
    Q_OBJECT
public:
    static const QString NoTilesText;
    static const QString NoSearchText;

    explicit GPSView(QWidget *parent = nullptr);

    MapView *map() const { return m_map; }
    Geocoder *geocoder() const { return m_geocoder; }
    QList<GeoPoint> answer() const { return m_answer; }
    QLabel *serviceNote() const { return m_note; }

protected:
    void viewActivate() override;
    void viewDeactivate() override;

private:
    void geocoded(const QList<GeoPoint> &locations);

    QWidget *m_uic;
    QLabel *m_note;
    QPointer<MapView> m_map;
    Geocoder *m_geocoder = nullptr;
    QList<GeoPoint> m_answer;
    QList<GeoPoint> m_markers;
};

class GPSImageView : public View {
    Q_OBJECT
public:
    explicit GPSImageView(QWidget *parent = nullptr);
    QLabel *image() const { return m_image; }
    QString source() const { return m_source; }

protected:
    void viewActivate() override;

private:
    void show(const QString &source);

    QLabel *m_image;
    QString m_source;
    QNetworkAccessManager *m_network = nullptr;
};
