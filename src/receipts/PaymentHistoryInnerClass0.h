#pragma once
// A row of the receipts archive: four texts (number, date, customer, amount) across the
// list's width. Each drawn row is kept as a picture and drawn again only when its texts,
// size or selection change, so scrolling draws no text.

#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>

class PaymentHistoryInnerClass0 : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The four texts of a row, in the order shown.
    static constexpr int TextsRole = Qt::UserRole + 1;

    explicit PaymentHistoryInnerClass0(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    int cachedRows() const { return m_cache.count(); }

private:
    mutable QCache<QString, QPixmap> m_cache;
};
