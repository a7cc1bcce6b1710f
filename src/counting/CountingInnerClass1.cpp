/*
 * Paints an item row and handles the tap on its picture. The count is looked up in the current
 * document's lines through lineQty at painting time, and CountingEntry::icon turns it into a mark.
 * Item pictures come from the cache shared with the grid rows, while mark icons are drawn in code
 * and cached here. The category rows borrow paintFrame, so a change to it shows in both kinds of
 * row.
 */
#include "counting/CountingInnerClass1.h"

#include "core/Order.h"
#include "core/Text.h"
#include "counting/CountingEntry.h"
#include "entry/ItemRecord.h"
#include "entry/ItemRowModel.h"

#include <QCache>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const ItemRecord *recordOf(const QModelIndex &index) {
    return static_cast<const ItemRecord *>(index.data(ItemRowModel::RecordRole).value<const void *>());
}
// Gives 0 both for a row without a record and for an item without a line. The position is tested
// before at() because indexOfItem answers a negative number when nothing is found.
double lineQty(const QModelIndex &index) {
    const ItemRecord *r = recordOf(index);
    if (!r) return 0;
    const int at = Order::Ord.Stock.indexOfItem(r->ItemCode);
    return at < 0 ? 0 : Order::Ord.Stock.at(at).QTY;
}
}  // namespace

CountingInnerClass1::CountingInnerClass1(bool marks, QObject *parent)
    : ItemRowDelegate(Kind::Grid, parent), m_marks(marks) {}

QString CountingInnerClass1::Qty(const QModelIndex &index) { return NumberText(lineQty(index)); }

QString CountingInnerClass1::ImgC(const QModelIndex &index) { return CountingEntry::icon(lineQty(index)); }

QPixmap CountingInnerClass1::iconPicture(const QString &path, int side) {
    // One picture per path and size, shared by every row.
    static QCache<QString, QPixmap> s_imageCache(16);
    // The side is part of the key because the icon is drawn for one size: a row of the hinted
    // height 96 asks for "assets/iok.png@60".
    const QString key = path + QLatin1Char('@') + QString::number(side);
    if (QPixmap *p = s_imageCache.object(key)) return *p;
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of 2 pixels keeps the smoothed edge of the filled discs from being cut off at the
    // pixmap's border.
    const QRectF c(2, 2, side - 4, side - 4);
    QPen pen(Qt::white, side / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Only the end of the path is compared, so the folder does not matter. A path matching none of
    // the three names gets the hollow grey ring, which is how the empty icon is drawn.
    if (path.endsWith(QLatin1String("iok.png"))) {
        p.setBrush(QColor(0x2e, 0x9d, 0x4f));
        p.setPen(Qt::NoPen);
        p.drawEllipse(c);
        p.setPen(pen);
        p.drawPolyline(QPolygonF({QPointF(side * .28, side * .52), QPointF(side * .44, side * .68),
                                  QPointF(side * .74, side * .34)}));
    } else if (path.endsWith(QLatin1String("bullet_ball_glass_yellow.png"))) {
        // The bright centre sits up and to the left of the middle, which makes the disc look like
        // a ball. At side 60 it lies at (21, 21) with a radius of 36.
        QRadialGradient g(c.center() - QPointF(side * .15, side * .15), side * .6);
        g.setColorAt(0, QColor(0xff, 0xf6, 0xb0));
        g.setColorAt(1, QColor(0xe0, 0xa8, 0x00));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c);
    } else if (path.endsWith(QLatin1String("ino.png"))) {
        p.setBrush(QColor(0xc6, 0x28, 0x28));
        p.setPen(Qt::NoPen);
        p.drawEllipse(c);
        p.setPen(pen);
        p.drawLine(QPointF(side * .33, side * .33), QPointF(side * .67, side * .67));
        p.drawLine(QPointF(side * .67, side * .33), QPointF(side * .33, side * .67));
    } else {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xc5, 0xd0, 0xda), side / 14.0));
        p.drawEllipse(c);
    }
    // Painting must be finished before the pixmap is copied. The cache takes ownership of the new
    // copy, and the caller gets its own.
    p.end();
    s_imageCache.insert(key, new QPixmap(pm));
    return pm;
}

QRect CountingInnerClass1::paintFrame(QPainter *painter, const QStyleOptionViewItem &option, const QColor &fill) {
    // Direction, render hint and pen stay changed on return, and the row's texts rely on the
    // direction. A caller must therefore save the painter before the call and restore it
    // afterwards.
    painter->setLayoutDirection(Qt::RightToLeft);
    painter->setRenderHint(QPainter::Antialiasing);
    // These margins are repeated in editorEvent, which has to find the same box.
    const QRect box = option.rect.adjusted(4, 3, -4, -3);
    QPainterPath path;
    path.addRoundedRect(box, 10, 10);
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillPath(path, fill);
    painter->setPen(QPen(selected ? QColor(0x0b, 0x5e, 0x7e) : QColor(0xc5, 0xd0, 0xda), selected ? 3 : 1));
    painter->drawPath(path);
    return box;
}

QSize CountingInnerClass1::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    return {qMax(320, option.rect.width()), 96};  // uniform rows
}

void CountingInnerClass1::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const ItemRecord *r = recordOf(index);
    if (!r) return;
    // Looked up once per painting, so the background, icon and number agree with each other.
    const double qty = lineQty(index);
    painter->save();
    // Any quantity other than 0 tints the row green, whichever mark it stands for.
    const QRect box = paintFrame(painter, option, qty != 0 ? QColor(0xe3, 0xf4, 0xe8) : QColor(Qt::white));

    // Right to left: the picture cmd at the right, the texts, the count (and mark) at the left.
    const QRect cmd = pictureRect(box);
    // The grid rows' shared cache: a picture read for one screen is not read again.
    const QPixmap picture = pictures(Kind::Grid).picture(NumberText(r->ItemCode), [this, r] {
        // Empty or undecodable bytes leave the pixmap null, and the picture's place then stays
        // blank.
        QPixmap p;
        const QByteArray bytes = pictureBytes(*r);
        if (!bytes.isEmpty()) p.loadFromData(bytes);
        return p;
    });
    if (!picture.isNull()) painter->drawPixmap(cmd, picture.scaled(cmd.size(), Qt::KeepAspectRatio));
    int left = box.left() + 10;
    // With marks, a frame 90 high gives an icon of side 60 with 15 pixels above and below. The
    // number's area then begins 80 pixels from the frame's left edge instead of 10.
    if (m_marks) {
        const int side = box.height() - 30;
        painter->drawPixmap(left, box.top() + 15, iconPicture(CountingEntry::icon(qty), side));  // ImgCT
        left += side + 10;
    }
    QFont f = option.font;
    f.setBold(true);
    f.setPointSizeF(qMax(16.0, f.pointSizeF() + 4));
    painter->setFont(f);
    painter->setPen(QColor(0x0b, 0x5e, 0x7e));
    const QRect lblQty(left, box.top(), 110, box.height());  // LblQty
    painter->drawText(lblQty, Qt::AlignCenter, NumberText(qty));

    // Takes the width between the number and the picture with a gap of 10 on each side. A frame 90
    // high leaves 78 for the text, or 26 for each of the three lines.
    const QRect text(lblQty.right() + 10, box.top() + 6, cmd.left() - lblQty.right() - 20, box.height() - 12);
    f.setPointSizeF(qMax(12.0, option.font.pointSizeF() + 1));
    painter->setFont(f);
    painter->setPen(QColor(0x1d, 0x27, 0x33));
    const int line = text.height() / 3;
    auto draw = [&](int row, const QString &s) {
        const QRect rr(text.left(), text.top() + row * line, text.width(), line);
        // AlignAbsolute keeps the text at the right, since the right-to-left painter would
        // otherwise mirror AlignRight. The text is shortened by the metrics of the font set at
        // that moment, so set the font before calling draw.
        painter->drawText(rr, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, painter->fontMetrics().elidedText(s, Qt::ElideLeft, rr.width()));
    };
    draw(0, r->ItemName);  // TxtName
    f.setBold(false);
    painter->setFont(f);
    painter->setPen(QColor(0x4a, 0x57, 0x66));
    draw(1, QStringLiteral("الرمز %1   التسلسل %2").arg(NumberText(r->ItemCode)).arg(r->Serial));
    draw(2, QStringLiteral("الرصيد %1   آخر تعداد %2").arg(DisplayNumber(r->Balance), DisplayNumber(r->LastPrice)));
    painter->restore();
}

bool CountingInnerClass1::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) {
    // A tap on the picture opens the picture callout, as a double tap does on the grid.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Rebuilds the box with paintFrame's margins. If the two differ, the area that reacts
        // drifts away from the picture on screen.
        if (pictureRect(option.rect.adjusted(4, 3, -4, -3)).contains(mouse->position().toPoint())) {
            emit pictureDoubleTapped(index);
            // The base class does not get this release, so its own handling of a tap is skipped.
            // False tells the view that the event was not consumed.
            return false;
        }
    }
    return ItemRowDelegate::editorEvent(event, model, option, index);
}
