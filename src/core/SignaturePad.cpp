/*
 * Collects a signature as straight line segments and redraws all of them at each paint. A press
 * sets the starting point, and moves and the release extend the stroke through strokeTo(), which
 * also schedules the repaint. paintPad() draws both the widget and the snapshot, so the stored
 * picture matches the screen.
 */
#include "core/SignaturePad.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>

SignatureCapture::SignatureCapture(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAttribute(Qt::WA_StaticContents, false);  // strokes are redrawn at every size
}

void SignatureCapture::clear() {
    m_segments.clear();
    update();
}

QPainterPath SignatureCapture::outline() const {
    QPainterPath path;
    const qreal r = CornerDiameter / 2;
    path.addRoundedRect(QRectF(rect()), r, r);
    return path;
}

void SignatureCapture::paintPad(QPainter &p) const {
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = outline();
    p.fillPath(shape, Background);
    // Set before the strokes are drawn, so the parts of a stroke that run outside the rounded
    // outline are cut off.
    p.setClipPath(shape);
    QPen pen(StrokeColour, StrokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.drawLines(m_segments);
    p.setPen(QPen(Background, 0));  // border: width 0 in the background colour
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

void SignatureCapture::paintEvent(QPaintEvent *) {
    QPainter p(this);
    paintPad(p);
}

QImage SignatureCapture::snapshot() const {
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without this fill the corners outside the outline would
    // hold garbage.
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintPad(p);
    p.end();
    return image;
}

QString SignatureCapture::toBase64Png() const {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    snapshot().save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

void SignatureCapture::strokeTo(const QPointF &point) {
    // Each segment starts where the last one ended: a press at (10,10) and a move to (14,12) store
    // that line and leave m_last at (14,12).
    m_segments.append(QLineF(m_last, point));
    m_last = point;
    update();
}

void SignatureCapture::mousePressEvent(QMouseEvent *event) {
    // Only a press inside the outline starts a stroke; the corners are not the pad.
    if (event->button() != Qt::LeftButton || !outline().contains(event->position())) return;
    m_last = event->position();
    m_tracking = true;  // the implicit mouse grab brings moves and the release from anywhere
}

void SignatureCapture::mouseMoveEvent(QMouseEvent *event) {
    if (m_tracking) strokeTo(event->position());
}

void SignatureCapture::mouseReleaseEvent(QMouseEvent *event) {
    if (!m_tracking || event->button() != Qt::LeftButton) return;
    // Adds the last stretch up to the release point; a tap without movement still stores one
    // zero-length segment.
    strokeTo(event->position());
    m_tracking = false;
}
