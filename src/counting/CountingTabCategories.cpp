/*
 * Hands the outcome of deleting the photos filed under the current order's code straight back as
 * the answer to whether the frame may be left.
 */
#include "counting/CountingTabCategories.h"

#include "core/Order.h"
#include "core/Sql.h"
#include "counting/LoyaltyPhotoStore.h"
#include "platform/ViewRegistry.h"

CountingTabCategories::CountingTabCategories(QWidget *parent) : CountingFrame(false, parent) {}

bool CountingTabCategories::beforeLeaving() {
    return LoyaltyPhotoStore(ownConnection()).deleteForDocument(Order::Ord.Hdr.Code);
}

VX_REGISTER_VIEW(CountingTabCategories, "CountingTabCategories")
