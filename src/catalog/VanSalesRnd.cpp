/*
 * Paints a found item as a rounded card, with the code in bold at the right and the name to its
 * left, both read from the model's index.
 */
#include "catalog/VanSalesRnd.h"

#include "core/Text.h"

#include <QPainter>

VanSalesRnd::VanSalesRnd(QObject *parent) : QStyledItemDelegate(parent) {}

void VanSalesRnd::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const QRect r = option.rect.adjusted(2, 2, -2, -2);
    painter->save();
    painter->setPen(QColor(0xc9, 0xd3, 0xde));
    painter->setBrush(option.state & QStyle::State_Selected ? QColor(0xd8, 0xec, 0xf6) : QColor(Qt::white));
    painter->drawRoundedRect(r, 6, 6);
    // TxtCode at the right, TxtName beside it, as the row reads from the right.
    const QRect code(r.right() - 64, r.top(), 60, r.height());
    // In a card of 216 the name runs from 8 to 143 and the code from 149 to 208, so the two cannot
    // overlap.
    const QRect name(r.left() + 6, r.top(), r.width() - 76, r.height());
    painter->setPen(QColor(0x0b, 0x5e, 0x7e));
    QFont f = option.font;
    f.setBold(true);
    painter->setFont(f);
    painter->drawText(code, Qt::AlignRight | Qt::AlignVCenter,
                      LeftToRightRun(PlainNumberText(index.data(CodeRole).toDouble())));
    f.setBold(false);
    // The regular font must be set before fontMetrics() is asked below, or the name would be
    // shortened to the width of bold letters.
    painter->setFont(f);
    painter->setPen(QColor(0x1c, 0x27, 0x33));
    painter->drawText(name, Qt::AlignRight | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideLeft, name.width()));
    painter->restore();
}
