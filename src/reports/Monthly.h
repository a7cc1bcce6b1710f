#pragma once
// A row of the monthly plan: the customer, his rating, the company's three figures and the
// target cell Tx at the row's end, which opens the keypad.

#include <QStyledItemDelegate>

class Monthly : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Role { CellsRole = Qt::UserRole + 1 };  // QStringList: the texts, Tx last
    static constexpr int RowHeight = 64;
    static constexpr int TargetWidth = 150;
    using QStyledItemDelegate::QStyledItemDelegate;

    // Where the target cell lies in a row drawn in `row`.
    static QRect targetRect(const QRect &row, Qt::LayoutDirection direction);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
