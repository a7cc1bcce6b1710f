#pragma once
// The item row of the counting screens (Lstm): code, name and serial, the item's Balance and
// last counted quantity, the picture `cmd`, and the counted value LblQty; on the status-mark
// screen also the mark's icon ImgCT. The value and icon are read from the item's line in the
// current document whenever a row is painted, so a row scrolled into view shows what was
// counted, and a row never shows another item's count. A tap on the picture opens the
// picture callout.

#include "entry/ItemRowDelegate.h"

class CountingInnerClass1 : public ItemRowDelegate {
    Q_OBJECT
public:
    explicit CountingInnerClass1(QObject *parent = nullptr) : CountingInnerClass1(false, parent) {}

    bool marks() const { return m_marks; }

    // What a row shows: Qty (the line's quantity, its shortest text) and, with marks, ImgC
    // (the icon path). Bonos, Price, Unit2 and Discount are not shown and read 0.
    static QString Qty(const QModelIndex &index);
    static QString ImgC(const QModelIndex &index);
    // The icon drawn for a mark's path: our own pictures behind the four paths.
    static QPixmap iconPicture(const QString &path, int side);
    // The rounded frame of a counting row, `fill` inside, its border marking the selection;
    // the painter set right to left. Returns the frame's rect.
    static QRect paintFrame(QPainter *painter, const QStyleOptionViewItem &option, const QColor &fill);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

protected:
    CountingInnerClass1(bool marks, QObject *parent);

private:
    bool m_marks;
};
