/*
 * Names the two views of this entry frame and registers it as "gridTab".
 */
#include "entry/gridTab.h"

#include "platform/ViewRegistry.h"

gridTab::gridTab(QWidget *parent)
    : EntryFrame({QStringLiteral("gridView"), QStringLiteral("ListViewTab"), false, false}, parent) {}

VX_REGISTER_VIEW(gridTab, "gridTab")
