/*
 * Gives the entry frame its van-sale settings and registers it as a view.
 */
#include "catalog/VanSaleTab.h"

#include "platform/ViewRegistry.h"

VanSaleTab::VanSaleTab(QWidget *parent) : EntryFrame({QStringLiteral("VanSale"), QString(), false, true}, parent) {}

VX_REGISTER_VIEW(VanSaleTab, "VanSaleTab")
