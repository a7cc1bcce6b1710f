/*
 * Shows markers around a centre at a whole zoom level, over web tiles or, without them, a plain
 * degree grid. Centre, zoom and marker setters change the state and request a repaint. Painting
 * looks up each visible tile in a cache keyed by address and starts a fetch for a missing one;
 * when that ends, the result is stored and the widget repaints. The wheel changes the zoom and
 * dragging moves the centre.
 */
#include "platform/MapView.h"

#include "platform/WebRequests.h"

#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace {
const QColor NeutralBackground(0xe9, 0xe6, 0xdf);
const QColor GridLine(0xd3, 0xcf, 0xc6);
const QColor MarkerColour(0xd3, 0x2f, 0x2f);
}  // namespace

MapView::MapView(const MapSettings &settings, const GeoPoint &centre, int zoom, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_centre(centre),
      m_zoom(MapProjection::clampZoom(zoom)) {
    setObjectName(QStringLiteral("MapView"));
    setMinimumSize(200, 150);
    // fetchTile() uses this manager unchecked; it is reached through drawTiles(), which
    // paintEvent() calls only under the same condition.
    if (drawsTiles()) m_network = new QNetworkAccessManager(this);
}

void MapView::setCentre(const GeoPoint &centre) {
    m_centre = centre;
    update();
}

void MapView::setZoom(int zoom) {
    m_zoom = MapProjection::clampZoom(zoom);
    update();
}

void MapView::addMarkers(const QList<GeoPoint> &markers) {
    m_markers += markers;
    update();
}

void MapView::fitToMarkers(int minZoom, int maxZoom) {
    minZoom = MapProjection::clampZoom(minZoom);
    maxZoom = MapProjection::clampZoom(maxZoom);
    // Only the zoom changes; the centre stays even if the markers lie to one side. Without markers
    // the current zoom comes back.
    setZoom(MapProjection::fitZoom(m_centre, m_markers, QSizeF(size()), m_zoom, minZoom, maxZoom,
                                   MarkerMargin));
}

QPointF MapView::pointOf(const GeoPoint &p) const {
    return QPointF(width() / 2.0, height() / 2.0) + MapProjection::offset(m_centre, p, m_zoom);
}

void MapView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), NeutralBackground);
    if (drawsTiles()) {
        drawTiles(p);
    } else {
        // Parallels and meridians every 10 degrees, so position and scale can still be read.
        p.setPen(GridLine);
        // At zoom 2 the world is 1024 pixels wide, which puts meridians about 28 pixels apart.
        // Parallels spread out towards the poles, as toWorld() stretches them.
        const double world = MapProjection::worldPixels(m_zoom);
        const QPointF c = MapProjection::toWorld(m_centre) * world;
        for (int lon = -180; lon <= 180; lon += 10) {
            const double x = width() / 2.0 + MapProjection::toWorld({0, double(lon)}).x() * world - c.x();
            if (x >= 0 && x <= width()) p.drawLine(QPointF(x, 0), QPointF(x, height()));
        }
        for (int lat = -80; lat <= 80; lat += 10) {
            const double y = height() / 2.0 + MapProjection::toWorld({double(lat), 0}).y() * world - c.y();
            if (y >= 0 && y <= height()) p.drawLine(QPointF(0, y), QPointF(width(), y));
        }
    }
    p.setRenderHint(QPainter::Antialiasing);
    for (const GeoPoint &m : m_markers) {
        const QPointF at = pointOf(m);
        p.setPen(QPen(MarkerColour.darker(130), 2));
        // The foot of the stem marks the position. The circle, radius 8 and centred 18 pixels up,
        // has its lowest point where the 10 pixel stem ends.
        p.drawLine(at, at - QPointF(0, 10));
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(MarkerColour);
        p.drawEllipse(at - QPointF(0, 18), 8, 8);
    }
}

void MapView::drawTiles(QPainter &p) {
    const int n = 1 << m_zoom;
    const QPointF c = MapProjection::toWorld(m_centre) * MapProjection::worldPixels(m_zoom);
    const QPointF topLeft = c - QPointF(width() / 2.0, height() / 2.0);
    const int size = MapProjection::TileSize;
    // Floor rather than a plain cast: a left edge at -100 must give column -1, while truncation
    // would give 0 and leave a strip uncovered.
    const int firstX = int(std::floor(topLeft.x() / size));
    const int lastX = int(std::floor((topLeft.x() + width()) / size));
    // Rows are cut off at the top and bottom of the world; columns are not, because the map
    // repeats sideways.
    const int firstY = std::max(0, int(std::floor(topLeft.y() / size)));
    const int lastY = std::min(n - 1, int(std::floor((topLeft.y() + height()) / size)));
    for (int ty = firstY; ty <= lastY; ++ty) {
        for (int tx = firstX; tx <= lastX; ++tx) {
            // The remainder of a negative number is negative in C++, hence the second step: with n
            // = 4, column -1 gives -1, then 3, the easternmost tile.
            const int wrapped = ((tx % n) + n) % n;
            const QString address = m_settings.tileAddress(m_zoom, wrapped, ty);
            const auto found = m_tiles.constFind(address);
            if (found == m_tiles.constEnd()) {
                fetchTile(m_zoom, wrapped, ty);
                continue;
            }
            // A null image records a fetch that failed; the background shows through there.
            if (!found->isNull())
                p.drawImage(QPointF(tx * size, ty * size) - topLeft, *found);
        }
    }
}

void MapView::fetchTile(int zoom, int x, int y) {
    const QString address = m_settings.tileAddress(zoom, x, y);
    // Repaints during a download find the tile still missing and come here again; this keeps one
    // request per address under way.
    if (m_pending.contains(address)) return;
    m_pending.insert(address);
    m_requested.append(address);
    QNetworkRequest request{QUrl(address)};
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Vendrolix"));
    request.setTransferTimeout(WebRequests::idleTimeoutMs());
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, address] {
        reply->deleteLater();
        m_pending.remove(address);
        QImage tile;
        if (reply->error() == QNetworkReply::NoError) tile.loadFromData(reply->readAll());
        // Stored under the address captured at the request, so a reply arriving after a zoom or
        // drag still lands on its own tile.
        m_tiles.insert(address, tile);  // a failed tile stays blank rather than asked again
        update();
        emit tileLoaded();
    });
}

void MapView::wheelEvent(QWheelEvent *event) {
    // An ordinary wheel notch reports 120, so 240 zooms in two levels; setZoom() keeps the result
    // in range.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) setZoom(m_zoom + steps);
    event->accept();
}

void MapView::mousePressEvent(QMouseEvent *event) { m_dragFrom = event->position(); }

void MapView::mouseMoveEvent(QMouseEvent *event) {
    const QPointF moved = event->position() - m_dragFrom;
    // Moving the reference point along makes each `moved` the distance since the last event, not
    // since the press.
    m_dragFrom = event->position();
    const double world = MapProjection::worldPixels(m_zoom);
    // The centre moves against the pointer so that the map follows it: at zoom 2, dragging 256
    // pixels right shifts the centre a quarter world, or 90 degrees, west.
    QPointF c = MapProjection::toWorld(m_centre) - moved / world;
    // Longitude wraps around, so -0.1 becomes 0.9, while the vertical position stops at the map's
    // edge.
    c.setX(c.x() - std::floor(c.x()));
    c.setY(std::clamp(c.y(), 0.0, 1.0));
    setCentre(MapProjection::fromWorld(c));
}
