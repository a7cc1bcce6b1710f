/*
 * Registers the category-bonus pop-up under the name that CalloutComp launches.
 */
#include "promotions/BonosCatgView.h"

#include "platform/ViewRegistry.h"

VX_REGISTER_VIEW(BonosCatgView, "BonosCatgView")
