/*
 * Finds the dashboard above a view and derives the numeric customer code and the text form of
 * CallMain from the virtual members.
 */
#include "customers/DashboardHost.h"

#include "platform/View.h"

DashboardHost *DashboardHost::of(const View *view) {
    // Starts at the host, so a view is never returned as its own dashboard; the nearest match
    // wins.
    for (View *host = view ? view->hostView() : nullptr; host; host = host->hostView())
        if (auto *dashboard = dynamic_cast<DashboardHost *>(host)) return dashboard;
    return nullptr;
}

double DashboardHost::customerCode() const { return customerCodeText().toDouble(); }

void DashboardHost::CallMain(const QString &text) {
    CallMain(QVariantMap{{QStringLiteral("Text"), text}});
}
