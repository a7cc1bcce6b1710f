/*
 * Plays the camera from preset fields, counting each request and answering inside the call.
 */
#include "platform/CameraTestSource.h"

void TestPictureSource::requestPermission(std::function<void(bool)> answer) {
    ++permissionRequests;
    // Stored before the callback runs, so permission() already agrees with the answer there.
    granted = grantOnRequest ? Permission::Granted : Permission::Denied;
    if (answer) answer(grantOnRequest);
}

void TestPictureSource::capture(QWidget *) {
    ++captures;
    switch (outcome) {
    case Outcome::Picture: emit captured(picture); break;
    case Outcome::Cancel: emit cancelled(); break;
    case Outcome::Failure: emit failed(failure); break;
    }
}
