/*
 * Returns the picture stored under a key, loading and storing it on a miss.
 */
#include "entry/PictureCache.h"

QPixmap PictureCache::picture(const QString &key, const std::function<QPixmap()> &load) {
    if (QPixmap *p = m_cache.object(key)) return *p;
    ++m_loads;
    m_cache.insert(key, new QPixmap(load ? load() : QPixmap()));
    return *m_cache.object(key);
}
