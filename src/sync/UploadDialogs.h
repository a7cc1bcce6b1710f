#pragma once
// The messages of the upload screens, as the representative has always seen them.

namespace UploadDialogs {
inline constexpr const char *SendFailed = "حدث خطاء في الترحيل";
inline constexpr const char *ErrorTitle = "خطأ";
inline constexpr const char *ServerUnreachable =
    "حدث خطأ في الاتصال بالخادم الرجاء المحاولة مرة اخرى أو الاتصال بالدعم الفني";
inline constexpr const char *Done = "تمت العملية بنجاح";
inline constexpr const char *ChooseWarehouse = "يجب اختيار مخزن للترحيل";
inline constexpr const char *Online = "متصل بالانترنت";
inline constexpr const char *Offline = "لا يوجد اتصال بلانترنت";
inline constexpr const char *NoSimUpload = "لا يمكنك ارسال المعلومات عن طريق الشريحة ";
// Why a document was not sent, where the upload used to stop without a word.
inline constexpr const char *NotUnsentAnyMore =
    "لم يرسل المستند: لم يعد بين المستندات غير المرحلة أو أن زبونه غير موجود";
inline constexpr const char *UnreadableAnswer = "رد الخادم غير مقروء";
inline constexpr const char *NoTransaction = "تعذر بدء الحفظ في قاعدة البيانات";
inline constexpr const char *NoLinesToSend = "لم يرسل المستند: لا توجد فيه أسطر يمكن إرسالها";
// A send whose answer is still awaited, shown where its send control would be.
inline constexpr const char *BeingSent = "جار الإرسال";
// The server took what was sent, but the stored document is no longer that one: it stays unsent.
inline constexpr const char *ChangedWhileSent =
    "وصل المستند إلى الخادم لكنه تغير أثناء إرساله، فبقي غير مرحل ليرسل كما هو الآن";
inline constexpr const char *CheckNotRecorded = "تعذر تسجيل تأكيد الخادم: ";
}  // namespace UploadDialogs
