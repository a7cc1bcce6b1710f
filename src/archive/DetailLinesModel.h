#pragma once
// The lines of the archive detail as a table model: a tick column the user may set (read by
// nothing), then the line's fields as plain number texts.

#include "archive/DocumentDetail.h"

#include <QAbstractTableModel>

class QTableView;

class DetailLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Check, ItemName, QTY, Price, Discount, Bonos, Total, Price2, QTY2, Remarks, ColumnCount };

    explicit DetailLinesModel(QObject *parent = nullptr);

    void setLines(QList<DetailLine> lines);
    const QList<DetailLine> &lines() const { return m_lines; }
    static QString caption(int column);
    // The archive details' list on `model`: a row per line, captions over stretched columns,
    // large rows, one row selected at a time, finger scrolling; the second-unit columns hidden.
    static void setUp(QTableView *list, DetailLinesModel *model);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<DetailLine> m_lines;
};
