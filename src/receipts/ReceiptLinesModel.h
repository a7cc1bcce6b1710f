#pragma once
// The receipt-line grid's rows: the lines of the receipt being entered, in entry order.
// Column 0 is the delete picture; the other seven show one field of the line each.

#include "core/records/TblTrans.h"

#include <QAbstractTableModel>
#include <QList>

class ReceiptLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    static constexpr int DueDateColumn = 4;
    static QStringList captions();  // "" for the picture column, then the seven fields

    void setLines(const QList<TblTrans> &lines);
    const QList<TblTrans> &lines() const { return m_lines; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<TblTrans> m_lines;
};
