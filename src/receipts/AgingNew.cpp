/*
 * Registers the customer's five-bucket aging screen under the name AgingNew.
 */
#include "receipts/AgingNew.h"

#include "platform/ViewRegistry.h"

VX_REGISTER_VIEW(AgingNew, "AgingNew")
