/*
 * Converts between geographic positions and the unit Web Mercator square, and derives pixel
 * offsets and a fitting zoom from that. offset() scales the difference of two toWorld() points,
 * and fitZoom() tests the markers with offset() from the highest zoom down.
 */
#include "platform/MapProjection.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace MapProjection {

int clampZoom(int zoom) { return std::clamp(zoom, MinZoom, MaxZoom); }

QPointF toWorld(const GeoPoint &p) {
    // Without the clamp the tangent and 1/cos would grow without bound towards the poles.
    const double lat = qDegreesToRadians(std::clamp(p.latitude, -MaxLatitude, MaxLatitude));
    const double x = (p.longitude + 180.0) / 360.0;
    const double y = (1.0 - std::log(std::tan(lat) + 1.0 / std::cos(lat)) / M_PI) / 2.0;
    return {x, y};
}

GeoPoint fromWorld(const QPointF &world) {
    const double lon = world.x() * 360.0 - 180.0;
    const double lat = qRadiansToDegrees(std::atan(std::sinh(M_PI * (1.0 - 2.0 * world.y()))));
    return {lat, lon};
}

double worldPixels(int zoom) { return TileSize * std::ldexp(1.0, zoom); }

QPointF offset(const GeoPoint &centre, const GeoPoint &p, int zoom) {
    const QPointF d = toWorld(p) - toWorld(centre);
    double dx = d.x();
    // From longitude 179 to -179 the plain difference is about -0.994 of the world; adding 1 gives
    // 0.0056, the 2 degrees eastwards across the date line.
    if (dx > 0.5) dx -= 1.0;
    if (dx < -0.5) dx += 1.0;
    const double scale = worldPixels(zoom);
    return {dx * scale, d.y() * scale};
}

int fitZoom(const GeoPoint &centre, const QList<GeoPoint> &markers, const QSizeF &viewSize,
            int currentZoom, int minZoom, int maxZoom, double padding) {
    if (markers.isEmpty()) return currentZoom;
    const double halfW = viewSize.width() / 2.0 - padding;
    const double halfH = viewSize.height() / 2.0 - padding;
    if (halfW <= 0 || halfH <= 0) return minZoom;  // no area to show anything in
    // minZoom itself is not tested, since it is the answer anyway once the higher levels have
    // failed.
    for (int zoom = maxZoom; zoom > minZoom; --zoom) {
        const bool all = std::all_of(markers.begin(), markers.end(), [&](const GeoPoint &m) {
            const QPointF o = offset(centre, m, zoom);
            return std::abs(o.x()) <= halfW && std::abs(o.y()) <= halfH;
        });
        if (all) return zoom;
    }
    return minZoom;
}

}  // namespace MapProjection
