#include "entry/ItemRowModel.h"

ItemRowModel::ItemRowModel(QObject *parent) : QAbstractListModel(parent) {}

void ItemRowModel::setRows(const QList<ItemRecord> &rows) {
    beginResetModel();
    m_reader = {};
    m_rowids.clear();
    m_rows.clear();
    m_rows.reserve(rows.size());
    for (const ItemRecord &r : rows) m_rows.append(rowOf(r));
    endResetModel();
}

void ItemRowModel::setRows(QList<qint64> rowids, PageReader reader) {
    beginResetModel();
    m_rows.clear();
    m_rows.resize(rowids.size(), Row{{}, {}, false});
    m_rowids = std::move(rowids);
    m_reader = std::move(reader);
    endResetModel();
}

const ItemRowModel::Row &ItemRowModel::loaded(int row) const {
    const Row &r = m_rows.at(row);
    if (!r.read) readPage(row);
    return r;
}

void ItemRowModel::readPage(int row) const {
    const int first = row - row % PageRows;
    const int last = qMin(int(m_rows.size()), first + PageRows) - 1;
    QList<int> at;
    QList<qint64> ids;
    for (int r = first; r <= last; ++r)
        if (!m_rows.at(r).read) {
            at << r;
            ids << m_rowids.at(r);
        }
    QList<ItemRecord> records;
    const bool ok = m_reader && m_reader(ids, &records) && records.size() == ids.size();
    // A failed read leaves the rows empty rather than asking again at every paint.
    for (int i = 0; i < at.size(); ++i) m_rows[at.at(i)] = ok ? rowOf(records.at(i)) : Row{};
}

void ItemRowModel::setRows(const QList<ItemRecord> &rows, const QList<int> &positions) {
    beginResetModel();
    m_reader = {};
    m_rowids.clear();
    m_rows.clear();
    m_rows.reserve(positions.size());
    for (int i : positions) m_rows.append(rowOf(rows.at(i)));
    endResetModel();
}

void ItemRowModel::clear() {
    beginResetModel();
    m_reader = {};
    m_rowids.clear();
    m_rowids.squeeze();
    m_rows.clear();
    m_rows.squeeze();
    endResetModel();
}

void ItemRowModel::update(int row, const ItemRecord &record, const ShownValues &shown) {
    if (row < 0 || row >= size()) return;
    m_rows[row] = {record, shown, true};
    emit dataChanged(index(row), index(row));
}

QList<int> ItemRowModel::readRowsOf(double itemCode) const {
    QList<int> rows;
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows.at(r).read && m_rows.at(r).record.ItemCode == itemCode) rows << r;
    return rows;
}

int ItemRowModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ItemRowModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= size()) return {};
    const Row &r = loaded(index.row());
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
