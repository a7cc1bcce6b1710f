#pragma once
// The receipt screen's line grid dataGrid: the lines of the current receipt, the delete
// picture first, one caption header per column, rows of touch height. A tap on a line is
// the screen's to handle (it removes the line).

#include <QTableView>

class ReceiptLinesModel;

class ReceiptLinesGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int RowHeight = 52;  // the theme's touch height

    explicit ReceiptLinesGrid(QWidget *parent = nullptr);
    ReceiptLinesModel *lines() const { return m_lines; }

private:
    ReceiptLinesModel *m_lines;
};
