/*
 * Paints a category row from two model roles: one carries a pointer to the record, the other the
 * found figures. The painting starts from the frame that CountingInnerClass1::paintFrame draws and
 * works inward from both edges, so the texts get the width left between the picture and the
 * figures. Nothing is kept per row; the only lasting state is the picture cache in cmd, keyed by
 * side length.
 */
#include "counting/CountingCategoriesInnerClass1.h"

#include "core/Text.h"
#include "counting/CountingInnerClass1.h"
#include "entry/ItemRecord.h"
#include "entry/ItemRowModel.h"

#include <QCache>
#include <QPainter>

namespace {
// The model hands over a bare pointer that this delegate only borrows. A row without the role
// gives null, which callers must test.
const ItemRecord *recordOf(const QModelIndex &index) {
    return static_cast<const ItemRecord *>(index.data(ItemRowModel::RecordRole).value<const void *>());
}
ShownValues shownOf(const QModelIndex &index) { return index.data(ItemRowModel::ShownRole).value<ShownValues>(); }
}  // namespace

CountingCategoriesInnerClass1::CountingCategoriesInnerClass1(QObject *parent) : QStyledItemDelegate(parent) {}

double CountingCategoriesInnerClass1::Qty(const QModelIndex &index) { return shownOf(index).Qty; }

double CountingCategoriesInnerClass1::Bonos(const QModelIndex &index) { return shownOf(index).Bonos; }

QPixmap CountingCategoriesInnerClass1::cmd(int side) {
    static QCache<int, QPixmap> s_imageCache(4);
    // A copy is returned because the cache owns its pixmap and may drop it when a fifth size
    // arrives. The copy shares the pixels, so it is cheap.
    if (QPixmap *p = s_imageCache.object(side)) return *p;
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A shelf of three rows of boxes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xdf, 0xe9, 0xf2));
    p.drawRoundedRect(QRectF(0, 0, side, side), side / 6.0, side / 6.0);
    const double unit = side / 8.0;
    for (int shelf = 0; shelf < 3; ++shelf) {
        // In units of an eighth of the side, shelves start at 1.5, 3.7 and 5.9. The last one's
        // boxes end at 7.3 and its board at 7.6, so the drawing stays inside the 8 units.
        const double y = unit * (1.5 + shelf * 2.2);
        p.setBrush(QColor(0x0b, 0x5e, 0x7e));
        for (int box = 0; box < 3; ++box) p.drawRect(QRectF(unit * (1.2 + box * 2), y, unit * 1.4, unit * 1.4));
        p.setBrush(QColor(0x4a, 0x57, 0x66));
        p.drawRect(QRectF(unit * 0.8, y + unit * 1.4, unit * 6.4, unit * 0.3));
    }
    // The painter ends before the pixmap is copied into the cache, so that the copy can share
    // pixels no longer being painted.
    p.end();
    s_imageCache.insert(side, new QPixmap(pm));
    return pm;
}

QSize CountingCategoriesInnerClass1::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    return {qMax(320, option.rect.width()), 96};
}

void CountingCategoriesInnerClass1::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const {
    const ItemRecord *r = recordOf(index);
    // Leaves before save(), so the painter's state stack stays balanced.
    if (!r) return;
    const ShownValues shown = shownOf(index);
    painter->save();
    const QRect box = CountingInnerClass1::paintFrame(painter, option, Qt::white);

    // Right to left: the picture at the right, the name and targets, the found figures at the left.
    const int side = box.height() - 20;
    const QRect picture(box.right() - 10 - side, box.top() + 10, side, side);
    painter->drawPixmap(picture, cmd(side));

    QFont big = option.font;
    big.setBold(true);
    // A font sized in pixels reports -1 points, and the lower bound covers that case too.
    big.setPointSizeF(qMax(18.0, big.pointSizeF() + 6));
    QFont caption = option.font;
    caption.setPointSizeF(qMax(10.0, caption.pointSizeF() - 1));
    auto figure = [&](const QRect &at, double value, const QString &label) {
        painter->setPen(QColor(0x0b, 0x5e, 0x7e));
        painter->setFont(big);
        // The number leaves out the bottom 22 pixels and the label takes the bottom 26. Changing
        // one offset without the other moves them into each other.
        painter->drawText(at.adjusted(0, 0, 0, -22), Qt::AlignCenter, DisplayNumber(value));
        painter->setPen(QColor(0x4a, 0x57, 0x66));
        painter->setFont(caption);
        painter->drawText(at.adjusted(0, at.height() - 26, 0, 0), Qt::AlignCenter, label);
    };
    const QRect lblBonos(box.left() + 8, box.top() + 4, 100, box.height() - 8);
    const QRect lblQty(lblBonos.right() + 8, lblBonos.top(), 100, lblBonos.height());
    figure(lblQty, shown.Qty, QStringLiteral("الكمية"));     // LblQty
    figure(lblBonos, shown.Bonos, QStringLiteral("الوجوه"));  // LblBonos

    // Keeps 12 pixels free on both sides, between the figures and the picture.
    const QRect text(lblQty.right() + 12, box.top() + 8, picture.left() - lblQty.right() - 24, box.height() - 16);
    const int line = text.height() / 3;
    auto draw = [&](int row, const QString &s) {
        const QRect rr(text.left(), text.top() + row * line, text.width(), line);
        // The painter runs right to left, where a plain AlignRight would be mirrored to the left;
        // AlignAbsolute prevents that. Eliding measures with the painter's current font, so the
        // font must be set before draw is called.
        painter->drawText(rr, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(s, Qt::ElideLeft, rr.width()));
    };
    QFont name = option.font;
    name.setBold(true);
    name.setPointSizeF(qMax(13.0, name.pointSizeF() + 2));
    painter->setFont(name);
    painter->setPen(QColor(0x1d, 0x27, 0x33));
    draw(0, r->ItemName);  // TxtName
    painter->setFont(caption);
    painter->setPen(QColor(0x4a, 0x57, 0x66));
    draw(1, QStringLiteral("الرمز %1").arg(r->ExternalCode));  // TxtCode
    // For a category row the record's Price, Discount and Price3 hold the targets for quantity,
    // faces and pictures.
    draw(2, QStringLiteral("المطلوب: الكمية %1   الوجوه %2   الصور %3")  // LblPrice0, LblPrice1, Pics
                .arg(DisplayNumber(r->Price), DisplayNumber(r->Discount), DisplayNumber(r->Price3)));
    painter->restore();
}
