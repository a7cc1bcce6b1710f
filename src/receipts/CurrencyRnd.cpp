/*
 * Draws list rows of three texts and builds the lists that show them. makeList gives a list its
 * model and this delegate, fill stores each row's texts under the three roles, and paint reads
 * them back from there. fill needs a list whose model is a QStandardItemModel, as makeList sets
 * it, and otherwise returns without a change.
 */
#include "receipts/CurrencyRnd.h"

#include "core/Theme.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QScroller>
#include <QStandardItemModel>

void CurrencyRnd::paint(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    // Emptied so that the style draws just the background and selection; the three texts follow by
    // hand.
    o.text.clear();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
    painter->save();
    painter->setPen(o.state & QStyle::State_Selected ? o.palette.highlightedText().color()
                                                     : o.palette.text().color());
    // In a row 216 wide, r is 204 wide, each side column 51 and the middle one 102.
    const QRect r = option.rect.adjusted(6, 0, -6, 0);
    // Name in the middle and widest; code and rate at the sides, in reading order.
    const int side = r.width() / 4;
    // Right to left, the code stands at the right edge and the rate at the left; the middle stays
    // put.
    const bool rtl = option.direction == Qt::RightToLeft;
    const QRect first(rtl ? r.right() - side : r.left(), r.top(), side, r.height());
    const QRect last(rtl ? r.left() : r.right() - side, r.top(), side, r.height());
    const QRect middle(r.left() + side, r.top(), r.width() - 2 * side, r.height());
    painter->drawText(first, Qt::AlignCenter, index.data(CodeRole).toString());
    painter->drawText(middle, Qt::AlignCenter, index.data(NameRole).toString());
    painter->drawText(last, Qt::AlignCenter, index.data(RateRole).toString());
    painter->restore();
}

// Taller than its 38 px of text: the row is tapped to choose the bank or currency.
QSize CurrencyRnd::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const {
    return {216, Theme::TouchHeight};
}

QListView *CurrencyRnd::makeList(const QString &objectName, QWidget *parent) {
    auto *list = new QListView(parent);
    list->setObjectName(objectName);
    // setModel and setItemDelegate take no ownership, so both objects are made children of the
    // list and go with it.
    list->setModel(new QStandardItemModel(list));
    list->setItemDelegate(new CurrencyRnd(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Holds because sizeHint returns one size for every row.
    list->setUniformItemSizes(true);
    QScroller::grabGesture(list->viewport(), QScroller::LeftMouseButtonGesture);
    return list;
}

void CurrencyRnd::fill(QListView *list, const QList<std::array<QString, 3>> &rows) {
    auto *model = qobject_cast<QStandardItemModel *>(list->model());
    if (!model) return;
    model->clear();
    for (const auto &row : rows) {
        auto *item = new QStandardItem;
        item->setData(row[0], CodeRole);
        item->setData(row[1], NameRole);
        item->setData(row[2], RateRole);
        item->setEditable(false);
        model->appendRow(item);
    }
    // With no rows the list is left without a current item.
    if (model->rowCount() > 0) list->setCurrentIndex(model->index(0, 0));
}
