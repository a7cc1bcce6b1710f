#pragma once
// The rows of one day list as a table model: one column per column of its member, texts as
// the row shows them (the code and total as plain numbers, an empty total where none).

#include "archive/DayLists.h"

#include <QAbstractTableModel>

class DayListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    DayListModel(QList<DayLists::Column> columns, QObject *parent = nullptr);

    void setRows(QList<DayListRow> rows);
    const QList<DayListRow> &rows() const { return m_rows; }
    QString text(int row, int column) const;

    // A stored number as text: empty for null, else its plain number text.
    static QString numberText(const QVariant &value);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<DayLists::Column> m_columns;
    QList<DayListRow> m_rows;
};
