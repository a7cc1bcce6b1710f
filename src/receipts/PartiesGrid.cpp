/*
 * Sets up a read-only text table with one column for each caption. Screens then replace its
 * contents through rows() and adjust its columns through header().
 */
#include "receipts/PartiesGrid.h"

#include "platform/CaptionHeaderRenderer.h"

#include <QHeaderView>
#include <QScroller>

PartiesGrid::PartiesGrid(const QStringList &captions, QWidget *parent)
    : QTableView(parent), m_model(new TextGridModel(int(captions.size()), this)) {
    setObjectName(QStringLiteral("partiesGrid"));
    setModel(m_model);
    m_header = CaptionHeaderRenderer::install(this, captions);
    // All columns start with equal shares. A screen may override this afterwards, as
    // DetailedStatement does for its columns 1 to 4.
    m_header->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(52);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    setAlternatingRowColors(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
}
