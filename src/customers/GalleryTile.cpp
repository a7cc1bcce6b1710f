/*
 * Lays out one photo record as a fixed-size tile, with the scaled picture on top and four lines of
 * text below it.
 */
#include "customers/GalleryTile.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

GalleryTile::GalleryTile(const WsItem &item, QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("GalleryTile"));
    setFixedSize(TileWidth, TileHeight);
    setFrameShape(QFrame::StyledPanel);
    setAttribute(Qt::WA_TransparentForMouseEvents);  // taps select the list row beneath
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("TheImg"));
    image->setAlignment(Qt::AlignCenter);
    QPixmap picture;
    // The picture is fitted into 419 by 229 (435 - 16, 339 - 110) with its proportions kept: 800
    // by 600 becomes 305 by 229. Bytes that cannot be decoded leave the label empty, and the texts
    // still show.
    if (picture.loadFromData(item.Img))
        image->setPixmap(picture.scaled(TileWidth - 16, TileHeight - 110, Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation));
    const auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(image, 1);
    layout->addWidget(label("TxtName", item.Name));
    layout->addWidget(label("TxtSerial", QString::number(item.Serial)));
    layout->addWidget(label("TxtCode0", item.Remarks));
    layout->addWidget(label("TxtCode1", item.Dat));
}
