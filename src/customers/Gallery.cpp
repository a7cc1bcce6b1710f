/*
 * Shows one customer's photos as tiles in an icon list and deletes the selected one. fill() loads
 * the items for the customer code in the view's data and adds one list row per item, so a row's
 * index is also its index in m_items and m_numbered. The delete handler relies on that match to
 * get from the selection to the stored photo, and reloads everything after a successful delete.
 */
#include "customers/Gallery.h"

#include "core/Connection.h"
#include "customers/PhotoStore.h"
#include "platform/ActionBar.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

VX_REGISTER_VIEW(Gallery, "Gallery")

Gallery::Gallery(QWidget *parent) : View(parent), m_list(new QListWidget(content())) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(QStringLiteral("صور الترويج"));
    QPushButton *back = actionBar()->addNavigationButton(QStringLiteral("رجوع"), QStringLiteral("CmdBack"));
    connect(back, &QPushButton::clicked, this, [this] {
        if (navigator()) navigator()->popView();
    });
    QPushButton *remove = actionBar()->addActionButton(QStringLiteral("حذف"), QStringLiteral("CmdBack0"));
    connect(remove, &QPushButton::clicked, this, &Gallery::CmdBack0_clickHandler);

    m_list->setObjectName(QStringLiteral("Lstm"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setSpacing(8);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *layout = new QVBoxLayout(content());
    layout->addWidget(m_list);
}

// Rebuilds the list and both item lists together; changing one of them alone would break the
// shared index.
void Gallery::fill() {
    m_list->clear();
    m_items = PhotoStore::galleryItems(Connection::sqlConnection, dataValue(QStringLiteral("Cod")),
                                       nullptr, &m_numbered);
    for (const WsItem &item : std::as_const(m_items)) {
        auto *row = new QListWidgetItem(m_list);
        // A widget set on an item does not size its row, so the row is given the tile's fixed size
        // explicitly.
        row->setSizeHint(QSize(GalleryTile::TileWidth, GalleryTile::TileHeight));
        m_list->setItemWidget(row, new GalleryTile(item));
    }
}

// Does nothing when no tile is selected or the row has no matching item.
void Gallery::CmdBack0_clickHandler() {
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty()) return;
    const int row = m_list->row(selected.first());
    if (row < 0 || row >= m_items.size()) return;
    // A photo without a serial cannot be told apart by it: deleting "Serial 0" would take
    // another photo's row.
    if (!m_numbered.value(row)) return;
    QString error;
    if (PhotoStore::remove(Connection::sqlConnection, m_items[row].Serial, &error))
        fill();
    else  // the photo stays listed and stored
        MobileServices::current().alert(QStringLiteral("خطأ"), QStringLiteral("تعذر حذف الصورة: ") + error);
}
