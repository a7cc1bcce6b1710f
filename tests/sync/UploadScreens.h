#pragma once
// A built database pointing at the fake company server, a main navigator with a home stand-in,
// and every dialog answered and recorded.

#include "FakeCompanyServer.h"
#include "UploadFixture.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/View.h"
#include "platform/ViewRegistry.h"

#include <QStringList>

class UploadStandIn : public View {};

struct UploadScreens {
    FakeCompanyServer server;
    BuiltDb f{9, server.wsdlUrl()};
    Navigator nav;

    UploadScreens() {
        ViewRegistry::add("Home", [] { return static_cast<View *>(new UploadStandIn); });
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::clearShownDialogs();
        MobileServices::overrideNetworkType(MobileServices::NetworkType::WiFi);
        Navigator::setMain(&nav);
        nav.pushView("Home");
    }
    ~UploadScreens() {
        Navigator::setMain(nullptr);
        MobileServices::setResponder({});
        MobileServices::overrideNetworkType(std::nullopt);
    }

    template <class T> T *push(const QString &name, const QVariantMap &data = {}) {
        return qobject_cast<T *>(nav.pushView(name, data));
    }

    // "title|message" of every dialog shown since the last call.
    static QStringList dialogs() {
        QStringList out;
        for (const auto &d : MobileServices::shownDialogs()) out << d.title + "|" + d.message;
        MobileServices::clearShownDialogs();
        return out;
    }
    QStringList sent(const QString &operation) const {
        QStringList out;
        for (const auto &r : server.requests(operation)) out << r.values().join("#");
        return out;
    }
};
