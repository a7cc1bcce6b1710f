#pragma once
// Opens the device's mail composer on a mailto link. Tests take the link instead, so nothing
// leaves the machine.

#include <QString>
#include <QUrl>
#include <functional>

namespace MailLink {
// The standard mailto form: the mailbox (may be empty), then subject and body as query items.
QUrl link(const QString &mailbox, const QString &subject, const QString &body);
void open(const QString &mailbox, const QString &subject, const QString &body);
// Test seam: with an opener set, the link goes to it and no composer opens.
void setOpener(std::function<void(const QUrl &)> opener);
}  // namespace MailLink
