/*
 * Holds a document's lines in m_lines and pairs each change to them with the model signal that
 * bound views need, so a new mutator must do the same. Once sortBySerial has run, m_sorted and
 * m_order steer append and replace, which ask sortedPlace for the row. Taking over another
 * StockList brings its sort along, while taking a plain list ends the sort.
 */
#include "core/records/StockList.h"

#include <algorithm>

StockList::StockList(QObject *parent) : QAbstractListModel(parent) {}

// Compares doubles exactly; a NaN code finds no line, since NaN never equals itself.
int StockList::indexOfItem(double itemCode) const {
    for (int i = 0; i < size(); ++i)
        if (m_lines.at(i).ItemCode == itemCode) return i;
    return -1;
}

// The search needs m_lines already ordered by m_order. It lands past equal serials, just as the
// stable sort keeps them: in 2, 5, 5, 9 ascending, serial 5 gives row 3.
int StockList::sortedPlace(int serial) const {
    const auto it = m_order == Qt::AscendingOrder
                        ? std::upper_bound(m_lines.cbegin(), m_lines.cend(), serial,
                                           [](int s, const StockTrans &l) { return s < l.Serial; })
                        : std::upper_bound(m_lines.cbegin(), m_lines.cend(), serial,
                                           [](int s, const StockTrans &l) { return s > l.Serial; });
    return int(it - m_lines.cbegin());
}

int StockList::append(const StockTrans &line) {
    const int row = m_sorted ? sortedPlace(line.Serial) : size();
    beginInsertRows({}, row, row);
    m_lines.insert(row, line);
    endInsertRows();
    return row;
}

int StockList::replace(int row, const StockTrans &line) {
    if (row < 0 || row >= size()) return -1;
    const bool moves = m_sorted && line.Serial != m_lines.at(row).Serial;
    if (!moves) {
        m_lines[row] = line;
        emit dataChanged(index(row), index(row));
        return row;
    }
    // Removing first lets the search in append see only the other lines, so the row returned can
    // differ from the one given. Views get a removal and an insertion here, not dataChanged.
    removeAt(row);
    return append(line);
}

void StockList::removeAt(int row) {
    if (row < 0 || row >= size()) return;
    beginRemoveRows({}, row, row);
    m_lines.removeAt(row);
    endRemoveRows();
}

// Ends the sort too, so lines added afterwards go to the end.
void StockList::clear() { assign(QList<StockTrans>{}); }

void StockList::assign(const StockList &other) {
    if (&other == this) return;
    beginResetModel();
    m_lines = other.m_lines;
    m_sorted = other.m_sorted;
    m_order = other.m_order;
    endResetModel();
}

void StockList::assign(const QList<StockTrans> &lines) {
    beginResetModel();
    m_lines = lines;
    m_sorted = false;
    m_order = Qt::AscendingOrder;
    endResetModel();
}

void StockList::sortBySerial(Qt::SortOrder order) {
    emit layoutAboutToBeChanged();
    if (order == Qt::AscendingOrder)
        std::stable_sort(m_lines.begin(), m_lines.end(),
                         [](const StockTrans &a, const StockTrans &b) { return a.Serial < b.Serial; });
    else
        std::stable_sort(m_lines.begin(), m_lines.end(),
                         [](const StockTrans &a, const StockTrans &b) { return a.Serial > b.Serial; });
    m_sorted = true;
    m_order = order;
    emit layoutChanged();
}

int StockList::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : size(); }

QVariant StockList::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= size()) return {};
    const StockTrans &line = m_lines.at(index.row());
    if (role == Qt::DisplayRole) return line.ItemName;
    if (role == LineRole) return QVariant::fromValue(line);
    return {};
}

QHash<int, QByteArray> StockList::roleNames() const {
    auto names = QAbstractListModel::roleNames();
    names.insert(LineRole, "line");
    return names;
}
