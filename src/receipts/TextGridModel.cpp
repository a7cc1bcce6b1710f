/*
 * Serves ready-made texts as a flat, read-only table whose rows are replaced as a whole. The
 * cellText overloads turn stored values into such texts, and data hands them to the view.
 */
#include "receipts/TextGridModel.h"

#include "core/Text.h"

#include <cmath>

TextGridModel::TextGridModel(int columns, QObject *parent) : QAbstractTableModel(parent), m_columns(columns) {}

void TextGridModel::setRows(QList<QStringList> rows) {
    // The reset makes attached views drop their old indexes; swapping the rows without it would
    // leave them pointing at rows that may be gone.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QString TextGridModel::cellText(double value) {
    return std::isnan(value) ? QString() : NumberText(value);
}

QString TextGridModel::cellText(const QVariant &value) {
    if (!value.isValid() || value.isNull()) return {};
    if (value.typeId() == QMetaType::Double) return cellText(value.toDouble());
    return value.toString();
}

int TextGridModel::rowCount(const QModelIndex &parent) const {
    // Cells have no children, so only the root has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TextGridModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_columns; }

QVariant TextGridModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) {
        // A number keeps its sign in front inside right-to-left rows: -40, not 40-.
        const QString t = text(index.row(), index.column());
        bool number = false;
        // The text must be a number as a whole: "-40" is wrapped, "12 A" is not.
        t.toDouble(&number);
        return number ? LeftToRightRun(t) : t;
    }
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}
