/*
 * Defines the Arabic texts for a failed upload and an unreachable server.
 */
#include "customers/CustomerDialogs.h"


namespace CustomerDialogs {

const char *const UploadFailed = "حدث خطاء في الترحيل";
const char *const ServerFault =
    "حدث خطأ في الاتصال بالخادم الرجاء المحاولة مرة اخرى أو الاتصال بالدعم الفني";

}  // namespace CustomerDialogs
