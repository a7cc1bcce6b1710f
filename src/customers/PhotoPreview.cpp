/*
 * Draws one picture, scaled by the chosen fit, over a fully painted background. Setters store
 * state and schedule a repaint; all scaling happens in paintEvent, and snapshotPng grabs the
 * widget through that same painting, so fit and widget size shape the saved bytes too.
 */
#include "customers/PhotoPreview.h"

#include <QBuffer>
#include <QPainter>

PhotoPreview::PhotoPreview(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("theImage"));
    setMinimumSize(320, 240);
    // Promises Qt that paintEvent covers every pixel, so the background fill there has to come
    // before the return for an empty picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PhotoPreview::setPicture(const QByteArray &bytes) {
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes)) return false;
    m_image = image;
    update();
    return true;
}

void PhotoPreview::clear() {
    m_image = QImage();
    update();
}

void PhotoPreview::setFit(Fit fit) {
    m_fit = fit;
    update();
}

QByteArray PhotoPreview::snapshotPng() {
    const QPixmap shot = grab();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (shot.isNull() || !shot.save(&buffer, "PNG")) return {};
    return bytes;
}

void PhotoPreview::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (m_image.isNull()) return;
    const QSizeF area = size();
    QSizeF drawn = m_image.size();
    switch (m_fit) {
    case Fit::Stretch: drawn = area; break;
    case Fit::Zoom: drawn.scale(area, Qt::KeepAspectRatioByExpanding); break;
    case Fit::Letterbox: drawn.scale(area, Qt::KeepAspectRatio); break;
    }
    // Centres the scaled picture. A 400x200 picture in a 320x240 area becomes 320x160 at y 40 for
    // Letterbox, and 480x240 at x -80 for Zoom, where the clip cuts both sides.
    const QRectF target(QPointF((area.width() - drawn.width()) / 2, (area.height() - drawn.height()) / 2),
                        drawn);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipRect(rect());
    p.drawImage(target, m_image);
}
