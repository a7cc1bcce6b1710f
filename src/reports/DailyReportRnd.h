#pragma once
// A row of the report menu: the entry's icon and its caption, 448 by 76.

#include <QStyledItemDelegate>

class DailyReportRnd : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int RowWidth = 448;
    static constexpr int RowHeight = 76;
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
