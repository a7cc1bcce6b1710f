/*
 * Passes the bytes and name to the taker if one is set, otherwise to Qt's own save dialog.
 */
#include "platform/SaveFileDialog.h"

#include <QFileDialog>

namespace SaveFileDialog {

namespace {
std::function<void(const QByteArray &, const QString &)> g_taker;
}

void offer(const QByteArray &bytes, const QString &suggestedName) {
    if (g_taker) {
        g_taker(bytes, suggestedName);
        return;
    }
    QFileDialog::saveFileContent(bytes, suggestedName);
}

// An empty taker brings the dialog back.
void setTaker(std::function<void(const QByteArray &, const QString &)> taker) { g_taker = std::move(taker); }

}  // namespace SaveFileDialog
