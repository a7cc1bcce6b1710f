#include "receipts/NewALLAging.h"

#include "platform/ViewRegistry.h"

// Registers NewALLAging by name with the view registry; AgingView does the rest.
VX_REGISTER_VIEW(NewALLAging, "NewALLAging")
