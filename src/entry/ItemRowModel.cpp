/*
 * Serves a list view's rows from one of two sources: a shared record list, optionally reordered by
 * positions, or a list of rowids read page by page through the caller's reader. Rows written by
 * update() or read with a page sit in m_own, which is looked up first, so record(), shown() and
 * data() see the latest values. Each setRows() and clear() empties everything through reset()
 * between the model's reset signals, so the two sources never mix.
 */
#include "entry/ItemRowModel.h"

#include <algorithm>

ItemRowModel::ItemRowModel(QObject *parent) : QAbstractListModel(parent) {}

void ItemRowModel::reset() {
    m_reader = {};
    m_rowids = {};
    m_shared = {};
    m_positions = {};
    m_own.clear();
    m_count = 0;
}

void ItemRowModel::setRows(const QList<ItemRecord> &rows) {
    beginResetModel();
    reset();
    m_shared = rows;
    m_count = int(rows.size());
    endResetModel();
}

void ItemRowModel::setRows(const QList<ItemRecord> &rows, const QList<int> &positions) {
    beginResetModel();
    reset();
    m_shared = rows;
    m_positions = positions;
    m_count = int(positions.size());
    endResetModel();
}

void ItemRowModel::setRows(QList<qint64> rowids, PageReader reader) {
    beginResetModel();
    reset();
    // Counted before the move below, which may leave rowids empty.
    m_count = int(rowids.size());
    m_rowids = std::move(rowids);
    m_reader = std::move(reader);
    endResetModel();
}

void ItemRowModel::clear() {
    beginResetModel();
    reset();
    endResetModel();
}

const ItemRowModel::Row *ItemRowModel::own(int row) const {
    auto found = m_own.find(row);
    if (found != m_own.end()) return &found->second;
    // Without rowids, null sends the caller to m_shared. With them, readPage() leaves an entry for
    // this row even on failure, so at() finds it.
    if (m_rowids.isEmpty()) return nullptr;
    readPage(row);
    return &m_own.at(row);
}

void ItemRowModel::readPage(int row) const {
    // With 60 rows and pages of 24, row 50 gives first 48 and last 59.
    const int first = row - row % PageRows;
    const int last = qMin(m_count, first + PageRows) - 1;
    QList<int> at;
    QList<qint64> ids;
    // Rows already in m_own are skipped, so values written by update() survive a later read of
    // their page.
    for (int r = first; r <= last; ++r)
        if (!m_own.count(r)) {
            at << r;
            ids << m_rowids.at(r);
        }
    QList<ItemRecord> records;
    // Records are matched to rows by position, so a differing count is treated as a failed read.
    const bool ok = m_reader && m_reader(ids, &records) && records.size() == ids.size();
    // A failed read leaves the rows empty rather than asking again at every paint.
    for (int i = 0; i < at.size(); ++i) m_own.emplace(at.at(i), ok ? rowOf(records.at(i)) : Row{});
}

const ItemRecord &ItemRowModel::record(int row) const {
    if (const Row *r = own(row)) return r->record;
    return m_shared.at(m_positions.isEmpty() ? row : m_positions.at(row));
}

ShownValues ItemRowModel::shown(int row) const {
    if (const Row *r = own(row)) return r->shown;
    return shownOf(record(row));
}

void ItemRowModel::update(int row, const ItemRecord &record, const ShownValues &shown) {
    if (row < 0 || row >= size()) return;
    m_own.insert_or_assign(row, Row{record, shown});
    emit dataChanged(index(row), index(row));
}

QList<int> ItemRowModel::readRowsOf(double itemCode) const {
    QList<int> rows;
    if (m_rowids.isEmpty()) {
        // A row's own copy holds the same item as the shared record it was taken from.
        for (int r = 0; r < m_count; ++r)
            if (m_shared.at(m_positions.isEmpty() ? r : m_positions.at(r)).ItemCode == itemCode) rows << r;
        return rows;
    }
    for (const auto &[r, row] : m_own)
        if (row.record.ItemCode == itemCode) rows << r;
    // The map keeps no row order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int ItemRowModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_count;
}

QVariant ItemRowModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= size()) return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return record(row).ItemName;
    case RecordRole:
        // After update() gives a shared row its own copy, a pointer fetched earlier still shows
        // the old record.
        return QVariant::fromValue(static_cast<const void *>(&record(row)));
    case ShownRole:
        return QVariant::fromValue(shown(row));
    case ItemCodeRole:
        return record(row).ItemCode;
    default:
        return {};
    }
}
