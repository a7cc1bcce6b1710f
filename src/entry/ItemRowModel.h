#pragma once
// The item list of an entry screen: one ItemRecord per row and the five values the row
// shows (Qty, Bonos, Unit2, Discount, Price). The view paints only the rows in view from
// here, so a row drawn for another item never keeps the values of the one before.

#include "entry/ItemRecord.h"

#include <QAbstractListModel>
#include <QList>
#include <functional>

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
    // Reads the rows of `rowids` (in that order) into `rows`; false when the read fails.
    using PageReader = std::function<bool(const QList<qint64> &rowids, QList<ItemRecord> *rows)>;
    // Replaces every row by the listing `rowids` (Item rowids in the list's order); a row is read
    // with its page when it is first asked for, so a long listing costs only the rows in view.
    void setRows(QList<qint64> rowids, PageReader reader);
    void clear();  // releases the rows

    int size() const { return int(m_rows.size()); }
    const ItemRecord &record(int row) const { return loaded(row).record; }
    const ShownValues &shown(int row) const { return loaded(row).shown; }
    // Writes a row's record and shown values and tells the view to repaint that row.
    void update(int row, const ItemRecord &record, const ShownValues &shown);
    // The rows read so far that hold item `itemCode`; reads no page (a row read later is
    // refreshed as it comes into view).
    QList<int> readRowsOf(double itemCode) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    static constexpr int PageRows = 24;  // two screens of tiles

private:
    struct Row {
        ItemRecord record;
        ShownValues shown;
        bool read = true;
    };
    static Row rowOf(const ItemRecord &r) { return {r, {r.Qty, r.Bonos, r.Price3, r.Discount, r.Price}, true}; }
    const Row &loaded(int row) const;
    void readPage(int row) const;

    // Rows not read yet wait for their page; reading one does not change what the list holds.
    mutable QList<Row> m_rows;
    QList<qint64> m_rowids;
    PageReader m_reader;
};

Q_DECLARE_METATYPE(ShownValues)
