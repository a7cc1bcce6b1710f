/*
 * Lets the user pick an image file and passes its bytes and path to the callback, which is not run
 * when the file cannot be opened or is empty.
 */
#include "platform/PictureRoll.h"

#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>

namespace {
// Built on first use, so a chooser can be set even while other static objects are being
// initialised.
std::function<void(PictureRoll::Chosen)> &chooser() {
    static std::function<void(PictureRoll::Chosen)> c;
    return c;
}
}  // namespace

void PictureRoll::setChooser(std::function<void(Chosen)> c) { chooser() = std::move(c); }

void PictureRoll::browse(QWidget *parent, Chosen chosen) {
    if (chooser()) {
        chooser()(std::move(chosen));
        return;
    }
    const QString path = QFileDialog::getOpenFileName(
        parent, QStringLiteral("اختر صورة"),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp)"));
    if (path.isEmpty()) return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = f.readAll();
    if (!bytes.isEmpty() && chosen) chosen(bytes, path);
}
