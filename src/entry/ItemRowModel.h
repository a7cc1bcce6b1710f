#pragma once
// The item list of an entry screen: one ItemRecord per row and the five values the row
// shows (Qty, Bonos, Unit2, Discount, Price). The view paints only the rows in view from
// here, so a row drawn for another item never keeps the values of the one before.

#include "entry/ItemRecord.h"

#include <QAbstractListModel>
#include <QList>
#include <functional>
#include <unordered_map>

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
    // Discount and Price. The list is shared, not copied: a fill of all items costs no more
    // than the rows painted.
    void setRows(const QList<ItemRecord> &rows);
    // The same with the rows taken at `positions` (a sort of `rows`), both shared.
    void setRows(const QList<ItemRecord> &rows, const QList<int> &positions);
    // Reads the rows of `rowids` (in that order) into `rows`; false when the read fails.
    using PageReader = std::function<bool(const QList<qint64> &rowids, QList<ItemRecord> *rows)>;
    // Replaces every row by the listing `rowids` (Item rowids in the list's order); a row is read
    // with its page when it is first asked for, so a long listing costs only the rows in view.
    void setRows(QList<qint64> rowids, PageReader reader);
    void clear();  // releases the rows

    int size() const { return m_count; }
    // Valid until the rows are replaced.
    const ItemRecord &record(int row) const;
    ShownValues shown(int row) const;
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
    };
    static Row rowOf(const ItemRecord &r) { return {r, shownOf(r)}; }
    static ShownValues shownOf(const ItemRecord &r) { return {r.Qty, r.Bonos, r.Price3, r.Discount, r.Price}; }
    void reset();
    // The row as written or read by page; null for a row still as the shared list holds it.
    const Row *own(int row) const;
    void readPage(int row) const;

    QList<ItemRecord> m_shared;
    QList<int> m_positions;  // row -> m_shared index; empty: in the list's order
    int m_count = 0;
    // Rows written by update() or read with their page. The nodes stay where they are while
    // others are added, so a record handed out stays valid until the rows are replaced.
    mutable std::unordered_map<int, Row> m_own;
    QList<qint64> m_rowids;
    PageReader m_reader;
};

Q_DECLARE_METATYPE(ShownValues)
