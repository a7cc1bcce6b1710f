#pragma once
// A picture source without a device: it answers with the picture, refusal or failure it was
// given, at once. For tests and for machines that have no camera to show.

#include "platform/CameraSource.h"

class TestPictureSource : public PictureSource {
    Q_OBJECT
public:
    enum class Outcome { Picture, Cancel, Failure };

    using PictureSource::PictureSource;

    bool camera = true;
    Permission granted = Permission::Granted;
    bool grantOnRequest = true;
    Outcome outcome = Outcome::Picture;
    QByteArray picture;  // encoded image bytes handed over on capture
    QString failure;     // message of a failure

    int permissionRequests = 0;
    int captures = 0;

    bool hasCamera() const override { return camera; }
    Permission permission() const override { return granted; }
    void requestPermission(std::function<void(bool)> answer) override;
    void capture(QWidget *parent) override;
};
