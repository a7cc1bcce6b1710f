#include "entry/ItemRowModel.h"

ItemRowModel::ItemRowModel(QObject *parent) : QAbstractListModel(parent) {}

void ItemRowModel::setRows(const QList<ItemRecord> &rows) {
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(rows.size());
    for (const ItemRecord &r : rows)
        m_rows.append({r, {r.Qty, r.Bonos, r.Price3, r.Discount, r.Price}});
    endResetModel();
}

void ItemRowModel::setRows(const QList<ItemRecord> &rows, const QList<int> &positions) {
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(positions.size());
    for (int i : positions) {
        const ItemRecord &r = rows.at(i);
        m_rows.append({r, {r.Qty, r.Bonos, r.Price3, r.Discount, r.Price}});
    }
    endResetModel();
}

void ItemRowModel::clear() {
    beginResetModel();
    m_rows.clear();
    m_rows.squeeze();
    endResetModel();
}

void ItemRowModel::update(int row, const ItemRecord &record, const ShownValues &shown) {
    if (row < 0 || row >= size()) return;
    m_rows[row] = {record, shown};
    emit dataChanged(index(row), index(row));
}

int ItemRowModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ItemRowModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= size()) return {};
    const Row &r = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return r.record.ItemName;
    case RecordRole:
        return QVariant::fromValue(static_cast<const void *>(&r.record));
    case ShownRole:
        return QVariant::fromValue(r.shown);
    case ItemCodeRole:
        return r.record.ItemCode;
    default:
        return {};
    }
}
