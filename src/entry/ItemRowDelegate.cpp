#include "entry/ItemRowDelegate.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"
#include "core/database/BuildDB.h"
#include "entry/ItemRowModel.h"
#include "platform/Storage.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const ItemRecord *recordOf(const QModelIndex &index) {
    return static_cast<const ItemRecord *>(index.data(ItemRowModel::RecordRole).value<const void *>());
}
double sizeText(const QString &text, double fallback) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && v >= 1 ? v : fallback;
}
}  // namespace

ItemRowDelegate::ItemRowDelegate(Kind kind, QObject *parent) : QStyledItemDelegate(parent), m_kind(kind) {}

namespace {
// The caches live as long as the application: pixmaps may not outlive it.
struct Caches : QObject {
    using QObject::QObject;
    PictureCache tile, older, grid, catalog;
};
QPointer<Caches> g_caches;
}  // namespace

PictureCache &ItemRowDelegate::pictures(Kind kind) {
    if (!g_caches) g_caches = new Caches(QCoreApplication::instance());
    switch (kind) {
    case Kind::Tile: return g_caches->tile;
    case Kind::Older: return g_caches->older;
    case Kind::Grid: return g_caches->grid;
    case Kind::Catalog: return g_caches->catalog;
    }
    return g_caches->tile;
}

bool ItemRowDelegate::showsPrice(const ItemRecord &record, Kind kind) {
    return kind == Kind::Older || record.HidePrices != 0;
}

QStringList ItemRowDelegate::lineTexts(const QModelIndex &index) {
    const ShownValues v = index.data(ItemRowModel::ShownRole).value<ShownValues>();
    return {NumberText(v.Qty), NumberText(v.Bonos), NumberText(v.Unit2), NumberText(v.Discount),
            NumberText(v.Price)};
}

QByteArray ItemRowDelegate::pictureBytes(const ItemRecord &r) const {
    if (!r.Picture.isEmpty() || (m_kind != Kind::Grid && m_kind != Kind::Catalog)) return r.Picture;
    return storedPicture(r.ItemCode);
}

QByteArray ItemRowDelegate::storedPicture(double itemCode) {
    return Sql::scalar(Connection::sqlConnection, QStringLiteral("SELECT Picture FROM Item WHERE ItemCode = :C"),
                       {{QStringLiteral(":C"), Stored::number(itemCode)}})
        .toByteArray();
}

QSize ItemRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    if (m_kind == Kind::Older) return {300, 260};
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const int across = view ? view->viewport()->width() - 8 : 800;
    // The grid's row fills the list's width; the catalog's tiles share it by the column count.
    if (m_kind == Kind::Grid) return {qMax(320, across), 134};
    if (m_kind == Kind::Catalog) return {qMax(150, across / m_columns - 4), 230};
    const ItemRecord *r = recordOf(index);
    if (!r) return {240, 180};
    // Whole pixels; a tile is never smaller than a finger.
    return {int(qMax(120.0, sizeText(r->LstWisdth, 240))), int(qMax(120.0, sizeText(r->LstH, 180)))};
}

QRect ItemRowDelegate::pictureRect(const QRect &row) const {
    int side = qMin(64, row.height() / 3);
    if (m_kind == Kind::Older) side = qMin(row.width() - 16, row.height() / 2);
    if (m_kind == Kind::Grid) side = row.height() - 16;
    if (m_kind == Kind::Catalog) side = qMin(row.width() - 16, row.height() * 2 / 5);
    return {row.right() - 8 - side, row.top() + 8, side, side};
}

QPixmap ItemRowDelegate::pictureOf(const ItemRecord &r) const {
    const QString key = NumberText(r.ItemCode);
    if (m_kind == Kind::Grid || m_kind == Kind::Catalog) {
        // Read by code when the row is first painted, decoded once for every row of the kind.
        const double code = r.ItemCode;
        return pictures(m_kind).picture(key, [this, code] {
            ItemRecord probe;
            probe.ItemCode = code;
            QPixmap p;
            const QByteArray bytes = pictureBytes(probe);
            if (!bytes.isEmpty()) p.loadFromData(bytes);
            return p;
        });
    }
    if (m_kind == Kind::Older) {
        const QByteArray bytes = r.Picture;
        return pictures(m_kind).picture(key, [bytes] {
            QPixmap p;
            if (!bytes.isEmpty()) p.loadFromData(bytes);
            return p;
        });
    }
    const QString file = BuildDB::pictureFileName(r.ItemCode, r.ItemDescription.isEmpty() ? QVariant()
                                                                                          : QVariant(r.ItemDescription));
    // The picture files exist only for items that were in the file when it was built; items
    // that came with a later download show their stored picture instead.
    const double code = r.ItemCode;
    const bool mayBeStored = r.storedPicture != 0;
    return pictures(m_kind).picture(key, [file, code, mayBeStored] {
        QPixmap p;
        // A missing file is passed over at once: the reader would try the name with every
        // image suffix it knows.
        const QString path = file.isEmpty() ? QString() : QDir(Storage::privateDirectory()).filePath(file);
        if (!path.isEmpty() && QFileInfo::exists(path)) p.load(path);
        if (p.isNull() && mayBeStored) {
            const QByteArray bytes = storedPicture(code);
            if (!bytes.isEmpty()) p.loadFromData(bytes);
        }
        return p;
    });
}

void ItemRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const {
    const ItemRecord *r = recordOf(index);
    if (!r) return;
    const QStringList v = lineTexts(index);  // Qty, Bonos, Unit2, Discount, Price
    const bool inDocument = v[0] != QLatin1String("0") || v[1] != QLatin1String("0") || v[2] != QLatin1String("0");
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Every text of the tile reads right to left, a line holding only a number and a sign too.
    painter->setLayoutDirection(Qt::RightToLeft);
    const QRect box = option.rect.adjusted(4, 4, -4, -4);
    QPainterPath path;
    path.addRoundedRect(box, 10, 10);
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillPath(path, inDocument ? QColor(0xe3, 0xf4, 0xe8) : QColor(Qt::white));
    painter->setPen(QPen(selected ? QColor(0x0b, 0x5e, 0x7e) : QColor(0xc5, 0xd0, 0xda), selected ? 3 : 1));
    painter->drawPath(path);

    const QRect pic = pictureRect(box);
    const QPixmap pixmap = pictureOf(*r);
    if (!pixmap.isNull()) painter->drawPixmap(pic, pixmap.scaled(pic.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    QFont f = option.font;
    f.setBold(true);
    f.setPointSizeF(qMax(11.0, f.pointSizeF()));
    painter->setFont(f);
    painter->setPen(QColor(0x1d, 0x27, 0x33));
    // A tile too narrow to set the name beside its picture sets it below, so the name is whole.
    const bool below = m_kind == Kind::Older || m_kind == Kind::Catalog ||
                       (m_kind == Kind::Tile && pic.left() - 6 - (box.left() + 8) < pic.width());
    const int textRight = below ? box.right() - 8 : pic.left() - 6;
    const int textTop = below ? pic.bottom() + 6 : box.top() + 8;
    // The name takes at most two lines; every other line is elided to the tile's width.
    const QRect nameRect(box.left() + 8, textTop, textRight - box.left() - 8, 2 * painter->fontMetrics().height());
    painter->drawText(nameRect, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextWordWrap, r->ItemName);
    f.setBold(false);
    f.setPointSizeF(f.pointSizeF() - 1);
    painter->setFont(f);
    const int line = painter->fontMetrics().height() + 2;
    int y = m_kind == Kind::Grid ? nameRect.bottom() + 2 : qMax(nameRect.bottom(), pic.bottom()) + 4;
    const int textWidth = m_kind == Kind::Grid ? textRight - box.left() - 8 : box.width() - 16;
    // `fits`: the text is known to hold the line whole, so it is not measured again.
    auto row = [&](const QString &text, const QColor &colour = QColor(0x4a, 0x57, 0x66), bool fits = false) {
        if (y + line > box.bottom()) return;
        const QRect rect(box.left() + 8, y, textWidth, line);
        painter->setPen(colour);
        painter->drawText(rect, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                          fits ? text : painter->fontMetrics().elidedText(text, Qt::ElideLeft, rect.width()));
        y += line;
    };
    // Two values share a line where it holds both, else each takes a line of its own.
    auto pair = [&](const QString &first, const QString &second) {
        const QString both = first + QStringLiteral("  ") + second;
        if (painter->fontMetrics().elidedText(both, Qt::ElideLeft, textWidth) == both)
            return row(both, QColor(0x4a, 0x57, 0x66), true);
        row(first);
        row(second);
    };
    row(QStringLiteral("الرمز %1").arg(NumberText(r->ItemCode)));
    if (showsPrice(*r, m_kind)) row(QStringLiteral("السعر %1").arg(v[4]), QColor(0x0b, 0x5e, 0x7e));
    pair(QStringLiteral("الكمية %1").arg(v[0]), QStringLiteral("بونص %1").arg(v[1]));
    // The Arabic percent sign keeps its place beside the number in a right-to-left line.
    pair(QStringLiteral("خصم %1٪").arg(v[3]), QStringLiteral("وحدة ثانية %1").arg(v[2]));
    painter->restore();
}

bool ItemRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) {
    if (m_kind != Kind::Tile && event->type() == QEvent::MouseButtonDblClick) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (pictureRect(option.rect.adjusted(4, 4, -4, -4)).contains(mouse->position().toPoint())) {
            emit pictureDoubleTapped(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
