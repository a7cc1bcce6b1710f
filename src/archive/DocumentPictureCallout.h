#pragma once
// The item picture pop-up (OpenPic) of the archive's document details: the picture fitted
// into the pop-up (empty when the item has none) and a close key.

class Callout;
class QPixmap;
class QWidget;
class View;

namespace DocumentPictureCallout {
Callout *open(QWidget *anchor, View *host, const QPixmap &picture);
}
