/*
 * Registers AllAging by name with the view registry; AgingView does the rest.
 */
#include "receipts/AllAging.h"

#include "platform/ViewRegistry.h"

VX_REGISTER_VIEW(AllAging, "AllAging")
