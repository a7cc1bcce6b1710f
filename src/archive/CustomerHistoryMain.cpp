#include "archive/CustomerHistoryMain.h"

#include "customers/DashboardHost.h"
#include "platform/ActionBar.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"

#include <QLabel>
#include <QVBoxLayout>

CustomerHistoryMain::CustomerHistoryMain(QWidget *parent)
    : View(parent), m_code(new QLabel(content())), m_type(new QLabel(content())),
      m_tabs(new TabbedNavigator(this, content())) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(QStringLiteral("أرشيف الطلبيات"));
    actionBar()->hide();
    m_code->setObjectName(QStringLiteral("TxtCode"));
    m_type->setObjectName(QStringLiteral("TxtType"));
    m_code->hide();  // they only carry the choice from the list to the detail
    m_type->hide();
    m_tabs->setObjectName(QStringLiteral("TabV"));
    m_tabs->setShown(false);  // the list reads the customer at the host's first activation
    m_tabs->addTab(QStringLiteral("CustomerHistoryView"), QString());
    m_tabs->addTab(QStringLiteral("CustomerDetailedView"), QString());
    m_tabs->setTabBarVisible(false);
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs, 1);
}

void CustomerHistoryMain::viewActivate() {
    if (DashboardHost *dashboard = DashboardHost::of(this)) dashboard->tabHost()->setTabBarVisible(false);
    m_tabs->setTabBarVisible(false);
    // The order-archive tile reaches the history afresh each time: it opens on the list,
    // chosen before the tabs show so that a detail left open is not read again in passing.
    m_tabs->setSelectedIndex(ListTab);
    m_tabs->setShown(true);
}

void CustomerHistoryMain::viewDeactivate() { m_tabs->setShown(false); }

void CustomerHistoryMain::CallMain(const QVariantMap &data) {
    if (DashboardHost *dashboard = DashboardHost::of(this)) dashboard->CallMain(data);
}

VX_REGISTER_VIEW(CustomerHistoryMain, "CustomerHistoryMain")
