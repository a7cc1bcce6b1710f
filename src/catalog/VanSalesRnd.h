#pragma once
// A found item in the van-sale picker: one row of fixed size, 216 by 50, with the item's
// code (TxtCode) and name (TxtName) side by side. No behaviour of its own: a tap is the
// picker list's.

#include <QStyledItemDelegate>

class VanSalesRnd : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Roles { CodeRole = Qt::UserRole + 1 };  // the item's code; the name is the display text
    static constexpr QSize Size{216, 50};

    explicit VanSalesRnd(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return Size; }
};
