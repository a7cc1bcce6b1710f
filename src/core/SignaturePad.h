#pragma once
// The pad on which a customer signs with a finger (or the mouse): strokes accumulate until
// cleared and nothing is drawn outside the pad's rounded outline. A stroke that leaves the
// pad goes on being tracked until the release. Screens store the pad's picture as the
// Base64 text of a PNG.

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QWidget>

class SignatureCapture : public QWidget {
    Q_OBJECT
public:
    static inline const QColor Background = QColor(0xFF, 0xFE, 0xFE);
    static inline const QColor StrokeColour = QColor(0, 0, 0);
    static constexpr qreal StrokeWidth = 2;
    static constexpr qreal CornerDiameter = 25;

    explicit SignatureCapture(QWidget *parent = nullptr);

    void clear();  // removes every stroke; the background stays
    // The whole pad at its current size: background and strokes inside the outline,
    // transparent outside the rounded corners.
    QImage snapshot() const;
    QString toBase64Png() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPainterPath outline() const;
    void paintPad(QPainter &p) const;
    void strokeTo(const QPointF &point);

    QList<QLineF> m_segments;  // in the pad's own coordinates
    QPointF m_last;
    bool m_tracking = false;
};
