/*
 * Walks up from the view's parent and hides the tab bar of the nearest TabbedNavigator, leaving
 * outer ones alone.
 */
#include "checkout/HostTabBar.h"

#include "platform/TabbedNavigator.h"

namespace HostTabBar {
void hide(QWidget *view) {
    for (QWidget *w = view ? view->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto *tabs = qobject_cast<TabbedNavigator *>(w)) {
            tabs->setTabBarVisible(false);
            return;
        }
}
}  // namespace HostTabBar
