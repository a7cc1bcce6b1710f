/*
 * Registers the composite-item pop-up under the name that CalloutCompositItem launches.
 */
#include "promotions/CompitItem.h"

#include "platform/ViewRegistry.h"

VX_REGISTER_VIEW(CompitItem, "CompitItem")
