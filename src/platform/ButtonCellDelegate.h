#pragma once
// A grid cell drawn as a push button; a tap on it reports the row's index. Only the rows in
// view are painted, and a disabled grid takes no taps. A cell whose item is disabled is drawn
// disabled, with the item's text when it has one, and takes no taps either.

#include <QStyledItemDelegate>

class ButtonCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ButtonCellDelegate(const QString &caption, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void clicked(const QModelIndex &index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QString m_caption;
};
