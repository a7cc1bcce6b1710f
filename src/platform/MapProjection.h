#pragma once
// Web Mercator arithmetic of the street map: positions to world pixels and back, and the
// zoom at which a set of markers is in view around a fixed centre. Plain functions, no pixels.

#include <QList>
#include <QPointF>
#include <QSizeF>

struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
    bool operator==(const GeoPoint &) const = default;
};

namespace MapProjection {

inline constexpr int TileSize = 256;
inline constexpr int MinZoom = 2;
inline constexpr int MaxZoom = 18;
// Beyond this latitude the projection runs off to infinity; the square world map ends here.
inline constexpr double MaxLatitude = 85.0511287798066;

int clampZoom(int zoom);

// Position on the unit world square: x east from longitude -180, y south from the top edge.
QPointF toWorld(const GeoPoint &p);
GeoPoint fromWorld(const QPointF &world);

// Pixels of the whole world at a zoom level: TileSize * 2^zoom.
double worldPixels(int zoom);

// Offset in pixels of `p` from `centre` at `zoom`, taking the shorter way round the globe.
QPointF offset(const GeoPoint &centre, const GeoPoint &p, int zoom);

// The highest zoom in [minZoom, maxZoom] at which every marker lies inside a view of
// `viewSize` centred on `centre`, at least `padding` pixels from its edges; minZoom when
// none is close enough. With no markers the answer is `currentZoom` unchanged.
int fitZoom(const GeoPoint &centre, const QList<GeoPoint> &markers, const QSizeF &viewSize,
            int currentZoom, int minZoom = MinZoom, int maxZoom = MaxZoom, double padding = 0);

}  // namespace MapProjection
