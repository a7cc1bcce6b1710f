/*
 * Shows a blank view whose title is fourteen spaces.
 */
#include "admin/VendrolixHomeView.h"

#include "platform/ViewRegistry.h"

VendrolixHomeView::VendrolixHomeView() { setTitle(QString(14, QLatin1Char(' '))); }

VX_REGISTER_VIEW(VendrolixHomeView, "VendrolixHomeView")
