/*
 * Registers the customer's four-bucket aging screen under the name Agein.
 */
#include "receipts/Agein.h"

#include "platform/ViewRegistry.h"

VX_REGISTER_VIEW(Agein, "Agein")
