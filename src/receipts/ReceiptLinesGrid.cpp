#include "receipts/ReceiptLinesGrid.h"

#include "platform/CaptionHeaderRenderer.h"
#include "receipts/PaymentsViewInnerClass0.h"
#include "receipts/ReceiptLinesModel.h"

#include <QHeaderView>
#include <QScroller>

ReceiptLinesGrid::ReceiptLinesGrid(QWidget *parent) : QTableView(parent), m_lines(new ReceiptLinesModel(this)) {
    setObjectName(QStringLiteral("dataGrid"));
    setModel(m_lines);
    setItemDelegateForColumn(0, new PaymentsViewInnerClass0(this));
    CaptionHeaderRenderer::install(this, ReceiptLinesModel::captions());
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    horizontalHeader()->resizeSection(0, 64);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(RowHeight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
}
