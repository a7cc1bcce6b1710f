#include "platform/MobileServices.h"

#include "platform/MessageDialog.h"
#include "platform/Navigator.h"

#include <QApplication>
#include <QLabel>
#include <QNetworkInformation>
#include <QPushButton>

namespace {
MobileServices::Responder g_responder;
std::optional<MobileServices::NetworkType> g_networkOverride;
QList<MobileServices::Dialog> g_shown;

// A dialog belongs to the main window, never to the callout that asked for it: a callout
// may close (and delete itself) right after, taking an owned dialog with it unseen.
QWidget *dialogOwner() {
    if (Navigator *main = Navigator::main()) return main->window();
    QWidget *w = QApplication::activeWindow();
    while (w && qobject_cast<QDialog *>(w)) w = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    return w;
}

bool networkBackendLoaded() {
    static const bool loaded = QNetworkInformation::loadDefaultBackend();
    return loaded && QNetworkInformation::instance();
}
}  // namespace

MobileServices::MobileServices(QObject *parent) : QObject(parent) {}

MobileServices &MobileServices::current() {
    if (handle) return *handle;
    static MobileServices own;
    return own;
}

void MobileServices::show(const Dialog &d, std::function<void(bool)> done) {
    g_shown.append(d);
    if (g_responder) {
        const bool answer = g_responder(d);
        if (done) done(answer);
        return;
    }
    // A message may carry a delivered text: it shows as plain text, the box within the window.
    auto *box = d.kind == Kind::Alert
                    ? new MessageDialog(dialogOwner(), d.title, d.message, QStringLiteral("OK"), QString())
                    : new MessageDialog(dialogOwner(), d.title, d.message, QStringLiteral("نعم"), QStringLiteral("لا"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *yes = box->buttons().first();
    // Above every callout, whichever opened first, until it is answered.
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, box, [box, yes, done] {
        if (done) done(box->clickedButton() == yes);
    });
    box->show();
}

void MobileServices::alert(const QString &title, const QString &message,
                           std::function<void()> done) {
    show({Kind::Alert, title, message}, [done](bool) {
        if (done) done();
    });
}

void MobileServices::ask(const QString &title, const QString &message,
                         std::function<void(bool)> answer) {
    show({Kind::Question, title, message}, std::move(answer));
}

MobileServices::NetworkType MobileServices::networkType() const {
    if (g_networkOverride) return *g_networkOverride;
    if (!networkBackendLoaded()) return NetworkType::WiFi;  // no report: assume a fixed line
    const auto *info = QNetworkInformation::instance();
    if (info->reachability() == QNetworkInformation::Reachability::Disconnected)
        return NetworkType::None;
    if (info->transportMedium() == QNetworkInformation::TransportMedium::Cellular)
        return NetworkType::Mobile;
    return NetworkType::WiFi;
}

bool MobileServices::isNetworkReachable() const { return networkType() != NetworkType::None; }

void MobileServices::setResponder(Responder responder) { g_responder = std::move(responder); }

void MobileServices::overrideNetworkType(std::optional<NetworkType> type) { g_networkOverride = type; }

QList<MobileServices::Dialog> MobileServices::shownDialogs() { return g_shown; }

void MobileServices::clearShownDialogs() { g_shown.clear(); }
