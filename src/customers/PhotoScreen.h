#pragma once
// What the photo screens share: the back and scale-mode buttons of the action bar, the
// preview, the capture through the picture source (asking for the camera permission first)
// and the screen's own connection while it is active. The body is each screen's own.

#include "platform/View.h"

#include <QByteArray>
#include <memory>

class PhotoPreview;
class PictureSource;
class QSqlDatabase;
namespace Sql {
class OwnConnection;
}

class PhotoScreen : public View {
    Q_OBJECT
public:
    PhotoPreview *preview() const { return m_preview; }
    PictureSource *source() const { return m_source; }

protected:
    // `errorTitle` heads the dialog that says the device has no camera.
    PhotoScreen(const QString &title, const QString &errorTitle, QWidget *parent);
    ~PhotoScreen() override;

    void viewActivate() override;
    void viewDeactivate() override;

    void capturePicture();
    void clearPicture();
    // The open connection, nullptr while the screen is not active.
    const QSqlDatabase *database() const;

private:
    void pictureTaken(const QByteArray &bytes);

    QString m_errorTitle;
    PhotoPreview *m_preview;
    PictureSource *m_source;
    std::unique_ptr<Sql::OwnConnection> m_db;
    QByteArray m_bytes;  // the picture last taken
};
