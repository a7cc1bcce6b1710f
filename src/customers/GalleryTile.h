#pragma once
// One photo of the gallery: the picture, its type, serial, remarks and date.

#include "core/records/WsItem.h"

#include <QFrame>

class GalleryTile : public QFrame {
    Q_OBJECT
public:
    static constexpr int TileWidth = 435;
    static constexpr int TileHeight = 339;
    explicit GalleryTile(const WsItem &item, QWidget *parent = nullptr);
};
