#pragma once
// The receipt screen's line grid dataGrid: the lines of the current receipt, the delete
// picture first, one caption header per column, rows of touch height. Every column is as
// wide as its caption and its widest cell, and the grid asks its layout for the width of
// them all, so nothing is cut and nothing scrolls sideways. A tap on a line is the screen's
// to handle (it removes the line).

#include "core/Theme.h"

#include <QTableView>

class ReceiptLinesModel;

class ReceiptLinesGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int RowHeight = Theme::TouchHeight;
    static constexpr int PictureWidth = 64;

    explicit ReceiptLinesGrid(QWidget *parent = nullptr);
    ReceiptLinesModel *lines() const { return m_lines; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    int contentWidth() const;

    ReceiptLinesModel *m_lines;
};
