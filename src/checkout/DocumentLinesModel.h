#pragma once
// The current document's lines as a table for the grids of the cart, the checkout and the
// report-line chooser. It shows the StockList itself, so every change of the lines shows at
// once; the chooser's first column is the line's report tick (CK).

#include <QAbstractTableModel>
#include <QPointer>

class StockList;

class DocumentLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Kind { Amounts, Ticks };
    static constexpr int NameColumn = 0;  // the item's name, of both kinds
    DocumentLinesModel(StockList *lines, Kind kind, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QPointer<StockList> m_lines;
    Kind m_kind;
};
