/*
 * Draws the tick from the row's check state and flips that state through the model when a tap ends
 * inside the cell. The delegate keeps no state of its own, so the next paint shows whatever the
 * model holds by then.
 */
#include "sync/PhotoCheckRnd.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int Box = 32;
}

void PhotoCheckRnd::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    QStyleOptionButton box;
    // In a 72 by 72 cell at (0,0) the centre is (35,35), so the box starts at (19,19).
    box.rect = QRect(option.rect.center() - QPoint(Box / 2, Box / 2), QSize(Box, Box));
    box.state = QStyle::State_Enabled |
                (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

QSize PhotoCheckRnd::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const { return {72, 72}; }

bool PhotoCheckRnd::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                const QModelIndex &index) {
    // Acting on the release alone makes one tap one change.
    if (event->type() != QEvent::MouseButtonRelease) return false;
    if (!option.rect.contains(static_cast<QMouseEvent *>(event)->position().toPoint())) return false;
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
