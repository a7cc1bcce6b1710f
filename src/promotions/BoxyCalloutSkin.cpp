/*
 * Paints the callout as nested filled rectangles, each covering the middle of the one before,
 * below a strip kept free for the arrow. The margins reported for the content follow the same
 * sizes, so the two must change together.
 */
#include "promotions/BoxyCalloutSkin.h"

#include <QPainter>

namespace {
const QColor kFrame(0xf2, 0xf4, 0xf6);
const QColor kContent(Qt::white);
}  // namespace

QSize BoxyCalloutSkin::arrowSize(int dpi) {
    if (dpi == 320) return {60, 30};
    if (dpi == 240) return {45, 15};
    return {30, 10};
}

BoxyCalloutSkin::BoxyCalloutSkin(bool contentBackground)
    : m_arrow(arrowSize(designDpi)), m_contentBackground(contentBackground) {}

QMargins BoxyCalloutSkin::contentMargins() const {
    // At the design density the band is 5 + 3 = 8, and the top adds the arrow's 10, giving margins
    // of 8, 18, 8 and 8.
    const int band = borderThickness + frameThickness;
    return {band, m_arrow.size().height() + band, band, band};
}

void BoxyCalloutSkin::paint(QPainter &painter, const QRect &rect, int arrowX) const {
    const QRect box = rect.adjusted(0, m_arrow.size().height(), 0, 0);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(borderColor));
    painter.drawRect(box);  // square corners: the radius is 0
    const QRect frame = box.adjusted(borderThickness, borderThickness, -borderThickness, -borderThickness);
    painter.setBrush(kFrame);
    painter.drawRect(frame);
    // Without this fill the frame colour covers the whole inside, not just the band.
    if (m_contentBackground) {
        painter.setBrush(kContent);
        painter.drawRect(frame.adjusted(frameThickness, frameThickness, -frameThickness, -frameThickness));
    }
    painter.restore();
    m_arrow.paint(painter, arrowX, rect.top(), kFrame);
}
