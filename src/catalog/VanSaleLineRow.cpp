/*
 * Paints a line of the list from the StockTrans that the model gives under LineRole. texts() turns
 * the line into eight strings, and paint() sets them out from right to left by the shares in
 * kColumns, with the caption in the upper half of a cell and the value in the lower. The left end
 * is kept for the delete picture, placed by deleteRect().
 */
#include "catalog/VanSaleLineRow.h"

#include "core/Text.h"
#include "core/records/StockList.h"

#include <QIcon>
#include <QPainter>

namespace {
// Caption and share of the row's width of every column, right to left.
struct Column {
    const char *caption;
    int share;
};
// The order must match texts(), since paint() pairs the two by index. The shares are weights, not
// percentages: they add up to 86 and are divided by their sum.
const Column kColumns[] = {{"#", 4},        {"الرمز", 8},  {"المادة", 30}, {"الكمية", 9}, {"بونص", 8},
                           {"السعر", 10},   {"خصم %", 8}, {"الرصيد", 9}};
}  // namespace

VanSaleLineRow::VanSaleLineRow(QObject *parent) : QStyledItemDelegate(parent) {}

QStringList VanSaleLineRow::texts(const StockTrans &line) {
    return {QString::number(line.LiNumber), PlainNumberText(line.ItemCode), line.ItemName,
            PlainNumberText(line.QTY),      PlainNumberText(line.Bonos),    PlainNumberText(line.Price),
            PlainNumberText(line.Discount), line.Balance};
}

QRect VanSaleLineRow::deleteRect(const QRect &row) {
    // In a row of 64 the square of 48 has 8 pixels above and below it. paint() uses the same
    // rectangle, so a tap tested against it agrees with the picture.
    return QRect(row.left() + 8, row.top() + (row.height() - 48) / 2, 48, 48);
}

QSize VanSaleLineRow::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    // 800 stands in while the option carries no width yet.
    return QSize(option.rect.width() > 0 ? option.rect.width() : 800, Height);
}

void VanSaleLineRow::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const StockTrans line = index.data(StockList::LineRole).value<StockTrans>();
    const QRect r = option.rect;
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(r.adjusted(0, 1, 0, -1), selected ? QColor(0xd8, 0xec, 0xf6)
                                                         : (index.row() % 2 ? QColor(0xf6, 0xf8, 0xfa) : Qt::white));
    painter->setPen(QColor(0xdd, 0xe3, 0xea));
    painter->drawLine(r.bottomLeft(), r.bottomRight());

    const QStringList shown = texts(line);
    const QRect del = deleteRect(r);
    const int right = r.right() - 8, left = del.right() + 12;
    int total = 0;
    for (const Column &c : kColumns) total += c.share;
    const int width = right - left;
    int x = right;
    QFont captionFont = option.font;
    captionFont.setPointSizeF(captionFont.pointSizeF() * 0.8);
    QFont valueFont = option.font;
    valueFont.setBold(true);
    valueFont.setPointSizeF(valueFont.pointSizeF() * 1.1);
    for (int i = 0; i < int(std::size(kColumns)); ++i) {
        // For a row 800 wide starting at 0, right is 791 and left is 67, so width is 724: the
        // first column gets 724 * 4 / 86 = 33 and the name 252. Integer division drops the
        // fractions, and the pixels left over stay beside the delete picture.
        const int w = width * kColumns[i].share / total;
        const QRect cell(x - w, r.top() + 4, w - 6, r.height() - 8);
        x -= w;
        painter->setFont(captionFont);
        painter->setPen(QColor(0x6b, 0x77, 0x85));
        painter->drawText(cell.adjusted(0, 0, 0, -cell.height() / 2), Qt::AlignRight | Qt::AlignVCenter,
                          QString::fromUtf8(kColumns[i].caption));
        painter->setFont(valueFont);
        painter->setPen(QColor(0x1c, 0x27, 0x33));
        // Index 2 is the name, drawn as it stands; moving that column in kColumns means changing
        // this number too.
        const QString text = i == 2 ? shown.at(i) : LeftToRightRun(shown.at(i));
        painter->drawText(cell.adjusted(0, cell.height() / 2, 0, 0), Qt::AlignRight | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(text, Qt::ElideLeft, cell.width()));
    }
    // Made at the first paint and then shared by all rows, so the picture is not set up again for
    // each one.
    static const QIcon remove(QStringLiteral(":/dash-remove.svg"));
    remove.paint(painter, del);
    painter->restore();
}
