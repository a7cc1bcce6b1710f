/*
 * Shows the customer photo screen and stores the previewed picture with a chosen type and a
 * remark. The constructor lays out the widgets once, while each activation reloads the photo types
 * from the database. Saving gathers the customer from the navigation data, the type from the list
 * and the picture from the preview, then hands them to PhotoStore. The picture is cleared only
 * after it has been stored.
 */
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

// The list and the remark box are created as children of content(), which is available because the
// PhotoScreen base is constructed first.
Attachment::Attachment(QWidget *parent)
    : PhotoScreen(QStringLiteral("صور العميل"), ErrorTitle, parent), m_list(new QListWidget(content())),
      m_remarks(new QLineEdit(content())) {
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
    layout->addWidget(preview(), 2);
    layout->addLayout(side, 1);

    // Camera failures arrive as a signal, apart from any handler here. With this as the context
    // object, the connection ends when the screen is destroyed.
    connect(source(), &PictureSource::failed, this,
            [this](const QString &message) { MobileServices::current().alert(ErrorTitle, message); });
}

Attachment::~Attachment() = default;

void Attachment::viewActivate() {
    PhotoScreen::viewActivate();
    // Activation can happen more than once; without clearing, each return to the screen would add
    // the types again.
    m_list->clear();
    for (const PhotoStore::PhotoType &t : PhotoStore::photoTypes(*database())) {
        auto *item = new QListWidgetItem(t.name, m_list);
        // The code travels with the entry, so saving does not depend on the row's position or its
        // displayed name.
        item->setData(Qt::UserRole, t.code);
    }
    // Preselects the first type so a photo can be saved without touching the list. A choice made
    // before an earlier activation is not kept.
    if (m_list->count() > 0) m_list->setCurrentRow(0);
}

void Attachment::CmdCamera_clickHandler() { capturePicture(); }

void Attachment::CmdClear_clickHandler() { clearPicture(); }

void Attachment::CmdSave_clickHandler() {
    // Without a picture there is nothing to store, so the key does nothing and shows no message.
    if (!preview()->hasPicture()) return;
    PhotoStore::Photo photo;
    photo.customer = dataValue(QStringLiteral("Cod"));
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    // With no type selected, as when the list is empty, the photo is stored with type 0.
    photo.type = selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
    photo.remarks = m_remarks->text();
    photo.png = preview()->snapshotPng();
    PhotoStore::SaveResult result;
    // An empty snapshot is caught before the database is looked at, so a picture that could not be
    // encoded never becomes a row.
    if (photo.png.isEmpty())
        result.error = QStringLiteral("تعذر تصوير المعاينة");
    else if (!database())
        result.error = QStringLiteral("قاعدة البيانات غير مفتوحة");
    else
        result = PhotoStore::save(*database(), photo);
    if (!result.saved) {
        // The remark stays as typed and the picture stays for another try.
        MobileServices::current().alert(ErrorTitle, result.error);
        return;
    }
    // Reached only after a successful save. The remark and the chosen type are not reset here, so
    // they can serve for the next picture.
    clearPicture();
}
