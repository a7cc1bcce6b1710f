/*
 * Draws a horizontal header whose texts come from a caption list instead of the model's header
 * data. The model still decides how many sections exist: a private one with a column per caption
 * serves until a table's model replaces it. Painting and size hints look captions up by logical
 * index, so a caption stays with its column when sections move.
 */
#include "platform/CaptionHeaderRenderer.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionHeader>
#include <QTableView>

namespace {
constexpr int MinimumHeight = 48;  // a touch target, like every row of our grids
constexpr int Padding = 12;
}  // namespace

CaptionHeaderRenderer::CaptionHeaderRenderer(const QStringList &captions, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent), m_standalone(new QStandardItemModel(this)) {
    setObjectName(QStringLiteral("CaptionHeaderRenderer"));
    setDefaultAlignment(Qt::AlignCenter);
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumHeight(MinimumHeight);
    setStretchLastSection(true);
    setModel(m_standalone);
    setCaptions(captions);
}

CaptionHeaderRenderer *CaptionHeaderRenderer::install(QTableView *table, const QStringList &captions) {
    auto *header = new CaptionHeaderRenderer(captions, table);
    // The table hands its model only to a header that has none; ours has its own.
    if (table->model()) header->setModel(table->model());
    table->setHorizontalHeader(header);
    return header;
}

void CaptionHeaderRenderer::setCaptions(const QStringList &captions) {
    m_captions = captions;
    m_standalone->setColumnCount(int(captions.size()));
    updateGeometry();
    viewport()->update();
}

void CaptionHeaderRenderer::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const {
    if (!rect.isValid()) return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    // A section 100 pixels wide leaves 88 for the text; a longer caption ends in an ellipsis.
    option.text = fontMetrics().elidedText(caption(logicalIndex), Qt::ElideRight, rect.width() - Padding);
    option.textAlignment = Qt::AlignCenter;
    option.state |= QStyle::State_Enabled;
    // Edges depend on where the section stands on screen, hence the visual index rather than the
    // logical one.
    const int visual = visualIndex(logicalIndex);
    option.position = count() == 1 ? QStyleOptionHeader::OnlyOneSection
                      : visual == 0 ? QStyleOptionHeader::Beginning
                      : visual == count() - 1 ? QStyleOptionHeader::End
                                              : QStyleOptionHeader::Middle;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

QSize CaptionHeaderRenderer::sectionSizeFromContents(int logicalIndex) const {
    const QSize text = fontMetrics().size(Qt::TextSingleLine, caption(logicalIndex));
    // A caption of 60x20 pixels asks for 84x48; only text taller than 36 pixels raises the height
    // above the minimum.
    return {text.width() + 2 * Padding, qMax(MinimumHeight, text.height() + Padding)};
}
