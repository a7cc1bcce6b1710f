/*
 * Serves the dashboard tiles as a flat list: setTiles replaces them all within a model reset, and
 * data answers each role from one tile.
 */
#include "customers/DashTileModel.h"

void DashTileModel::setTiles(const QList<DashCust> &tiles) {
    beginResetModel();
    m_tiles = tiles;
    endResetModel();
}

int DashTileModel::rowCount(const QModelIndex &parent) const {
    // Tiles have no children, so a valid parent has 0 rows.
    return parent.isValid() ? 0 : int(m_tiles.size());
}

QVariant DashTileModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_tiles.size()) return {};
    const DashCust &t = m_tiles.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return t.TXT;
    case CodeRole:
        return t.Code;
    case PictureRole:
        return t.IMG;
    default:
        return {};
    }
}
