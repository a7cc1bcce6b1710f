/*
 * Draws a filled, outlined triangle pointing up and leaves the painter's state as it found it. At
 * the default 30 x 10, a tip at (100, 0) gives a base from (85, 10) to (115, 10).
 */
#include "promotions/BoxyCalloutArrow.h"

#include <QPainter>
#include <QPolygon>

void BoxyCalloutArrow::paint(QPainter &painter, int tipX, int top, const QColor &fill) const {
    const int half = m_size.width() / 2;
    const int base = top + m_size.height() + gap;
    const QPolygon triangle({QPoint(tipX, top), QPoint(tipX + half, base), QPoint(tipX - half, base)});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgb(borderColor), borderThickness));
    painter.setBrush(fill);
    painter.drawPolygon(triangle);
    painter.restore();
}
