/*
 * Draws one fixed icon in the centre of its cell, whatever the row holds.
 */
#include "receipts/PaymentsViewInnerClass0.h"

#include <QPainter>

PaymentsViewInnerClass0::PaymentsViewInnerClass0(QObject *parent)
    : QStyledItemDelegate(parent), m_picture(QStringLiteral(":/dash-remove.svg")) {}

void PaymentsViewInnerClass0::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &) const {
    // Leaves at least 6 pixels free around the picture: a cell of 64 x 56 gives a square of 44.
    const int side = qMin(option.rect.width(), option.rect.height()) - 12;
    QRect r(0, 0, side, side);
    r.moveCenter(option.rect.center());
    m_picture.paint(painter, r);
}

QSize PaymentsViewInnerClass0::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const {
    return {64, 56};
}
