#include "platform/ButtonCellDelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

ButtonCellDelegate::ButtonCellDelegate(const QString &caption, QObject *parent)
    : QStyledItemDelegate(parent), m_caption(caption) {}

void ButtonCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &) const {
    QStyleOptionButton button;
    button.rect = option.rect.adjusted(4, 4, -4, -4);
    button.text = m_caption;
    button.state = option.state & QStyle::State_Enabled ? QStyle::State_Enabled | QStyle::State_Raised
                                                        : QStyle::State_Raised;
    button.direction = option.direction;
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

QSize ButtonCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    return {option.fontMetrics.horizontalAdvance(m_caption) + 48, 56};
}

bool ButtonCellDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint())) return false;
    emit clicked(index);
    return true;
}
