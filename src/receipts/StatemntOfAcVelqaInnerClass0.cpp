/*
 * Paints a statement row as six centred texts side by side with a line beneath. spans turns the
 * fixed weights into pixel positions for a given width; paint takes its cells from it and the
 * screen its caption widths. The list hands over one index per row, and paint reaches the other
 * columns through its siblings.
 */
#include "receipts/StatemntOfAcVelqaInnerClass0.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

const QStringList &StatemntOfAcVelqaInnerClass0::labels() {
    static const QStringList names = {QStringLiteral("TxtName"),   QStringLiteral("TxtName0"),
                                      QStringLiteral("TxtName1"),  QStringLiteral("TxtName2"),
                                      QStringLiteral("TxtName52"), QStringLiteral("TxtNxxame52")};
    return names;
}

const QList<int> &StatemntOfAcVelqaInnerClass0::weights() {
    static const QList<int> w = {12, 16, 10, 10, 12, 20};
    return w;
}

QList<std::pair<int, int>> StatemntOfAcVelqaInnerClass0::spans(int width) {
    int sum = 0;
    for (int w : weights()) sum += w;
    QList<std::pair<int, int>> out;
    int x = 0;
    for (int i = 0; i < weights().size(); ++i) {
        // The weights add up to 80. Whole-number division loses fractions, so the last label takes
        // what is left: a width of 500 gives 75, 100, 62, 62, 75 and then 126, leaving no gap at
        // the end.
        const int w = i == weights().size() - 1 ? width - x : width * weights().at(i) / sum;
        out.append({x, w});
        x += w;
    }
    return out;
}

void StatemntOfAcVelqaInnerClass0::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const {
    QStyleOptionViewItem base = option;
    initStyleOption(&base, index);
    base.text.clear();
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    // The style draws only the item's background, selection included; the texts are painted over
    // it below.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &base, painter, option.widget);

    painter->save();
    painter->setPen(option.palette.color(QPalette::Text));
    const auto parts = spans(option.rect.width());
    for (int i = 0; i < parts.size(); ++i) {
        QRect cell(option.rect.x() + parts.at(i).first, option.rect.y(), parts.at(i).second, option.rect.height());
        // spans counts from the start of the row; visualRect mirrors the cell in a right-to-left
        // layout, which puts the first label at the right edge.
        cell = QStyle::visualRect(option.direction, option.rect, cell).adjusted(6, 0, -6, 0);
        const QString text = index.siblingAtColumn(i).data().toString();
        painter->drawText(cell, Qt::AlignCenter | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(text, Qt::ElideRight, cell.width()));
    }
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

QSize StatemntOfAcVelqaInnerClass0::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    return {option.rect.width(), RowHeight};
}
