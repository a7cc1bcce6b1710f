#pragma once
// The ordered lines of a document as a list model, so that list controls show it directly
// and follow every addition, change and removal. A sort by Serial (ascending, or newest
// first), once set, belongs to the list: readers see the lines in that order and added lines
// take their place in it.

#include "core/records/StockTrans.h"

#include <QAbstractListModel>
#include <QList>

class StockList : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { LineRole = Qt::UserRole + 1 };  // the whole StockTrans

    explicit StockList(QObject *parent = nullptr);

    int size() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    const StockTrans &at(int row) const { return m_lines.at(row); }
    const QList<StockTrans> &lines() const { return m_lines; }
    QList<StockTrans>::const_iterator begin() const { return m_lines.cbegin(); }
    QList<StockTrans>::const_iterator end() const { return m_lines.cend(); }

    // First line of the item, or -1.
    int indexOfItem(double itemCode) const;

    // Appends, or inserts at the line's place while sorted; returns its row.
    int append(const StockTrans &line);
    // Replaces the line at `row`; while sorted the line moves to its new place. Returns its row.
    int replace(int row, const StockTrans &line);
    void removeAt(int row);
    void clear();
    // Takes all lines and the sort of `other`.
    void assign(const StockList &other);
    void assign(const QList<StockTrans> &lines);

    // Orders the lines by Serial from now on, ascending unless asked for the highest first
    // (equal serials keep their order); the last sort asked for holds.
    void sortBySerial(Qt::SortOrder order = Qt::AscendingOrder);
    bool isSortedBySerial() const { return m_sorted; }
    Qt::SortOrder serialOrder() const { return m_order; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // First row after every line that comes before or beside `serial` in the sort.
    int sortedPlace(int serial) const;

    QList<StockTrans> m_lines;
    bool m_sorted = false;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};
