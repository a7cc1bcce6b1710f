/*
 * Draws a menu row as a rounded card with an SVG icon and one bold line of text, and reports the
 * same fixed size for every row. Geometry and selection come from the style option, picture and
 * text from the index, so the delegate keeps no state between rows.
 */
#include "reports/DailyReportRnd.h"

#include "customers/DashTileModel.h"

#include <QPainter>
#include <QSvgRenderer>

void DailyReportRnd::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF row = QRectF(option.rect).adjusted(6, 4, -6, -4);
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(QColor(0xd5, 0xdd, 0xe4));
    painter->setBrush(selected ? QColor(0xdc, 0xec, 0xf7) : QColor(Qt::white));
    painter->drawRoundedRect(row, 10, 10);
    // Icon at the reading start (the right edge), the caption (TxtName) after it.
    const bool rtl = option.direction == Qt::RightToLeft;
    const qreal side = row.height() - 16;
    // In a row 76 high the card is 68 high, so the icon is a square of 52 with 8 free above and
    // below.
    const QRectF icon(rtl ? row.right() - 12 - side : row.left() + 12, row.top() + 8, side, side);
    QSvgRenderer svg(index.data(DashTileModel::PictureRole).toString());
    if (svg.isValid()) svg.render(painter, icon);
    // Both sides give up the icon's width, which makes one rectangle fit either direction: 52 + 28
    // = 80 each.
    QRectF text = row.adjusted(side + 28, 0, -(side + 28), 0);
    QFont f = option.font;
    f.setPointSizeF(f.pointSizeF() * 1.2);
    f.setBold(true);
    painter->setFont(f);
    painter->setPen(QColor(0x1f, 0x2d, 0x3a));
    painter->drawText(text, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), index.data().toString());
    painter->restore();
}

QSize DailyReportRnd::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const {
    return {RowWidth, RowHeight};
}
