#include "archive/DocumentPictureCallout.h"

#include "platform/Callout.h"
#include "platform/View.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

Callout *DocumentPictureCallout::open(QWidget *anchor, View *host, const QPixmap &picture) {
    auto *callout = new Callout(anchor, host);
    callout->setObjectName(QStringLiteral("OpenPic"));
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    auto *img = new QLabel(box);
    img->setObjectName(QStringLiteral("img"));
    img->setAlignment(Qt::AlignCenter);
    img->setMinimumSize(500, 340);
    if (!picture.isNull()) img->setPixmap(picture.scaled(500, 340, Qt::KeepAspectRatio));
    auto *close = new QPushButton(QStringLiteral("إغلاق"), box);
    close->setObjectName(QStringLiteral("CmdClose"));
    close->setMinimumSize(140, 56);
    layout->addWidget(img, 1);
    layout->addWidget(close);
    callout->setContent(box);
    QObject::connect(close, &QPushButton::clicked, callout, [callout] { callout->closeWith(); });
    callout->openAnchored();
    return callout;
}
