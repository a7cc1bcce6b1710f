#include "customers/CustomerDialogs.h"

#include "core/Globals.h"
#include "platform/MobileServices.h"

namespace CustomerDialogs {

const char *const UploadFailed = "حدث خطاء في الترحيل";
const char *const ServerFault =
    "حدث خطأ في الاتصال بالخادم الرجاء المحاولة مرة اخرى أو الاتصال بالدعم الفني";

MobileServices &services() {
    if (Globals::mobileServices) return *Globals::mobileServices;
    static MobileServices own;
    return own;
}

}  // namespace CustomerDialogs
