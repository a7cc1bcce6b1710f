/*
 * Builds the loyalty photo screen and files the picture in the preview under the families count in
 * progress. The camera and clear keys go directly to the inherited photo screen, while save
 * collects preview, remark and navigation data into one photo and passes it to the store. The
 * document number is taken from the current order at the moment of saving.
 */
#include "counting/LayalityCamera.h"

#include "core/Order.h"
#include "counting/LoyaltyPhotoStore.h"
#include "customers/PhotoPreview.h"
#include "platform/MobileServices.h"
#include "platform/ViewRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

VX_REGISTER_VIEW(LayalityCamera, "LayalityCamera")

namespace {
const QString ErrorTitle = QStringLiteral("خطأ");
}

LayalityCamera::LayalityCamera(QWidget *parent)
    : PhotoScreen(QStringLiteral("صور الولاء"), ErrorTitle, parent),
      TxtRemarks(new QPlainTextEdit(content())) {
    preview()->setObjectName(QStringLiteral("theImage"));
    TxtRemarks->setObjectName(QStringLiteral("TxtRemarks"));
    TxtRemarks->setPlaceholderText(QStringLiteral("ملاحظات"));

    auto *side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("ملاحظات"), content()));
    side->addWidget(TxtRemarks, 1);
    auto *buttons = new QHBoxLayout;
    // One row per key. Captions are Arabic and must be read as UTF-8, whereas the object names are
    // plain ASCII. The inherited handlers convert to pointers to members of this class, so one
    // table serves all three.
    const struct {
        const char *caption;
        const char *name;
        void (LayalityCamera::*action)();
    } keys[] = {{"الكاميرا", "CmdCamera", &LayalityCamera::capturePicture},
                {"حفظ", "CmdSave", &LayalityCamera::save},
                {"مسح", "CmdClear", &LayalityCamera::clearPicture}};
    for (const auto &k : keys) {
        auto *b = new QPushButton(QString::fromUtf8(k.caption), content());
        b->setObjectName(QString::fromLatin1(k.name));
        b->setMinimumHeight(64);
        connect(b, &QPushButton::clicked, this, k.action);
        buttons->addWidget(b);
    }
    side->addLayout(buttons);
    auto *layout = new QHBoxLayout(content());
    layout->addWidget(preview(), 2);
    layout->addLayout(side, 1);
}

void LayalityCamera::save() {
    if (!preview()->hasPicture()) return;
    LoyaltyPhotoStore::Photo photo;
    photo.customer = dataValue(QStringLiteral("Cod"));
    photo.png = preview()->snapshotPng();
    // The same number CountingTabCategories deletes by when the count is abandoned; the two must
    // agree or the photos would stay behind.
    photo.document = Order::Ord.Hdr.Code;
    photo.remarks = TxtRemarks->toPlainText();
    photo.category = dataValue(QStringLiteral("Category"));
    LoyaltyPhotoStore::SaveResult result;
    // The checks only fill in the error; saved stays false by default, so each failure ends in the
    // one alert below.
    if (photo.png.isEmpty())
        result.error = QStringLiteral("تعذر تصوير المعاينة");
    else if (!database())
        result.error = QStringLiteral("قاعدة البيانات غير مفتوحة");
    else
        result = LoyaltyPhotoStore(*database()).save(photo);
    if (!result.saved) {
        // Told in a dialog: the remark stays as typed and the picture stays for another try.
        MobileServices::current().alert(ErrorTitle, result.error);
        return;
    }
    clearPicture();
}
