#pragma once
// The street map: a centre, a zoom level within 2..18 and markers, drawn over map tiles when
// a tile service is configured and over a plain neutral background when none is.

#include "platform/MapProjection.h"
#include "platform/MapSettings.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QWidget>

class QNetworkAccessManager;

class MapView : public QWidget {
    Q_OBJECT
public:
    // Markers sit at least this far inside the edges after a fit, so a pin is never cut.
    static constexpr double MarkerMargin = 24;

    explicit MapView(const MapSettings &settings, const GeoPoint &centre, int zoom,
                     QWidget *parent = nullptr);

    bool drawsTiles() const { return m_settings.hasTileService(); }

    GeoPoint centre() const { return m_centre; }
    void setCentre(const GeoPoint &centre);
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);  // kept within 2..18

    // One collection of markers; collections add up until the map is made anew.
    void addMarkers(const QList<GeoPoint> &markers);
    QList<GeoPoint> markers() const { return m_markers; }
    // Keeps the centre and takes the closest zoom within [minZoom, maxZoom] at which every
    // marker is in view; with no marker nothing changes.
    void fitToMarkers(int minZoom = MapProjection::MinZoom, int maxZoom = MapProjection::MaxZoom);

    // Where a position is drawn in the widget.
    QPointF pointOf(const GeoPoint &p) const;

    // Tiles asked for from the service so far, by address (for checking what was fetched).
    QStringList requestedTiles() const { return m_requested; }

signals:
    void tileLoaded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void drawTiles(QPainter &p);
    void fetchTile(int zoom, int x, int y);

    MapSettings m_settings;
    GeoPoint m_centre;
    int m_zoom;
    QList<GeoPoint> m_markers;
    QNetworkAccessManager *m_network = nullptr;
    QHash<QString, QImage> m_tiles;  // by address; a null image marks a failed tile
    QSet<QString> m_pending;
    QStringList m_requested;
    QPointF m_dragFrom;
};
