/*
 * Sets up an EntryFrame naming "ItemView" and registers it as "ItemsView".
 */
#include "entry/ItemsView.h"

#include "platform/ViewRegistry.h"

ItemsView::ItemsView(QWidget *parent)
    : EntryFrame({QStringLiteral("ItemView"), QStringLiteral("gridTab"), true, false}, parent) {}

VX_REGISTER_VIEW(ItemsView, "ItemsView")
