#pragma once
// Dialogs of the customer screens go through the application's mobile-services handle, or
// one of our own when none was made (a screen shown on its own).

class MobileServices;

namespace CustomerDialogs {
MobileServices &services();
// The upload failed / the server could not be reached.
extern const char *const UploadFailed;
extern const char *const ServerFault;
}  // namespace CustomerDialogs
