#pragma once
// The dashboard's tile list: a model of DashCust records and the renderer of one tile.

#include "core/records/DashCust.h"

#include <QAbstractListModel>
#include <QList>
#include <QStyledItemDelegate>

class DashTileModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { CodeRole = Qt::UserRole + 1, PictureRole };
    using QAbstractListModel::QAbstractListModel;

    void setTiles(const QList<DashCust> &tiles);
    const QList<DashCust> &tiles() const { return m_tiles; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<DashCust> m_tiles;
};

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
