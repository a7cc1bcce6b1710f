#include "platform/MobileServices.h"

#include "platform/Navigator.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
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
    auto *box = new QMessageBox(dialogOwner());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setLayoutDirection(Qt::RightToLeft);
    box->setWindowTitle(d.title);
    // A message may carry a delivered text: it shows as plain text, only our title in bold.
    if (d.title.isEmpty()) {
        box->setTextFormat(Qt::PlainText);
        box->setText(d.message);
    } else {
        box->setTextFormat(Qt::RichText);
        box->setText(QStringLiteral("<b>%1</b>").arg(d.title.toHtmlEscaped()));
        box->setInformativeText(d.message);
        if (auto *info = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            info->setTextFormat(Qt::PlainText);
    }
    QPushButton *yes = nullptr;
    if (d.kind == Kind::Alert) {
        yes = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    } else {
        yes = box->addButton(QStringLiteral("نعم"), QMessageBox::YesRole);
        box->addButton(QStringLiteral("لا"), QMessageBox::NoRole);
    }
    for (auto *b : box->buttons()) b->setMinimumSize(120, 56);
    // Above every callout, whichever opened first, until it is answered.
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QMessageBox::finished, box, [box, yes, done] {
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
