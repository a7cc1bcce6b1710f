/*
 * Ties a picture source to the preview and gives the screen a database connection for the time it
 * is active. capturePicture checks for a camera, then for permission, and starts the capture; the
 * picture comes back later through the captured signal into pictureTaken. The preview and the kept
 * bytes change together.
 */
#include "customers/PhotoScreen.h"

#include "core/Sql.h"
#include "customers/PhotoPreview.h"
#include "platform/ActionBar.h"
#include "platform/CameraSource.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"

#include <QPointer>
#include <QPushButton>

PhotoScreen::PhotoScreen(const QString &title, const QString &errorTitle, QWidget *parent)
    : View(parent), m_errorTitle(errorTitle), m_preview(new PhotoPreview(content())),
      m_source(PictureSource::create(this)) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(title);
    QPushButton *back =
        actionBar()->addNavigationButton(QStringLiteral("رجوع"), QStringLiteral("CmdBack"));
    connect(back, &QPushButton::clicked, this, [this] {
        if (navigator()) navigator()->popView();
    });
    const struct {
        const char *caption;
        const char *name;
        PhotoPreview::Fit fit;
    } fits[] = {{"تكبير", "CmdZoom", PhotoPreview::Fit::Zoom},
                {"تمديد", "CmdStretch", PhotoPreview::Fit::Stretch},
                {"كاملة", "CmdLetterbox", PhotoPreview::Fit::Letterbox}};
    for (const auto &f : fits) {
        QPushButton *b = actionBar()->addActionButton(QString::fromUtf8(f.caption),
                                                      QString::fromLatin1(f.name));
        // Copied by value into the handler, because f refers to an array that ends with the
        // constructor.
        const PhotoPreview::Fit fit = f.fit;
        connect(b, &QPushButton::clicked, this, [this, fit] { m_preview->setFit(fit); });
    }
    connect(m_source, &PictureSource::captured, this, &PhotoScreen::pictureTaken);
}

PhotoScreen::~PhotoScreen() = default;

void PhotoScreen::viewActivate() { m_db = std::make_unique<Sql::OwnConnection>(); }

void PhotoScreen::viewDeactivate() { m_db.reset(); }

// The pointer is borrowed from m_db and dangles after viewDeactivate, so fetch it anew for each
// use rather than keeping it across activations.
const QSqlDatabase *PhotoScreen::database() const { return m_db ? &m_db->db() : nullptr; }

void PhotoScreen::capturePicture() {
    // Without a camera the button would otherwise seem dead: say why.
    if (!m_source->hasCamera()) {
        MobileServices::current().alert(m_errorTitle, PictureSource::NoCameraMessage);
        return;
    }
    if (m_source->permission() == PictureSource::Permission::Granted) {
        m_source->capture(this);
        return;
    }
    // The answer to the permission request may come after the screen is destroyed; the QPointer is
    // null by then and the callback does nothing.
    QPointer<PhotoScreen> self(this);
    m_source->requestPermission([self](bool granted) {
        if (self && granted) self->m_source->capture(self);
    });
}

void PhotoScreen::pictureTaken(const QByteArray &bytes) {
    // Bytes that do not decode leave both the preview and m_bytes at the previous picture, so the
    // two never describe different photos.
    if (m_preview->setPicture(bytes)) m_bytes = bytes;
}

void PhotoScreen::clearPicture() {
    m_preview->clear();
    m_bytes.clear();
}
