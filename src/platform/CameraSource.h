#pragma once
// The one seam to the device camera: something that yields still pictures. The application
// uses Qt Multimedia; tests give it a picture of their own instead of a device.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

class PictureSource : public QObject {
    Q_OBJECT
public:
    enum class Permission { Granted, Undetermined, Denied };

    // What the user is told when the device offers no camera.
    static inline const QString NoCameraMessage = QStringLiteral("لا توجد كاميرا في هذا الجهاز");

    using QObject::QObject;

    virtual bool hasCamera() const = 0;
    virtual Permission permission() const = 0;
    // Asks for the camera permission; `answer` runs once with the outcome.
    virtual void requestPermission(std::function<void(bool granted)> answer) = 0;
    // Opens the camera screen for one still picture. Ends with exactly one of the signals.
    virtual void capture(QWidget *parent) = 0;

    // The source the application uses (Qt Multimedia unless a test set another factory).
    static PictureSource *create(QObject *parent);
    using Factory = std::function<PictureSource *(QObject *)>;
    static void setFactory(Factory factory);  // an empty factory restores Qt Multimedia

signals:
    void captured(const QByteArray &pictureBytes);  // an encoded image file
    void cancelled();
    void failed(const QString &message);
};
