#pragma once
// The arrow of the boxy callout: a triangle filled with the skin's frame colour, with a
// border of its own (1 wide, dark grey 3355443), no gap to the frame and no gradient.

#include <QColor>
#include <QSize>

class QPainter;

class BoxyCalloutArrow {
public:
    static constexpr int borderThickness = 1;
    static constexpr QRgb borderColor = 3355443;  // 0x333333
    static constexpr int gap = 0;

    explicit BoxyCalloutArrow(QSize size = {30, 10}) : m_size(size) {}
    QSize size() const { return m_size; }

    // Draws the arrow with its tip at (tipX, top) and its base on the frame's top edge.
    void paint(QPainter &painter, int tipX, int top, const QColor &fill) const;

private:
    QSize m_size;
};
