/*
 * Paints a row's picture through a cache by photo key: paint asks thumbnail, which calls the
 * loader on a miss, shrinks the result and keeps it, failures included. The cache grows until
 * keepOnly drops keys; a dropped key is loaded afresh when it is next painted.
 */
#include "sync/PhotoThumbRnd.h"

#include <QPainter>

PhotoThumbRnd::PhotoThumbRnd(Loader loader, QObject *parent)
    : QStyledItemDelegate(parent), m_loader(std::move(loader)) {}

QImage PhotoThumbRnd::thumbnail(const QModelIndex &index) const {
    const QVariant key = index.data(KeyRole);
    if (!key.isValid()) return {};
    const qint64 serial = key.toLongLong();
    const auto kept = m_thumbs.constFind(serial);
    if (kept != m_thumbs.cend()) return *kept;
    QImage small;
    if (const std::optional<QByteArray> bytes = m_loader ? m_loader(serial) : std::nullopt) {
        QImage full;
        if (full.loadFromData(*bytes)) {
            // A 600 by 1200 picture is kept as 45 by 90; one that already fits keeps its own size.
            small = full.width() > Largest.width() || full.height() > Largest.height()
                        ? full.scaled(Largest, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                        : full;
        }
    }
    // A photo without a readable picture is not read again at each paint.
    m_thumbs.insert(serial, small);
    return small;
}

void PhotoThumbRnd::keepOnly(const QSet<qint64> &kept) {
    // Erasing gives the next entry, so the loop header must not advance as well.
    for (auto it = m_thumbs.begin(); it != m_thumbs.end();)
        it = kept.contains(it.key()) ? std::next(it) : m_thumbs.erase(it);
}

void PhotoThumbRnd::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const QImage picture = thumbnail(index);
    if (picture.isNull()) return;
    const QRect room = option.rect.adjusted(4, 4, -4, -4);
    // A 120 by 90 cell leaves room for 112 by 82; a smaller picture is enlarged to fill it.
    const QSize size = picture.size().scaled(room.size(), Qt::KeepAspectRatio);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRect(room.center() - QPoint(size.width() / 2, size.height() / 2), size), picture);
}

QSize PhotoThumbRnd::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const { return {120, 90}; }
