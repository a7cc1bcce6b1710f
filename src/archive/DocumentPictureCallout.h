#pragma once
// The item picture pop-up (OpenPic) of the archive's document details: the picture fitted
// into the pop-up (empty when the item has none) and a close key.

class Callout;
class QPixmap;
class QTableView;
class QWidget;
class View;

namespace DocumentPictureCallout {
Callout *open(QWidget *anchor, View *host, const QPixmap &picture);
// Opens it on the picture of the item of the list's current line (a DetailLinesModel's).
// `shown` is the picture last shown: a line whose item has no Item row shows it again.
Callout *openForCurrentLine(QWidget *anchor, View *host, const QTableView *list, QPixmap &shown);
}
