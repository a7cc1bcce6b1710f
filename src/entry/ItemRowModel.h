#pragma once
// The item list of an entry screen: one ItemRecord per row and the five values the row
// shows (Qty, Bonos, Unit2, Discount, Price). The view paints only the rows in view from
// here, so a row drawn for another item never keeps the values of the one before.

#include "entry/ItemRecord.h"

#include <QAbstractListModel>
#include <QList>

struct ShownValues {
    double Qty = 0;
    double Bonos = 0;
    double Unit2 = 0;  // second-unit quantity
    double Discount = 0;
    double Price = 0;
};

class ItemRowModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles {
        RecordRole = Qt::UserRole + 1,  // const ItemRecord *
        ShownRole,                      // ShownValues
        ItemCodeRole,
    };

    explicit ItemRowModel(QObject *parent = nullptr);

    // Replaces every row; the shown values start from the records' Qty, Bonos, Price3,
    // Discount and Price.
    void setRows(const QList<ItemRecord> &rows);
    // The same with the rows taken at `positions` (a sort of `rows`), copied once.
    void setRows(const QList<ItemRecord> &rows, const QList<int> &positions);
    void clear();  // releases the rows

    int size() const { return int(m_rows.size()); }
    const ItemRecord &record(int row) const { return m_rows.at(row).record; }
    const ShownValues &shown(int row) const { return m_rows.at(row).shown; }
    // Writes a row's record and shown values and tells the view to repaint that row.
    void update(int row, const ItemRecord &record, const ShownValues &shown);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        ItemRecord record;
        ShownValues shown;
    };
    QList<Row> m_rows;
};

Q_DECLARE_METATYPE(ShownValues)
