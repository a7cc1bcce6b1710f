#pragma once
// The tick of a photo row: a large check box over the whole cell; a tap anywhere in the cell
// ticks or clears it (the row's Qt::CheckStateRole).

#include <QStyledItemDelegate>

class PhotoCheckRnd : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};
