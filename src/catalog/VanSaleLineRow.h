#pragma once
// A line of the van-sale list, painted from the line itself: its number, the item's code
// and name, quantity, bonus, price, discount percent and stock figure, each as its plain
// decimal text, and the delete picture TheImg at the row's end. Only rows in view are
// painted; the second-unit quantity is not shown.

#include "core/records/StockTrans.h"

#include <QStringList>
#include <QStyledItemDelegate>

class VanSaleLineRow : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int Height = 64;

    explicit VanSaleLineRow(QObject *parent = nullptr);

    // LiNumber, code, name, quantity, bonus, price, discount, Balance, as shown.
    static QStringList texts(const StockTrans &line);
    // Where the delete picture sits in a row (the left end, the row reading from the right).
    static QRect deleteRect(const QRect &row);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
