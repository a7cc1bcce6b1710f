/*
 * Puts a home button in the action bar and fills the page with a nested Navigator, whose first
 * view is pushed by its registered name, SyncDowanlod.
 */
#include "sync/SynViewDowanlodTab.h"

#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QPushButton>
#include <QVBoxLayout>

void SynViewDowanlodTab::creationComplete() {
    setTitle(QStringLiteral("تحميل البيانات"));
    auto *home = actionBar()->addNavigationButton(QStringLiteral("الرئيسية"), QStringLiteral("CmdHome"));
    connect(home, &QPushButton::clicked, this, [] {
        // Unwinds the main navigator, not m_inner, which holds the download view.
        if (Navigator *main = Navigator::main()) main->popToFirstView();
    });
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    m_inner = new Navigator(content(), this);
    layout->addWidget(m_inner);
    m_inner->pushView(QStringLiteral("SyncDowanlod"));
}

VX_REGISTER_VIEW(SynViewDowanlodTab, "SynViewDowanlodTab")
