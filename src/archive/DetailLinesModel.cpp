/*
 * Holds the lines of one stored document and presents them as a flat table with a tick column in
 * front. The detail view replaces the whole set through setLines, and setUp gives a table view
 * this model, its captions and its touch behaviour. The Column enum ties it together: captions,
 * cell values and hidden columns all go by its order.
 */
#include "archive/DetailLinesModel.h"

#include "archive/DayListModel.h"
#include "core/Text.h"
#include "platform/CaptionHeaderRenderer.h"

#include <QHeaderView>
#include <QScroller>
#include <QTableView>

DetailLinesModel::DetailLinesModel(QObject *parent) : QAbstractTableModel(parent) {}

void DetailLinesModel::setLines(QList<DetailLine> lines) {
    // The reset makes attached views drop their old indexes, since the number of lines may change.
    // Ticks are kept inside the lines, so a new set replaces them too.
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

QString DetailLinesModel::caption(int column) {
    switch (column) {
    case Check: return QStringLiteral("✓");
    case ItemName: return QStringLiteral("المادة");
    case QTY: return QStringLiteral("الكمية");
    case Price: return QStringLiteral("السعر");
    case Discount: return QStringLiteral("الخصم %");
    case Bonos: return QStringLiteral("البونص");
    case Total: return QStringLiteral("المجموع");
    case Price2: return QStringLiteral("كمية الوحدة الثانية");
    case QTY2: return QStringLiteral("حبات الوحدة الثانية");
    case Remarks: return QStringLiteral("ملاحظات");
    }
    return {};
}

// The model has to be set before columns are hidden, because a header ignores hiding a section it
// does not have yet. A caller that wants a different resize mode for one column must set it after
// this call, which stretches them all.
void DetailLinesModel::setUp(QTableView *list, DetailLinesModel *model) {
    list->setModel(model);
    QStringList captions;
    for (int c = 0; c < ColumnCount; ++c) captions << caption(c);
    CaptionHeaderRenderer *header = CaptionHeaderRenderer::install(list, captions);
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setMinimumHeight(48);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(56);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAlternatingRowColors(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setColumnHidden(Price2, true);
    list->setColumnHidden(QTY2, true);
    QScroller::grabGesture(list->viewport(), QScroller::LeftMouseButtonGesture);
}

// A valid parent gets no rows, as a table's cells have no children.
int DetailLinesModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }

int DetailLinesModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant DetailLinesModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.size()) return {};
    const DetailLine &l = m_lines.at(index.row());
    // The tick column answers only the check state and leaves here for every other role, so it
    // never shows a text beside its box.
    if (index.column() == Check)
        return role == Qt::CheckStateRole ? QVariant(l.Checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    auto number = [](const QVariant &v) {
        // An empty number stays an empty cell and is not passed on to be wrapped as a
        // left-to-right run.
        const QString t = DayListModel::numberText(v);
        return t.isEmpty() ? t : LeftToRightRun(t);
    };
    switch (index.column()) {
    case ItemName: return l.ItemName;
    case QTY: return number(l.QTY);
    case Price: return number(l.Price);
    case Discount: return number(l.Discount);
    case Bonos: return number(l.Bonos);
    case Total: return number(l.Total);
    case Price2: return number(l.Price2);
    // The QTY2 column shows the line's Equivalance field, not a field of its own name.
    case QTY2: return number(l.Equivalance);
    case Remarks: return l.Remarks;
    }
    return {};
}

bool DetailLinesModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!index.isValid() || index.column() != Check || role != Qt::CheckStateRole) return false;
    // Only a full check counts as ticked; a partial state is stored as unticked. The change stays
    // in memory, and dataChanged makes the view repaint the box.
    m_lines[index.row()].Checked = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags DetailLinesModel::flags(const QModelIndex &index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == Check) f |= Qt::ItemIsUserCheckable;
    return f;
}
