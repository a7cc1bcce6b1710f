/*
 * A table view for reports, showing rows of ready-made text under fixed column titles. The texts
 * live in a small private model that setRows() replaces as a whole and rows() reads back. A tap
 * leaves as rowTapped with the row's position in the list last given to setRows(), which lets a
 * view look up its own record at that index.
 */
#include "reports/ReportGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScroller>

namespace {

class TextTable : public QAbstractTableModel {
public:
    explicit TextTable(QStringList columns, QObject *parent)
        : QAbstractTableModel(parent), m_columns(std::move(columns)) {}

    int rowCount(const QModelIndex &parent = {}) const override {
        // Qt asks for children of cells too; a flat table must answer 0 for them.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : int(m_columns.size());
    }
    QVariant data(const QModelIndex &index, int role) const override {
        // value() returns an empty text when out of range, so a row with fewer texts than columns
        // shows blank cells.
        if (role == Qt::DisplayRole) return m_rows.value(index.row()).value(index.column());
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return m_columns.value(section);
        return {};
    }
    void setRows(const QList<QStringList> &rows) {
        // The swap must stay between the begin and end calls, so that attached views drop their
        // old indexes; the selection is lost with them.
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    QStringList m_columns;
    QList<QStringList> m_rows;
};

}  // namespace

ReportGrid::ReportGrid(const QStringList &columns, QWidget *parent) : QTableView(parent) {
    // The grid is the model's parent and deletes it.
    setModel(new TextTable(columns, this));
    setLayoutDirection(Qt::RightToLeft);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(56);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setMinimumHeight(48);
    // Lets a drag with the left button scroll the list, as a finger would.
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &i) { emit rowTapped(i.row()); });
}

// The cast holds only because the constructor installs a TextTable; another model set on the grid
// would break this and rows().
void ReportGrid::setRows(const QList<QStringList> &rows) { static_cast<TextTable *>(model())->setRows(rows); }

// Refers to the model's own list, whose content changes with the next setRows().
const QList<QStringList> &ReportGrid::rows() const { return static_cast<const TextTable *>(model())->m_rows; }
