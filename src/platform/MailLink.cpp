/*
 * Builds a mailto link and hands it to the installed opener, or to the desktop's URL handler if
 * there is none. The opener is process-wide and stays until replaced; setting an empty function
 * brings the desktop handler back.
 */
#include "platform/MailLink.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace MailLink {

namespace {
std::function<void(const QUrl &)> g_opener;
}

QUrl link(const QString &mailbox, const QString &subject, const QString &body) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(mailbox);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), subject);
    query.addQueryItem(QStringLiteral("body"), body);
    url.setQuery(query);
    return url;
}

void open(const QString &mailbox, const QString &subject, const QString &body) {
    const QUrl url = link(mailbox, subject, body);
    if (g_opener) {
        g_opener(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

void setOpener(std::function<void(const QUrl &)> opener) { g_opener = std::move(opener); }

}  // namespace MailLink
