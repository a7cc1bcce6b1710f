#pragma once
// The street map around the customer's stored position, with the places the geocoder finds
// for it; the first view of the location page.

#include "platform/MapProjection.h"
#include "platform/View.h"

#include <QList>
#include <QPointer>

class Geocoder;
class MapView;
class QLabel;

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
