/*
 * Paints archive rows from finished pictures. A key found in the cache is copied straight to the
 * list; any other row is rendered into a new pixmap, drawn and then stored. A new property that is
 * to change a row's look must also go into the key.
 */
#include "receipts/PaymentHistoryInnerClass0.h"

#include <QApplication>
#include <QPainter>

// Each picture is inserted at the default cost of 1, so up to 400 are held before the least
// recently used is dropped.
PaymentHistoryInnerClass0::PaymentHistoryInnerClass0(QObject *parent)
    : QStyledItemDelegate(parent), m_cache(400) {}

void PaymentHistoryInnerClass0::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const {
    const QStringList texts = index.data(TextsRole).toStringList();
    const bool selected = option.state & QStyle::State_Selected;
    // The separator U+001F keeps "1", "23" apart from "12", "3". For a selected row of 600 by 56
    // the key ends in 600x56s.
    const QString key = texts.join(QChar(0x1F)) + QChar(0x1F) + QString::number(option.rect.width()) +
                        QLatin1Char('x') + QString::number(option.rect.height()) + (selected ? QStringLiteral("s") : QString());
    if (QPixmap *cached = m_cache.object(key)) {
        painter->drawPixmap(option.rect.topLeft(), *cached);
        return;
    }
    // At a ratio of 2, a row of 600 by 56 gets a pixmap of 1200 by 112, still drawn in 600 by 56
    // coordinates.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    auto *pixmap = new QPixmap(option.rect.size() * ratio);
    pixmap->setDevicePixelRatio(ratio);
    pixmap->fill(selected ? option.palette.highlight().color() : option.palette.base().color());
    {
        // Lives in a block of its own, so that painting on the pixmap has ended before the pixmap
        // itself is drawn.
        QPainter p(pixmap);
        p.setFont(option.font);
        p.setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
        const int n = 4;
        const int w = option.rect.width() / n;
        const bool rtl = option.direction == Qt::RightToLeft;
        for (int i = 0; i < n; ++i) {
            // In a row 600 wide, w is 150: text 0 starts at 450 right to left, and at 0 left to
            // right.
            const int x = rtl ? option.rect.width() - (i + 1) * w : i * w;
            p.drawText(QRect(x, 0, w, option.rect.height()), Qt::AlignCenter, texts.value(i));
        }
        p.setPen(QColor(0xd0, 0xd7, 0xde));
        p.drawLine(0, option.rect.height() - 1, option.rect.width(), option.rect.height() - 1);
    }
    // Drawn before the insert, which hands the pixmap over to the cache to own and delete.
    painter->drawPixmap(option.rect.topLeft(), *pixmap);
    m_cache.insert(key, pixmap);
}

QSize PaymentHistoryInnerClass0::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const {
    // 600 stands in while the option has no width.
    return {option.rect.width() > 0 ? option.rect.width() : 600, 56};
}
