#pragma once
// Message texts of the customer screens; they are shown through MobileServices::current().

namespace CustomerDialogs {
// The upload failed / the server could not be reached.
extern const char *const UploadFailed;
extern const char *const ServerFault;
}  // namespace CustomerDialogs
