/*
 * Sets up the table for the receipt lines and works out how wide it must be to show every column
 * whole. The constructor creates the model, the delegate for the picture column and the caption
 * header. After that contentWidth() measures the columns, and both size hints build on it. Each
 * model reset makes the layout ask for those hints again.
 */
#include "receipts/ReceiptLinesGrid.h"

#include "platform/CaptionHeaderRenderer.h"
#include "receipts/PaymentsViewInnerClass0.h"
#include "receipts/ReceiptLinesModel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QScroller>
#include <algorithm>

ReceiptLinesGrid::ReceiptLinesGrid(QWidget *parent) : QTableView(parent), m_lines(new ReceiptLinesModel(this)) {
    setObjectName(QStringLiteral("dataGrid"));
    setModel(m_lines);
    setItemDelegateForColumn(0, new PaymentsViewInnerClass0(this));
    QHeaderView *header = CaptionHeaderRenderer::install(this, ReceiptLinesModel::captions());
    // This sets the mode of all sections, so the exception for column 0 has to come after it.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->resizeSection(0, PictureWidth);
    // With no horizontal bar, the width from minimumSizeHint() is what keeps the last columns in
    // view.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lets a press and drag scroll the lines, moving by pixels rather than whole rows.
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    // Wider figures ask the layout for more room.
    connect(m_lines, &QAbstractItemModel::modelReset, this, &QWidget::updateGeometry);
}

int ReceiptLinesGrid::contentWidth() const {
    // A due date always has the same shape: its column is kept for it even before a cheque.
    const int dueDate = fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) +
                        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    // Starts with the fixed picture column, so the loop begins at 1. Each other column adds the
    // largest of its needs: a caption of 70 over cells of 95 adds 95.
    int width = PictureWidth;
    for (int c = 1; c < m_lines->columnCount(); ++c)
        width += std::max({horizontalHeader()->sectionSizeHint(c), sizeHintForColumn(c),
                           c == ReceiptLinesModel::DueDateColumn ? dueDate : 0});
    return width;
}

QSize ReceiptLinesGrid::minimumSizeHint() const {
    // Room for the vertical scroll bar too, so that many lines cut nothing either.
    const int width = contentWidth() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    return {width, QTableView::minimumSizeHint().height()};
}

// Takes the larger of the two hints in each direction, so the preferred size is never below the
// minimum.
QSize ReceiptLinesGrid::sizeHint() const { return QTableView::sizeHint().expandedTo(minimumSizeHint()); }
