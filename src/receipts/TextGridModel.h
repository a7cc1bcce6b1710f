#pragma once
// Rows of plain texts for the statement, aging and cheque grids: one text per column, no
// edits, no behaviour. The view computes the texts once per load; a cell that holds a number
// is shown as a left-to-right run.

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>

class TextGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TextGridModel(int columns, QObject *parent = nullptr);

    void setRows(QList<QStringList> rows);
    const QList<QStringList> &rows() const { return m_rows; }
    QString text(int row, int column) const { return m_rows.value(row).value(column); }

    // A stored value as a cell shows it: NULL and no value blank, numbers in their shortest form.
    static QString cellText(const QVariant &value);
    static QString cellText(double value);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    int m_columns;
    QList<QStringList> m_rows;
};
