/*
 * Defines and registers a list entry frame that passes its settings to EntryFrame.
 */
#include "entry/ListViewTab.h"

#include "platform/ViewRegistry.h"

ListViewTab::ListViewTab(QWidget *parent)
    : EntryFrame({QStringLiteral("TestListView"), QStringLiteral("gridTab"), true, true}, parent) {}

VX_REGISTER_VIEW(ListViewTab, "ListViewTab")
