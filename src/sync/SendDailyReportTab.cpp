/*
 * Builds a page around a single tab, SendDailyReport, and hides the tab bar because there is
 * nothing to switch between. A home button in the action bar takes the main navigator back to its
 * first view.
 */
#include "sync/SendDailyReportTab.h"

#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"

#include <QPushButton>
#include <QVBoxLayout>

void SendDailyReportTab::creationComplete() {
    setTitle(QStringLiteral("إرسال تقارير الزيارات"));
    auto *home = actionBar()->addNavigationButton(QStringLiteral("الرئيسية"), QStringLiteral("CmdHome"));
    connect(home, &QPushButton::clicked, this, [] {
        // Looked up at each click, and a null navigator makes the click do nothing.
        if (Navigator *main = Navigator::main()) main->popToFirstView();
    });
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new TabbedNavigator(this, content());
    m_tabs->setObjectName(QStringLiteral("TbSend"));
    m_tabs->addTab(QStringLiteral("SendDailyReport"), QString());
    m_tabs->setTabBarVisible(false);
    layout->addWidget(m_tabs);
    m_tabs->setSelectedIndex(0);
}

VX_REGISTER_VIEW(SendDailyReportTab, "SendDailyReportTab")
