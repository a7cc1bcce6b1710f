/*
 * Looks up the dashboard's controls by object name at each call and keeps no pointers, so a tab
 * needs no dashboard type.
 */
#include "customers/DashboardLink.h"

#include "platform/TabbedNavigator.h"
#include "platform/View.h"

#include <QVariant>

QString DashboardLink::customerCodeText(const View *tab) {
    const View *host = tab ? tab->hostView() : nullptr;
    if (!host) return {};
    // Reading the "text" property works for whatever widget class the label has.
    const QWidget *label = host->findChild<QWidget *>(QStringLiteral("LblCustomerCode"));
    return label ? label->property("text").toString() : QString();
}

TabbedNavigator *DashboardLink::tabs(const View *tab) {
    if (!tab) return nullptr;
    if (const View *host = tab->hostView())
        if (auto *t = host->findChild<TabbedNavigator *>(QStringLiteral("TbDash"))) return t;
    // Reached without a host, or when the host has no TbDash: the nearest enclosing navigator is
    // taken, whatever its name.
    for (QWidget *w = tab->parentWidget(); w; w = w->parentWidget())
        if (auto *t = qobject_cast<TabbedNavigator *>(w)) return t;
    return nullptr;
}
