#pragma once
// The picture cell of the receipt-line grid: the same delete picture on every line. A tap
// on it goes to the grid, which removes the line.

#include <QIcon>
#include <QStyledItemDelegate>

class PaymentsViewInnerClass0 : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit PaymentsViewInnerClass0(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QIcon m_picture;
};
