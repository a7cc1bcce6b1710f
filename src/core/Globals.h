#pragma once
// Shared state beside Connection: the mobile-services handle, the visit in progress, the
// customer handed to the receipts archive and the customer target, and the position that
// document saves store. Members only, never instantiated.

#include "core/NoValue.h"
#include "platform/MobileServices.h"

#include <QString>

namespace Globals {

// Made at start-up. The platform layer keeps the pointer, so it never reaches up to this.
inline MobileServices *&mobileServices = MobileServices::handle;

inline double CustomerCode = NoValue;  // customer of the receipts archive / customer target
inline QString CustomerName;
inline QString ExternalCode;

inline QString Startime;     // start of the current visit, "H:NN:SS"
inline bool StartV = false;  // a visit was started by hand and is still open

// Position that saves store in XGPS/YGPS. Nothing takes a fix, so documents carry 0, 0.
inline double GlobalX = 0;
inline double GlobalY = 0;

inline int Code = 0;  // number the home menu shows after the login

}  // namespace Globals
