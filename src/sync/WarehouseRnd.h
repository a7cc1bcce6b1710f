#pragma once
// A row of an upload screen's warehouse list: the warehouse's code and name side by side.

#include "core/records/WsItem.h"

#include <QStyledItemDelegate>

class QListView;

class WarehouseRnd : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Role { CodeRole = Qt::UserRole + 1, NameRole };

    using QStyledItemDelegate::QStyledItemDelegate;

    // Makes `list` show its rows with this renderer.
    static void setUp(QListView *list);
    // The warehouses replace the list's rows; exactly one is chosen at once.
    static void show(QListView *list, const QList<WsItem> &warehouses);
    static int count(const QListView *list);
    static bool hasChoice(const QListView *list);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
