/*
 * Registers an entry frame that differs from ListViewTab in its last flag.
 */
#include "entry/TestGrid.h"

#include "platform/ViewRegistry.h"

TestGrid::TestGrid(QWidget *parent)
    : EntryFrame({QStringLiteral("TestListView"), QStringLiteral("gridTab"), true, false}, parent) {}

VX_REGISTER_VIEW(TestGrid, "TestGrid")
