/*
 * Emits tapped() when the left button is released inside the enabled label, after QLabel has
 * handled the event; a release dragged outside emits nothing.
 */
#include "platform/TapLabel.h"

#include <QMouseEvent>

TapLabel::TapLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

void TapLabel::mouseReleaseEvent(QMouseEvent *event) {
    QLabel::mouseReleaseEvent(event);
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
}
