/*
 * Draws the dashboard's tiles and prepares the list view that holds them. shapeList installs the
 * delegate; the view then takes the fixed cell from sizeHint and calls paint for an index, which
 * reads the picture path and caption from the model's roles. Rendered pictures go into a cache
 * that outlives the delegates, so repainting a tile costs a lookup instead of parsing its SVG
 * again.
 */
#include "customers/DashTileRnd.h"

#include "customers/DashTileModel.h"

#include <QHash>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScroller>
#include <QSvgRenderer>

namespace {
// The key joins path and pixel size, so side 44 at ratio 2 is stored under "path@88" and a screen
// with another ratio gets its own rendering. A picture that fails to load is cached too, as a
// transparent pixmap, and is not tried again.
QPixmap tilePicture(const QString &path, int side, qreal ratio) {
    static QHash<QString, QPixmap> cache;
    const QString key = path + QLatin1Char('@') + QString::number(side * ratio);
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    QPixmap pm(QSize(side, side) * ratio);
    pm.fill(Qt::transparent);
    QSvgRenderer svg(path);
    if (svg.isValid()) {
        QPainter p(&pm);
        svg.render(&p);
    }
    // Set after the drawing: the SVG is rendered over the full pixel size, and the ratio then
    // makes the pixmap count as `side` logical units wide.
    pm.setDevicePixelRatio(ratio);
    cache.insert(key, pm);
    return pm;
}
}  // namespace

void DashTileRnd::paint(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF cell = QRectF(option.rect).adjusted(4, 4, -4, -4);
    const bool selected = option.state & QStyle::State_Selected;
    QPainterPath shape;
    shape.addRoundedRect(cell, 12, 12);
    painter->fillPath(shape, selected ? QColor(0xd6, 0xea, 0xf3) : QColor(Qt::white));
    painter->setPen(QPen(selected ? QColor(0x0b, 0x5e, 0x7e) : QColor(0xc5, 0xd0, 0xda),
                         selected ? 2.5 : 1));
    painter->drawPath(shape);

    const int side = 44;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap pm =
        tilePicture(index.data(DashTileModel::PictureRole).toString(), side, ratio);
    painter->drawPixmap(QPointF(cell.center().x() - side / 2.0, cell.top() + 6), pm);

    QFont f = option.font;
    f.setPointSizeF(9.5);
    f.setBold(true);
    painter->setFont(f);
    painter->setPen(QColor(0x1d, 0x27, 0x33));
    // A 111 by 103 cell shrinks to 103 by 95 after the margins. The picture covers 6 to 50 below
    // its top, so the caption starts at 52 and has 43 units of height left.
    const QRectF text(cell.left() + 2, cell.top() + side + 8, cell.width() - 4,
                      cell.bottom() - cell.top() - side - 8);
    painter->drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize DashTileRnd::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const {
    return {CellWidth, CellHeight};
}

void DashTileRnd::shapeList(QListView *list, int rows) {
    list->setViewMode(QListView::IconMode);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    // Valid because sizeHint ignores the index; the view may measure one item and reuse the
    // result.
    list->setUniformItemSizes(true);
    list->setSpacing(2);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // scrolled by finger
    // Two rows give 2 * (103 + 4) + 8 = 222.
    list->setFixedHeight(rows * (CellHeight + 4) + 8);
    list->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    // The view does not take ownership of a delegate, so the list is made its parent to have it
    // deleted along with the list.
    list->setItemDelegate(new DashTileRnd(list));
    QScroller::grabGesture(list->viewport(), QScroller::LeftMouseButtonGesture);
}
