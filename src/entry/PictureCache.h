#pragma once
// Pictures of one row kind, shared by all rows of that kind: a picture loaded for one row is
// not loaded again for another. Missing pictures are remembered as missing too.

#include <QCache>
#include <QPixmap>
#include <QString>
#include <functional>

class PictureCache {
public:
    explicit PictureCache(int maxPictures = 300) : m_cache(maxPictures) {}

    // The picture under `key`, loaded once through `load` (a null pixmap: none).
    QPixmap picture(const QString &key, const std::function<QPixmap()> &load);
    int loads() const { return m_loads; }
    void clear() { m_cache.clear(); }

private:
    QCache<QString, QPixmap> m_cache;
    int m_loads = 0;
};
