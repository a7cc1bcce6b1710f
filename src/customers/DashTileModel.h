#pragma once
// The dashboard's tile list: a model of DashCust records, drawn by DashTileRnd.

#include "core/records/DashCust.h"

#include <QAbstractListModel>
#include <QList>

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
