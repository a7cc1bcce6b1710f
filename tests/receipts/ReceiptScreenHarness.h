/*
 * Sets up the global services, responder, clock and main navigator, then drives the receipt screen
 * by control name. A test calls open() to get the PaymentsView, works it through tap(), click()
 * and keypad(), and reads results with text() or from the database. The globals point into this
 * object, so two harnesses must not be alive at once.
 */
#pragma once
// A main navigator with a home stand-in, the receipt host pushed on it as the dashboard does,
// recording printers, a manual clock and a dialog responder that says yes.

#include "ReceiptFixture.h"
#include "core/Globals.h"
#include "platform/Callout.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/PrinterBridgeRecording.h"
#include "platform/TapLabel.h"
#include "platform/Timers.h"
#include "platform/ViewRegistry.h"
#include "receipts/PaymentTab.h"
#include "receipts/PaymentsView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

class ReceiptStandIn : public View {};

struct ReceiptScreenHarness {
    // Declared first, so the database is built before the other members and destroyed after them.
    ReceiptFixture db;
    Navigator nav;
    MobileServices services;
    RecordingPrinters printers;

    ReceiptScreenHarness() {
        for (const char *name : {"Home", "SendAll", "CustomerDashBoardView"})
            ViewRegistry::add(name, [] { return static_cast<View *>(new ReceiptStandIn); });
        Globals::mobileServices = &services;
        MobileServices::setResponder([](const MobileServices::Dialog &) { return true; });
        MobileServices::clearShownDialogs();
        Timers::useManualClock(true);
        Navigator::setMain(&nav);
        nav.resize(1280, 800);
        nav.pushView("Home");
    }
    // Runs before the members are destroyed, so no global is left pointing at a dead navigator or
    // services object.
    ~ReceiptScreenHarness() {
        for (Callout *c : Callout::openCallouts()) c->closeWith();
        Navigator::setMain(nullptr);
        Globals::mobileServices = nullptr;
        MobileServices::setResponder({});
        Timers::useManualClock(false);
    }

    // Returns null when the push yields no PaymentTab or its inner navigator shows something other
    // than a PaymentsView.
    PaymentsView *open(int kind, const QVariant &code = 7, const QString &name = "بقالة الأمل") {
        auto *tab = qobject_cast<PaymentTab *>(
            nav.pushView("PaymentTab", {{"value", code}, {"Cod", name}, {"Typ", kind}}));
        return tab ? qobject_cast<PaymentsView *>(tab->inner()->activeView()) : nullptr;
    }

    QString top() const { return nav.nameAt(nav.length() - 1); }

    template <class T> static T *child(QWidget *view, const char *name) {
        T *w = view->findChild<T *>(name);
        if (!w) qWarning("no control %s", name);
        return w;
    }
    static void tap(QWidget *view, const char *name) {
        if (auto *l = child<TapLabel>(view, name)) {
            // The signal is emitted directly, so it fires even on a disabled label, whereas
            // click() does nothing on a disabled button.
            emit l->tapped();
            return;
        }
    }
    static void click(QWidget *view, const char *name) {
        if (auto *b = child<QAbstractButton>(view, name)) b->click();
    }
    // Types `keys` on the keypad opened by tapping `field`; 'C' clear, 'X' cancel, then OK
    // unless the keys end with X.
    static bool keypad(QWidget *view, const char *field, const QString &keys) {
        tap(view, field);
        const auto open = Callout::openCallouts();
        if (open.isEmpty() || open.last()->objectName() != "Calculator") return false;
        Callout *pad = open.last();
        // "C25" clicks KeyClear, Key2 and Key5, then KeyOk below.
        for (QChar c : keys) {
            const QString name = c == 'C' ? "KeyClear" : c == 'X' ? "KeyCancel" : QString("Key") + c;
            auto *b = pad->findChild<QPushButton *>(name);
            if (!b) return false;
            b->click();
        }
        if (!keys.endsWith('X')) pad->findChild<QPushButton *>("KeyOk")->click();
        // True only if no callout is left, so a message opened by OK also gives false.
        return Callout::openCallouts().isEmpty();
    }
    static QString text(QWidget *view, const char *name) {
        if (auto *l = view->findChild<QLabel *>(name)) return l->text();
        if (auto *e = view->findChild<QLineEdit *>(name)) return e->text();
        return "<no control>";
    }

    // The label's date and time fields vary with the moment of printing.
    static QString withoutMoment(QString zpl) {
        // Only a field holding nothing but a date matches; a date inside longer text stays. The
        // time pattern accepts hours of one or two digits, such as 9:05:07.
        zpl.replace(QRegularExpression("\\^FD\\d{4}-\\d\\d-\\d\\d\\^FS"), "^FD<date>^FS");
        zpl.replace(QRegularExpression("\\^FD\\d{1,2}:\\d\\d:\\d\\d\\^FS"), "^FD<time>^FS");
        return zpl;
    }
};
