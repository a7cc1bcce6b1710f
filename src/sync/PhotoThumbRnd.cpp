#include "sync/PhotoThumbRnd.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

void PhotoThumbRnd::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const QString key = QStringLiteral("upload-thumb-") + index.data(KeyRole).toString();
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture.loadFromData(index.data(ImageRole).toByteArray());
        if (picture.isNull()) return;
        picture = picture.scaled(QSize(160, 120), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, picture);
    }
    const QRect room = option.rect.adjusted(4, 4, -4, -4);
    const QSize size = picture.size().scaled(room.size(), Qt::KeepAspectRatio);
    painter->drawPixmap(QRect(room.center() - QPoint(size.width() / 2, size.height() / 2), size), picture);
}

QSize PhotoThumbRnd::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const { return {120, 90}; }
