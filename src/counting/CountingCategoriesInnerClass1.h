#pragma once
// The category row of the families count (Lstm): the category's name and code, the found
// quantity LblQty and faces LblBonos in large figures, and the tier's three targets. Painted
// from the model for rows in view only; no colour changes with the values. The row's
// picture `cmd` is one drawing shared by every row.

#include <QStyledItemDelegate>

class CountingCategoriesInnerClass1 : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CountingCategoriesInnerClass1(QObject *parent = nullptr);

    // The five values the row offers: the found quantity and faces as shown; Price, Unit2 and
    // Discount are not shown and read 0.
    static double Qty(const QModelIndex &index);
    static double Bonos(const QModelIndex &index);
    static double Price(const QModelIndex &) { return 0; }
    static double Unit2(const QModelIndex &) { return 0; }
    static double Discount(const QModelIndex &) { return 0; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    static QPixmap cmd(int side);
};
