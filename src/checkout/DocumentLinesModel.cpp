/*
 * Presents a StockList to table views without copying it: table row n is line n of the list. The
 * list's model signals are passed on as this model's own, so attached views follow its changes.
 * The kind given at construction selects the columns: seven with names and amounts, or a tick, the
 * name and the quantity. Only the tick can be edited, and it is written back into the list.
 */
#include "checkout/DocumentLinesModel.h"

#include "core/Text.h"
#include "core/records/StockList.h"

namespace {
// AmountColumns stands last so that its value, 7, is the number of columns. Heads must keep the
// same order, as both are indexed by the section.
enum Column { Name, Qty, Qty1, Price, Bonus, Discount, Amount, AmountColumns };
const char *const Heads[] = {"الصنف", "الكمية", "الوحدة 2", "السعر", "بونص", "خصم %", "المجموع"};
}  // namespace

DocumentLinesModel::DocumentLinesModel(StockList *lines, Kind kind, QObject *parent)
    : QAbstractTableModel(parent), m_lines(lines), m_kind(kind) {
    // A line added, changed or removed touches its own row only; a new order of the lines
    // (a sort) or a new set of them rebuilds the table.
    connect(lines, &QAbstractItemModel::modelAboutToBeReset, this, &DocumentLinesModel::beginResetModel);
    connect(lines, &QAbstractItemModel::modelReset, this, &DocumentLinesModel::endResetModel);
    // A sort is passed on as a full reset, so no persistent index has to be mapped to its new row;
    // views lose their selection and current cell instead.
    connect(lines, &QAbstractItemModel::layoutAboutToBeChanged, this, &DocumentLinesModel::beginResetModel);
    connect(lines, &QAbstractItemModel::layoutChanged, this, &DocumentLinesModel::endResetModel);
    // Qt requires the begin call before the rows change and the end call after it, hence the
    // paired signals. The list's parent index is dropped because this table is flat.
    connect(lines, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) { beginInsertRows({}, first, last); });
    connect(lines, &QAbstractItemModel::rowsInserted, this, &DocumentLinesModel::endInsertRows);
    connect(lines, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { beginRemoveRows({}, first, last); });
    connect(lines, &QAbstractItemModel::rowsRemoved, this, &DocumentLinesModel::endRemoveRows);
    connect(lines, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &a, const QModelIndex &b) {
        emit dataChanged(index(a.row(), 0), index(b.row(), columnCount() - 1));
    });
}

int DocumentLinesModel::rowCount(const QModelIndex &parent) const {
    // A cell has no children, and the QPointer turns null once the list is destroyed; both give 0
    // rows.
    return parent.isValid() || !m_lines ? 0 : m_lines->size();
}

int DocumentLinesModel::columnCount(const QModelIndex &parent) const {
    if (parent.isValid()) return 0;
    return m_kind == Kind::Ticks ? 3 : AmountColumns;
}

QVariant DocumentLinesModel::data(const QModelIndex &index, int role) const {
    if (!m_lines || index.row() >= m_lines->size()) return {};
    const StockTrans &t = m_lines->at(index.row());
    if (m_kind == Kind::Ticks) {
        if (index.column() == 0 && role == Qt::CheckStateRole) return t.CK == 1 ? Qt::Checked : Qt::Unchecked;
        if (role != Qt::DisplayRole) return {};
        if (index.column() == 1) return t.ItemName;
        if (index.column() == 2) return NumberText(t.QTY);
        return {};
    }
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case Name: return t.ItemName;
    case Qty: return NumberText(t.QTY);
    case Qty1: return NumberText(t.QTY1);
    case Price: return NumberText(t.Price);
    case Bonus: return NumberText(t.Bonos);
    case Discount: return NumberText(t.Discount);
    case Amount: return NumberText(t.Total);
    default: return {};
    }
}

bool DocumentLinesModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (m_kind != Kind::Ticks || index.column() != 0 || role != Qt::CheckStateRole || !m_lines ||
        index.row() >= m_lines->size())
        return false;
    // The line is copied, changed and put back whole. Nothing is emitted here: the views depend on
    // the list announcing the replacement, which the constructor passes on.
    StockTrans t = m_lines->at(index.row());
    t.CK = value.toInt() == Qt::Checked ? 1 : 0;
    m_lines->replace(index.row(), t);
    return true;
}

Qt::ItemFlags DocumentLinesModel::flags(const QModelIndex &index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_kind == Kind::Ticks && index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant DocumentLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (m_kind == Kind::Ticks) {
        static const char *const ticks[] = {"في التقرير", "الصنف", "الكمية"};
        return section < 3 ? QString::fromUtf8(ticks[section]) : QVariant();
    }
    return section < AmountColumns ? QString::fromUtf8(Heads[section]) : QVariant();
}
