#pragma once
// How a callout draws itself around its content: the margins the content keeps and the
// painting of frame, border and arrow. A callout without a skin draws nothing of its own.

#include <QMargins>
#include <QRect>

class QPainter;

class CalloutSkin {
public:
    virtual ~CalloutSkin() = default;
    // Room kept around the content, the arrow's side included.
    virtual QMargins contentMargins() const = 0;
    // Paints the callout over `rect`; the arrow points at `arrowX` on the top edge, toward
    // the anchor above it.
    virtual void paint(QPainter &painter, const QRect &rect, int arrowX) const = 0;
};
