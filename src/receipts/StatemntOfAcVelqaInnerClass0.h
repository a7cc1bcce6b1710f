#pragma once
// The row of the back-office statement list: six labels side by side, TxtName (Dat),
// TxtName0 (TransType), TxtName1 (Debit), TxtName2 (Credit), TxtName52 (RunningBalance) and
// TxtNxxame52 (Remarks), each showing its field of whatever row the list hands it.

#include <QList>
#include <QStringList>
#include <QStyledItemDelegate>

class StatemntOfAcVelqaInnerClass0 : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int RowHeight = 56;

    // The labels' names, in the order of the list model's columns.
    static const QStringList &labels();
    // Share of the row's width each label takes; the captions above the list follow it.
    static const QList<int> &weights();
    // The x and width of each label in a row `width` wide, first label at the start.
    static QList<std::pair<int, int>> spans(int width);

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
