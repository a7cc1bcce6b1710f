#pragma once
// The picture of a photo row: the PNG bytes of the row (ImageRole) drawn to fit the cell.
// Pictures are decoded only for the rows being painted, and kept in the pixmap cache.

#include <QStyledItemDelegate>

class PhotoThumbRnd : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Role { ImageRole = Qt::UserRole + 10, KeyRole };  // bytes, and a key unique per photo

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
