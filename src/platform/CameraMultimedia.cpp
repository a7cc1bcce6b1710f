/*
 * Takes one still picture with Qt Multimedia in a modal dialog and reports the outcome through the
 * signals of the PictureSource that asked for it. Frames reach the preview through a video sink,
 * while the shutter requests an image that arrives later as a signal. Success, cancellation and
 * errors all meet in finish(), which lets only the first of them through, stops the camera and
 * closes the dialog. Without a video input, capture() emits failed() at once and opens no dialog.
 */
#include "platform/CameraMultimedia.h"

#include <QBuffer>
#include <QCamera>
#include <QDialog>
#include <QHBoxLayout>
#include <QImageCapture>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

namespace {
// The camera screen: live preview, a shutter button and a cancel button.
class CameraDialog : public QDialog {
public:
    CameraDialog(PictureSource *source, QWidget *parent) : QDialog(parent), m_source(source) {
        // capture() keeps no pointer to the dialog, so closing it is what frees it.
        setAttribute(Qt::WA_DeleteOnClose);
        setModal(true);
        setLayoutDirection(Qt::RightToLeft);
        setWindowTitle(QStringLiteral("الكاميرا"));
        m_preview = new QLabel(this);
        m_preview->setMinimumSize(640, 480);
        m_preview->setAlignment(Qt::AlignCenter);
        m_preview->setStyleSheet(QStringLiteral("background: black;"));
        auto *shutter = new QPushButton(QStringLiteral("التقاط"), this);
        auto *cancel = new QPushButton(QStringLiteral("إلغاء"), this);
        shutter->setObjectName(QStringLiteral("CmdShutter"));
        cancel->setObjectName(QStringLiteral("CmdCancel"));
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(shutter);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(m_preview, 1);
        layout->addLayout(buttons);

        m_camera = new QCamera(QMediaDevices::defaultVideoInput(), this);
        m_capture = new QImageCapture(this);
        m_sink = new QVideoSink(this);
        m_session.setCamera(m_camera);
        m_session.setImageCapture(m_capture);
        m_session.setVideoSink(m_sink);

        // A frame that cannot be converted leaves the previous preview standing. Scaling keeps the
        // proportions: a 1280x720 frame in a 640x480 label is shown at 640x360.
        connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
            const QImage image = frame.toImage();
            if (!image.isNull())
                m_preview->setPixmap(QPixmap::fromImage(image).scaled(
                    m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        });
        connect(m_camera, &QCamera::errorOccurred, this,
                [this](QCamera::Error, const QString &text) { finish(Failed, {}, text); });
        connect(m_capture, &QImageCapture::errorOccurred, this,
                [this](int, QImageCapture::Error, const QString &text) { finish(Failed, {}, text); });
        // captured() carries an encoded image file, not raw pixels, so the picture is written as
        // PNG into memory first.
        connect(m_capture, &QImageCapture::imageCaptured, this, [this](int, const QImage &image) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            finish(Taken, bytes, {});
        });
        // A press is ignored while the camera is still starting or an earlier capture is running.
        connect(shutter, &QPushButton::clicked, this, [this] {
            if (m_capture->isReadyForCapture())
                m_capture->capture();
        });
        connect(cancel, &QPushButton::clicked, this, [this] { finish(Cancelled, {}, {}); });
        // Escape and the window's close button end in rejected() without touching the cancel
        // button, and still owe the source a signal.
        connect(this, &QDialog::rejected, this, [this] { finish(Cancelled, {}, {}); });
        m_camera->start();
    }

private:
    enum Outcome { Taken, Cancelled, Failed };
    void finish(Outcome outcome, const QByteArray &bytes, const QString &message) {
        // close() below can raise rejected(), which calls this method again as Cancelled. The flag
        // is therefore set before anything else, so neither that call nor a late error emits a
        // second signal.
        if (m_done) return;
        m_done = true;
        m_camera->stop();
        if (m_source) {
            if (outcome == Taken) emit m_source->captured(bytes);
            else if (outcome == Cancelled) emit m_source->cancelled();
            else emit m_source->failed(message);
        }
        close();
    }

    // The dialog belongs to a widget, not to the source, so the source may be destroyed first; the
    // pointer then turns null and finish() emits nothing.
    QPointer<PictureSource> m_source;
    QMediaCaptureSession m_session;
    QCamera *m_camera;
    QImageCapture *m_capture;
    QVideoSink *m_sink;
    QLabel *m_preview;
    bool m_done = false;
};
}  // namespace

bool MultimediaPictureSource::hasCamera() const { return !QMediaDevices::videoInputs().isEmpty(); }

void MultimediaPictureSource::requestPermission(std::function<void(bool)> answer) {
    // The answer is given before this call returns and agrees with permission(), which is fixed at
    // Granted.
    if (answer) answer(true);
}

void MultimediaPictureSource::capture(QWidget *parent) {
    if (!hasCamera()) {
        emit failed(NoCameraMessage);
        return;
    }
    (new CameraDialog(this, parent))->open();
}
