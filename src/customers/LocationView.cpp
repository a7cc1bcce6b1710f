/*
 * Shows the customer's coordinates above an inner navigator that holds the map view. The inner
 * view is pushed once at creation but kept unshown, and viewActivate() and viewDeactivate() then
 * switch it together with the page. While the page is active it also hides the dashboard's tab
 * bar, with m_hidTabBar remembering whether there was a visible bar to bring back.
 */
#include "customers/LocationView.h"

#include "customers/DashboardHost.h"
#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"

#include <QGridLayout>
#include <QLabel>

VX_REGISTER_VIEW(LocationView, "LocationView")

LocationView::LocationView(QWidget *parent)
    : View(parent), m_x(new QLabel(content())), m_y(new QLabel(content())),
      m_inner(new Navigator(content(), this)) {
    setLayoutDirection(Qt::RightToLeft);
    m_x->setObjectName(QStringLiteral("TxtX"));
    m_y->setObjectName(QStringLiteral("TxtY"));
    m_inner->setObjectName(QStringLiteral("GPSImage"));
    m_inner->setShown(false);  // its view follows this page's activation
    auto *grid = new QGridLayout(content());
    grid->addWidget(new QLabel(QStringLiteral("خط العرض"), content()), 0, 0);
    grid->addWidget(m_x, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("خط الطول"), content()), 0, 2);
    grid->addWidget(m_y, 0, 3);
    // The empty fifth column takes the spare width, so captions and values stay together; the
    // navigator below spans all five.
    grid->setColumnStretch(4, 1);
    grid->addWidget(m_inner, 1, 0, 1, 5);
    grid->setRowStretch(1, 1);
}

void LocationView::creationComplete() { m_inner->pushView(QStringLiteral("GPSView")); }

void LocationView::viewActivate() {
    actionBar()->hide();
    DashboardHost *host = DashboardHost::of(this);
    if (!host) return;
    TabbedNavigator *tabs = host->tabHost();
    // Must be read before the bar is hidden, or it would be false every time and the bar would
    // never return.
    m_hidTabBar = tabs->isTabBarVisible();
    tabs->setTabBarVisible(false);
    m_x->setText(host->latitudeText());
    m_y->setText(host->longitudeText());
    m_inner->setShown(true);
}

void LocationView::viewDeactivate() {
    m_inner->setShown(false);
    // Also ends here when the activation found no dashboard, as the flag was then never set.
    if (!m_hidTabBar) return;
    m_hidTabBar = false;
    if (DashboardHost *host = DashboardHost::of(this)) host->tabHost()->setTabBarVisible(true);
}
