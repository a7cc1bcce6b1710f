#pragma once
// The renderer of one tile of the dashboard's tile list, which reads DashTileModel's roles.

#include "customers/DashTileModel.h"

#include <QStyledItemDelegate>

class QListView;

// One tile in a fixed cell: the picture above its caption.
class DashTileRnd : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int CellWidth = 111;
    static constexpr int CellHeight = 103;
    using QStyledItemDelegate::QStyledItemDelegate;

    // Shapes `list` as a wrapping grid of tiles `rows` cells high, scrolled by finger, and
    // draws its rows with a renderer of this kind.
    static void shapeList(QListView *list, int rows);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
