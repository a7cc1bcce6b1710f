/*
 * Draws a cell with the style's push button and turns a left release inside it into
 * clicked(index), without creating a widget per row. The item's display text replaces the shared
 * caption when it isn't empty, in both painting and measuring. The view supplies the events and
 * the cell rectangle, and the delegate keeps no state between them.
 */
#include "platform/ButtonCellDelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

ButtonCellDelegate::ButtonCellDelegate(const QString &caption, QObject *parent)
    : QStyledItemDelegate(parent), m_caption(caption) {}

void ButtonCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    QStyleOptionButton button;
    button.rect = option.rect.adjusted(4, 4, -4, -4);
    const QString text = index.data(Qt::DisplayRole).toString();
    button.text = text.isEmpty() ? m_caption : text;
    // Both the view and the item must be enabled; either one off greys the button.
    const bool enabled = option.state & QStyle::State_Enabled && index.flags() & Qt::ItemIsEnabled;
    button.state = enabled ? QStyle::State_Enabled | QStyle::State_Raised : QStyle::State_Raised;
    button.direction = option.direction;
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

QSize ButtonCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    // The 56 height leaves a 48 high button after the inset of 4 above and below.
    return {option.fontMetrics.horizontalAdvance(text.isEmpty() ? m_caption : text) + 48, 56};
}

bool ButtonCellDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint())) return false;
    // Returning true consumes the release on a disabled cell, without emitting the signal.
    if (!(index.flags() & Qt::ItemIsEnabled)) return true;
    emit clicked(index);
    return true;
}
