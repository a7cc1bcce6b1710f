/*
 * Registers the offer pop-up under the name that CallOutOffer launches.
 */
#include "promotions/Offerspopup.h"

#include "platform/ViewRegistry.h"

VX_REGISTER_VIEW(Offerspopup, "Offerspopup")
