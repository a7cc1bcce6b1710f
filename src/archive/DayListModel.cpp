/*
 * Serves document rows to a Qt table view, with the columns and their order fixed by the list
 * given at construction. A view asks data, which takes the cell's string from text; that method
 * maps the column's position to a field of the row and sends codes and totals through numberText.
 */
#include "archive/DayListModel.h"

#include "core/Text.h"

DayListModel::DayListModel(QList<DayLists::Column> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)) {}

void DayListModel::setRows(QList<DayListRow> rows) {
    // The reset brackets tell attached views to drop their indexes, so the rows may be swapped
    // only between them.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// A null gives an empty cell, not 0. Text that converts, such as "12", is formatted as a number;
// text that does not, such as "A7", is shown unchanged.
QString DayListModel::numberText(const QVariant &value) {
    if (value.isNull() || !value.isValid()) return {};
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? NumberText(d) : value.toString();
}

QString DayListModel::text(int row, int column) const {
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns.size()) return {};
    const DayListRow &r = m_rows.at(row);
    switch (m_columns.at(column)) {
    case DayLists::Column::Code: return numberText(r.Code);
    case DayLists::Column::Name: return r.Name;
    case DayLists::Column::Dat: return r.Dat;
    case DayLists::Column::Total: return numberText(r.Total);
    case DayLists::Column::Remarks: return r.Remarks;
    }
    return {};
}

// A valid parent is a cell, and cells of a flat table have no children, hence 0.
int DayListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int DayListModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant DayListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) {
        // value() returns a default for a position outside the list instead of asserting; text is
        // then empty, so no direction mark is added.
        const DayLists::Column c = m_columns.value(index.column());
        const QString t = text(index.row(), index.column());
        // Numbers stay one left-to-right run inside the right-to-left row.
        return (c == DayLists::Column::Code || c == DayLists::Column::Total) && !t.isEmpty() ? LeftToRightRun(t) : t;
    }
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}
