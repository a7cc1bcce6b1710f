#include "customers/Attachment.h"

#include "core/Sql.h"
#include "customers/PhotoPreview.h"
#include "customers/PhotoStore.h"
#include "platform/ActionBar.h"
#include "platform/CameraSource.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

VX_REGISTER_VIEW(Attachment, "Attachment")

namespace {
const QString ErrorTitle = QStringLiteral("Error");
}

Attachment::Attachment(QWidget *parent)
    : View(parent), m_preview(new PhotoPreview(content())), m_list(new QListWidget(content())),
      m_remarks(new QLineEdit(content())), m_source(PictureSource::create(this)) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(QStringLiteral("صور العميل"));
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
        const PhotoPreview::Fit fit = f.fit;
        connect(b, &QPushButton::clicked, this, [this, fit] { m_preview->setFit(fit); });
    }

    m_list->setObjectName(QStringLiteral("Lst"));
    m_remarks->setObjectName(QStringLiteral("TxtRemarks"));
    m_remarks->setPlaceholderText(QStringLiteral("ملاحظات"));

    auto *camera = new QPushButton(QStringLiteral("الكاميرا"), content());
    auto *save = new QPushButton(QStringLiteral("حفظ"), content());
    auto *clear = new QPushButton(QStringLiteral("مسح"), content());
    camera->setObjectName(QStringLiteral("CmdCamera"));
    save->setObjectName(QStringLiteral("CmdSave"));
    clear->setObjectName(QStringLiteral("CmdClear"));
    connect(camera, &QPushButton::clicked, this, &Attachment::CmdCamera_clickHandler);
    connect(save, &QPushButton::clicked, this, &Attachment::CmdSave_clickHandler);
    connect(clear, &QPushButton::clicked, this, &Attachment::CmdClear_clickHandler);

    auto *side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("نوع الصورة"), content()));
    side->addWidget(m_list, 1);
    side->addWidget(m_remarks);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(camera);
    buttons->addWidget(save);
    buttons->addWidget(clear);
    side->addLayout(buttons);
    auto *layout = new QHBoxLayout(content());
    layout->addWidget(m_preview, 2);
    layout->addLayout(side, 1);

    connect(m_source, &PictureSource::captured, this, &Attachment::pictureTaken);
    connect(m_source, &PictureSource::failed, this,
            [this](const QString &message) { MobileServices::current().alert(ErrorTitle, message); });
}

Attachment::~Attachment() = default;

void Attachment::viewActivate() {
    m_db = std::make_unique<Sql::OwnConnection>();
    m_list->clear();
    for (const PhotoStore::PhotoType &t : PhotoStore::photoTypes(m_db->db())) {
        auto *item = new QListWidgetItem(t.name, m_list);
        item->setData(Qt::UserRole, t.code);
    }
    if (m_list->count() > 0) m_list->setCurrentRow(0);
}

void Attachment::viewDeactivate() { m_db.reset(); }

void Attachment::CmdCamera_clickHandler() {
    // Without a camera the button would otherwise seem dead: say why.
    if (!m_source->hasCamera()) {
        MobileServices::current().alert(ErrorTitle, PictureSource::NoCameraMessage);
        return;
    }
    if (m_source->permission() == PictureSource::Permission::Granted) {
        openCamera();
        return;
    }
    QPointer<Attachment> self(this);
    m_source->requestPermission([self](bool granted) {
        if (self && granted) self->openCamera();
    });
}

void Attachment::openCamera() { m_source->capture(this); }

void Attachment::pictureTaken(const QByteArray &bytes) {
    if (m_preview->setPicture(bytes)) m_bytes = bytes;
}

void Attachment::CmdClear_clickHandler() {
    m_preview->clear();
    m_bytes.clear();
}

void Attachment::CmdSave_clickHandler() {
    if (!m_preview->hasPicture()) return;
    PhotoStore::Photo photo;
    photo.customer = dataValue(QStringLiteral("Cod"));
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    photo.type = selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
    photo.remarks = m_remarks->text();
    photo.png = m_preview->snapshotPng();
    PhotoStore::SaveResult result;
    if (photo.png.isEmpty())
        result.error = QStringLiteral("تعذر تصوير المعاينة");
    else if (!m_db)
        result.error = QStringLiteral("قاعدة البيانات غير مفتوحة");
    else
        result = PhotoStore::save(m_db->db(), photo);
    if (!result.saved) {
        // The remark stays as typed and the picture stays for another try.
        MobileServices::current().alert(ErrorTitle, result.error);
        return;
    }
    m_preview->clear();
    m_bytes.clear();
}
