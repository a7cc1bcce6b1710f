#pragma once
// The renderer of one tile of the dashboard's tile list, which reads DashTileModel's roles.

#include "customers/DashTileModel.h"

#include <QStyledItemDelegate>

// One tile in a fixed cell: the picture above its caption.
class DashTileRnd : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int CellWidth = 111;
    static constexpr int CellHeight = 103;
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
