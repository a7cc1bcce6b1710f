#include "receipts/CurrencyRnd.h"

#include <QApplication>
#include <QPainter>

void CurrencyRnd::paint(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    o.text.clear();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
    painter->save();
    painter->setPen(o.state & QStyle::State_Selected ? o.palette.highlightedText().color()
                                                     : o.palette.text().color());
    const QRect r = option.rect.adjusted(6, 0, -6, 0);
    // Name in the middle and widest; code and rate at the sides, in reading order.
    const int side = r.width() / 4;
    const bool rtl = option.direction == Qt::RightToLeft;
    const QRect first(rtl ? r.right() - side : r.left(), r.top(), side, r.height());
    const QRect last(rtl ? r.left() : r.right() - side, r.top(), side, r.height());
    const QRect middle(r.left() + side, r.top(), r.width() - 2 * side, r.height());
    painter->drawText(first, Qt::AlignCenter, index.data(CodeRole).toString());
    painter->drawText(middle, Qt::AlignCenter, index.data(NameRole).toString());
    painter->drawText(last, Qt::AlignCenter, index.data(RateRole).toString());
    painter->restore();
}

QSize CurrencyRnd::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const { return {216, 38}; }
