#pragma once
// Hands bytes to the device's save-file dialog with a suggested name and returns at once; the
// file is written where the user confirms it, and cancelling writes nothing. Tests take the
// bytes instead of a person.

#include <QByteArray>
#include <QString>
#include <functional>

namespace SaveFileDialog {
void offer(const QByteArray &bytes, const QString &suggestedName);
// Test seam: with a taker set, the bytes and the name go to it and no dialog opens.
void setTaker(std::function<void(const QByteArray &, const QString &)> taker);
}  // namespace SaveFileDialog
