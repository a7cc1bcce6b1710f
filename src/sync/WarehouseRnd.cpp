/*
 * Fills a warehouse list and draws its rows. setUp has to run before show, since it installs the
 * item model that show fills and the delegate that paints it. show stores code and name under two
 * item roles, and paint reads them back from there. count and hasChoice ask the list itself, so no
 * second copy of its state is kept.
 */
#include "sync/WarehouseRnd.h"

#include <QListView>
#include <QPainter>
#include <QScroller>
#include <QStandardItemModel>

void WarehouseRnd::setUp(QListView *list) {
    // The view does not own a model it is given, so the list is made its parent to have it deleted
    // in time.
    list->setModel(new QStandardItemModel(list));
    list->setItemDelegate(new WarehouseRnd(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QScroller::grabGesture(list->viewport(), QScroller::LeftMouseButtonGesture);
}

void WarehouseRnd::show(QListView *list, const QList<WsItem> &warehouses) {
    auto *model = qobject_cast<QStandardItemModel *>(list->model());
    // Without the model from setUp there is nothing to fill, and the list stays as it is.
    if (!model) return;
    model->clear();
    for (const WsItem &w : warehouses) {
        auto *item = new QStandardItem(w.Name);
        item->setData(w.Code, CodeRole);
        item->setData(w.Name, NameRole);
        model->appendRow(item);
    }
    if (warehouses.size() == 1) list->setCurrentIndex(model->index(0, 0));
}

int WarehouseRnd::count(const QListView *list) { return list->model() ? list->model()->rowCount() : 0; }

bool WarehouseRnd::hasChoice(const QListView *list) {
    return list->selectionModel() && !list->selectionModel()->selectedIndexes().isEmpty();
}

void WarehouseRnd::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    // With the text emptied the style draws just the background and selection; otherwise the name
    // would also appear beneath the two columns.
    o.text.clear();
    o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
    const QRect r = option.rect.adjusted(12, 0, -12, 0);
    const int codeWidth = r.width() / 4;
    const bool rtl = option.direction == Qt::RightToLeft;
    // A row 424 wide leaves 400 between the margins: 100 for the code, a gap of about 8, and 292
    // for the name. Right to left, the code takes the right end.
    const QRect code = rtl ? QRect(r.right() - codeWidth, r.top(), codeWidth, r.height())
                           : QRect(r.left(), r.top(), codeWidth, r.height());
    const QRect name = rtl ? QRect(r.left(), r.top(), r.width() - codeWidth - 8, r.height())
                           : QRect(code.right() + 8, r.top(), r.width() - codeWidth - 8, r.height());
    painter->save();
    painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                          : option.palette.text().color());
    const Qt::Alignment align = Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    painter->drawText(code, align, index.data(CodeRole).toString());
    painter->drawText(name, align, option.fontMetrics.elidedText(index.data(NameRole).toString(), Qt::ElideRight, name.width()));
    painter->restore();
}

QSize WarehouseRnd::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    return {option.rect.width(), 52};
}
