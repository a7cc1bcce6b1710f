/*
 * Puts process-wide state in place for one test case and takes it down again. The constructor
 * registers the views, switches timers, device and dialogs to test behaviour and points the global
 * services and main navigator at its own members; the destructor clears those pointers and
 * overrides. A test builds it first, fills the database and the current document, pushes a screen,
 * and then reads where it landed through top and topData. Two harnesses must not live at once,
 * because the first to go would clear the globals of the other.
 */
#pragma once
// A main navigator with a home stand-in under the checkout, stand-ins for every screen the
// cart and the checkout push, a manual clock, recording printers and answered dialogs.

#include "CheckoutFixture.h"
#include "core/Globals.h"
#include "platform/Callout.h"
#include "platform/Device.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/PrinterBridgeRecording.h"
#include "platform/Timers.h"
#include "platform/View.h"
#include "platform/ViewRegistry.h"

#include <QPushButton>
#include <QRegularExpression>

class CheckoutStandIn : public View {};

struct CheckoutHarness {
    // Members are destroyed in reverse order, so the navigator and its views go while the database
    // fixture still exists.
    CheckoutFixture db;
    Navigator nav;
    MobileServices services;
    RecordingPrinters printers;

    static const QStringList &standIns() {
        static const QStringList names{"Home", "SendAll", "ListViewTab", "CountingTab",
                                       "CountingTabCategories", "LayalityCamera", "ExpectedTarget",
                                       "CustomerDashBoardView"};
        return names;
    }

    CheckoutHarness() {
        for (const QString &name : standIns())
            ViewRegistry::add(name, [] { return static_cast<View *>(new CheckoutStandIn); });
        Timers::useManualClock(true);
        Device::overrideManufacturer(QStringLiteral("samsung"));
        Globals::mobileServices = &services;
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::clearShownDialogs();
        Navigator::setMain(&nav);
        nav.resize(1280, 800);
        nav.pushView("Home");
    }
    ~CheckoutHarness() {
        // Callouts close first, while the navigator, the services and the responder are still set
        // for whatever closing them triggers.
        for (Callout *c : Callout::openCallouts()) c->closeWith();
        Navigator::setMain(nullptr);
        Globals::mobileServices = nullptr;
        MobileServices::setResponder({});
        Device::overrideManufacturer(std::nullopt);
        Timers::useManualClock(false);
    }

    QString top() const { return nav.nameAt(nav.length() - 1); }
    QVariantMap topData() const { return nav.activeView() ? nav.activeView()->data() : QVariantMap(); }
    // Null when the pushed view is not a T, so callers check the result before use.
    template <class T> T *push(const QString &name) { return qobject_cast<T *>(nav.pushView(name)); }

    // Looks in the callout opened last, by object name. False means no callout is open or it has
    // no such button; a disabled button still gives true, though its click does nothing.
    bool clickInCallout(const QString &button) {
        const auto open = Callout::openCallouts();
        if (open.isEmpty()) return false;
        auto *b = open.last()->findChild<QPushButton *>(button);
        if (!b) return false;
        b->click();
        return true;
    }

    // "mark|title" of a recorded receipt label.
    static QString markAndTitle(const QString &zpl) {
        // The vertical position may be any number, while the rest of each field must match
        // exactly. A label lacking one of the fields gives an empty text on that side of the bar.
        const auto mark = QRegularExpression("\\^FO80,\\d+\\^CI28\\^AZN,40,30\\^FD--(.*?)--\\^FS").match(zpl);
        const auto title = QRegularExpression("\\^FO170,\\d+\\^CI28\\^AZN,60,40\\^FD  (.*?)\\^FS").match(zpl);
        return mark.captured(1) + "|" + title.captured(1);
    }
};
