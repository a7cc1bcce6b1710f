#pragma once
// Item rows painted as tiles from the model: name, code and serial, the price unless the
// record hides it, and the five line values. Only rows in view are painted, and always from
// the model, so a reused row never shows another item's values.
//
// Two kinds: the list entry screen's tiles (size from the record's LstWisdth and LstH, the
// picture from the item's picture file, else its stored Picture) and the older screen's rows (fixed size, the
// record's stored Picture; a double tap on the picture asks for the picture callout).

#include "entry/PictureCache.h"

#include <QStyledItemDelegate>

struct ItemRecord;

class ItemRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Grid: the grid screen's full-width rows; Catalog: the catalog's tiles, `columns` across.
    // Both read the item's stored Picture by its code, for rows in view only.
    enum class Kind { Tile, Older, Grid, Catalog };
    explicit ItemRowDelegate(Kind kind, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The picture cache of each row kind.
    static PictureCache &pictures(Kind kind);
    // Where a row's picture is drawn within its rect.
    QRect pictureRect(const QRect &row) const;
    // The texts a row shows for the record's line values (for tests and the painter).
    static QStringList lineTexts(const QModelIndex &index);
    static bool showsPrice(const ItemRecord &record, Kind kind);
    // The picture's bytes for the picture callout: the record's, else the item's stored one.
    QByteArray pictureBytes(const ItemRecord &record) const;
    Kind kind() const { return m_kind; }
    void setColumns(int columns) { m_columns = qMax(1, columns); }
    int columns() const { return m_columns; }

signals:
    void pictureDoubleTapped(const QModelIndex &index);

private:
    QPixmap pictureOf(const ItemRecord &record) const;
    static QByteArray storedPicture(double itemCode);
    Kind m_kind;
    int m_columns = 3;
};
