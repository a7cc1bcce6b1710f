#pragma once
// The picture of a photo row, drawn to fit the cell. A row carries only its photo's key
// (KeyRole): the picture is read and decoded the first time its row is painted, and only a
// copy scaled down to the cell is kept, so a long list holds no full pictures.

#include <QHash>
#include <QImage>
#include <QSet>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

class PhotoThumbRnd : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole + 11 };  // a key unique per photo
    // The encoded picture of a key (PNG bytes); no value when there is none.
    using Loader = std::function<std::optional<QByteArray>(qint64 key)>;
    static constexpr QSize Largest{120, 90};  // the kept copy fits in it: a row's picture cell

    PhotoThumbRnd(Loader loader, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The kept copy of the row's picture, read and decoded when it is first asked for; a null
    // image when the photo has no readable picture.
    QImage thumbnail(const QModelIndex &index) const;
    // Drops the copies of the keys not in `kept`.
    void keepOnly(const QSet<qint64> &kept);
    int keptCount() const { return int(m_thumbs.size()); }

private:
    Loader m_loader;
    mutable QHash<qint64, QImage> m_thumbs;
};
