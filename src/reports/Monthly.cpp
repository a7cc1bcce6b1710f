/*
 * Paints a table row whose last text sits in a framed target cell at the reading end, with the
 * remaining texts in columns beside it. targetRect alone decides where that cell lies, so the
 * painting and a caller testing a tap against it agree. Widths follow from the row rectangle and
 * the number of texts, so two lists of equal width line up.
 */
#include "reports/Monthly.h"

#include <QPainter>

QRect Monthly::targetRect(const QRect &row, Qt::LayoutDirection direction) {
    const int top = row.top() + 6;
    const int height = row.height() - 12;
    return direction == Qt::RightToLeft ? QRect(row.left() + 8, top, TargetWidth, height)
                                        : QRect(row.right() - 8 - TargetWidth, top, TargetWidth, height);
}

void Monthly::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    painter->save();
    const QStringList cells = index.data(CellsRole).toStringList();
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, selected ? QColor(0xdc, 0xec, 0xf7)
                                            : (index.row() % 2 ? QColor(0xf4, 0xf7, 0xf9) : QColor(Qt::white)));
    const bool rtl = option.direction == Qt::RightToLeft;
    const QRect tx = targetRect(option.rect, option.direction);
    painter->setPen(QColor(0x0b, 0x5e, 0x7e));
    painter->setBrush(QColor(0xe8, 0xf4, 0xf8));
    painter->drawRoundedRect(tx, 8, 8);
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    // value() yields an empty text for index -1, so a row without data still draws its frame.
    painter->drawText(tx, Qt::AlignCenter, cells.value(cells.size() - 1));
    // The other cells share the rest of the row, the name taking a double share.
    const int others = int(cells.size()) - 1;
    if (others > 0) {
        const QRect rest = rtl ? QRect(tx.right() + 8, option.rect.top(), option.rect.right() - tx.right() - 8,
                                       option.rect.height())
                               : QRect(option.rect.left(), option.rect.top(), tx.left() - option.rect.left() - 8,
                                       option.rect.height());
        // One extra part pays for the doubled first column. A rest of 733 with six columns has
        // seven parts: 733 * 2 / 7 = 209 for the name and 104 for each other column.
        const int parts = others + 1;
        int at = 0;
        painter->setFont(option.font);
        painter->setPen(QColor(0x1f, 0x2d, 0x3a));
        for (int i = 0; i < others; ++i) {
            const int share = i == 0 ? 2 : 1;
            const int w = rest.width() * share / parts;
            // at counts from the reading start, so right to left subtracts it from the right edge.
            QRect cell(rtl ? rest.right() - at - w : rest.left() + at, rest.top(), w, rest.height());
            painter->drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignCenter | Qt::TextWordWrap, cells.at(i));
            at += w;
        }
    }
    painter->restore();
}

QSize Monthly::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const { return {900, RowHeight}; }
