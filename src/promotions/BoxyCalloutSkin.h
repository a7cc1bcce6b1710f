#pragma once
// The callout skin of the promotion pop-ups: square corners, no drop shadow, no gradient and
// no inset shading; a black border 5 wide around a frame band 3 wide; an arrow of the
// design density's size (30 x 10 at our 160 dpi) drawn above the content.

#include "platform/CalloutSkin.h"
#include "promotions/BoxyCalloutArrow.h"

#include <QColor>

class BoxyCalloutSkin : public CalloutSkin {
public:
    static constexpr int cornerRadius = 0;
    static constexpr int frameThickness = 3;
    static constexpr int borderThickness = 5;
    static constexpr QRgb borderColor = 0;  // black
    static constexpr bool dropShadow = false;
    static constexpr bool backgroundGradient = false;
    static constexpr bool contentInsetShading = false;
    static constexpr int designDpi = 160;

    // The arrow's width x height by design density: 320 dpi 60 x 30, 240 dpi 45 x 15,
    // any other 30 x 10.
    static QSize arrowSize(int dpi);

    // `contentBackground`: a plain background inside the frame (the offer and composite
    // callouts); without it the content draws its own.
    explicit BoxyCalloutSkin(bool contentBackground = false);

    const BoxyCalloutArrow &arrow() const { return m_arrow; }
    QMargins contentMargins() const override;
    void paint(QPainter &painter, const QRect &rect, int arrowX) const override;

private:
    BoxyCalloutArrow m_arrow;
    bool m_contentBackground;
};
