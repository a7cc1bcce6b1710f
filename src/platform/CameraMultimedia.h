#pragma once
// The camera through Qt Multimedia: the default video input, a preview, one still picture.
// Qt 6.4 has no permission interface on the desktop; access is the system's device rights,
// and a refusal there arrives as a camera error.

#include "platform/CameraSource.h"

class MultimediaPictureSource : public PictureSource {
    Q_OBJECT
public:
    using PictureSource::PictureSource;

    bool hasCamera() const override;
    Permission permission() const override { return Permission::Granted; }
    void requestPermission(std::function<void(bool)> answer) override;
    void capture(QWidget *parent) override;
};
