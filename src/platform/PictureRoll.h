#pragma once
// The seam to the device's picture roll: choosing one stored picture. On a desktop it is a
// file dialog; tests hand it a picture of their own.

#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace PictureRoll {
// `chosen` runs with the picture's bytes and file address once one is chosen; never on cancel.
using Chosen = std::function<void(const QByteArray &bytes, const QString &path)>;
void browse(QWidget *parent, Chosen chosen);
// Test seam: with a chooser set, it answers instead of the dialog; an empty one restores it.
void setChooser(std::function<void(Chosen)> chooser);
}  // namespace PictureRoll
