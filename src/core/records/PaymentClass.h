#pragma once
// The receipt being built: its header and its money lines in entry order.

#include "core/records/Header.h"
#include "core/records/TblTrans.h"

#include <QList>

struct PaymentClass {
    Header Hdr;
    QList<TblTrans> Trans;
};
