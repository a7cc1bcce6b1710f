#pragma once
// Holder of the current receipt. Writers replace it with a fresh record
// (`Payment::Pay = PaymentClass();`).

#include "core/records/PaymentClass.h"

namespace Payment {

inline PaymentClass Pay;

}  // namespace Payment
