#pragma once
// The preview of the photo screen. What it shows, at its size and with its fit, is what the
// save stores.

#include <QImage>
#include <QWidget>

class PhotoPreview : public QWidget {
    Q_OBJECT
public:
    enum class Fit {
        Zoom,       // fills the area keeping proportions; the overflow is cut off
        Stretch,    // fills the area, proportions not kept
        Letterbox,  // the whole picture inside the area, proportions kept
    };

    explicit PhotoPreview(QWidget *parent = nullptr);

    // Decodes encoded image bytes; false, and the preview unchanged, when they are no image.
    bool setPicture(const QByteArray &bytes);
    void clear();
    bool hasPicture() const { return !m_image.isNull(); }
    QImage picture() const { return m_image; }

    Fit fit() const { return m_fit; }
    void setFit(Fit fit);

    // The preview as displayed, at screen resolution, encoded as PNG.
    QByteArray snapshotPng();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    Fit m_fit = Fit::Letterbox;
};
