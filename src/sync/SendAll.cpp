/*
 * Builds the upload hub and remembers, at each activation, where its back button leads. A bar
 * button only selects an index in Tab; the index change then sets the checked marks, so a
 * selection made in code marks its button too. The tabs are shown once activation has read the
 * data object and hidden again on deactivation. The hosted views reach back to the hub for the tab
 * bar and the back button.
 */
#include "sync/SendAll.h"

#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void SendAll::creationComplete() {
    setTitle(QStringLiteral("ترحيل البيانات"));
    CmdBack = actionBar()->addNavigationButton(QStringLiteral("رجوع"), QStringLiteral("CmdBack"));
    connect(CmdBack, &QPushButton::clicked, this, &SendAll::back);
    actionBar()->addNavigationSpacing(32);
    // A button's place here is the tab index it selects, so this list, the addTab calls and the
    // Tab enum must keep one order: CmdCountingPhotos, SendCountingImages and CountingPhotos are
    // all at 2.
    const QList<QPair<QString, QString>> buttons = {{QStringLiteral("المستندات"), QStringLiteral("CmdDocuments")},
                                                    {QStringLiteral("صور الزبائن"), QStringLiteral("CmdPhotos")},
                                                    {QStringLiteral("صور التعداد"), QStringLiteral("CmdCountingPhotos")},
                                                    {QStringLiteral("الزبائن الجدد"), QStringLiteral("CmdNewCustomers")}};
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton *b = actionBar()->addNavigationButton(buttons[i].first, buttons[i].second);
        b->setCheckable(true);
        b->setStyleSheet(QStringLiteral("QPushButton:checked { background: rgba(255,255,255,0.25); border-radius: 8px; }"));
        // `i` is captured by value; a reference would outlive the loop variable.
        connect(b, &QPushButton::clicked, this, [this, i] { Tab->setSelectedIndex(i); });
        tabButtons << b;
    }
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    LblWS = new QLabel(content());
    LblWS->setObjectName(QStringLiteral("LblWS"));
    LblWS->hide();
    layout->addWidget(LblWS);
    Tab = new TabbedNavigator(this, content());
    Tab->setObjectName(QStringLiteral("Tab"));
    Tab->setShown(false);  // until the first activation has read the data object
    Tab->addTab(QStringLiteral("SendAllOrdersView"), QString());
    Tab->addTab(QStringLiteral("SendAttView"), QString());
    Tab->addTab(QStringLiteral("SendCountingImages"), QString());
    Tab->addTab(QStringLiteral("SendNewCustomers"), QString());
    Tab->setTabBarVisible(false);
    connect(Tab, &TabbedNavigator::selectedIndexChanged, this, [this](int index) {
        for (int i = 0; i < tabButtons.size(); ++i) tabButtons[i]->setChecked(i == index);
    });
    layout->addWidget(Tab, 1);
}

void SendAll::viewActivate() {
    // Cleared first, so that opening the hub without data does not lead back to the customer of an
    // earlier visit.
    m_back = false;
    m_name.clear();
    m_code.clear();
    if (!data().isEmpty()) {
        m_back = dataValue(QStringLiteral("Bck")).toBool();
        m_name = dataValue(QStringLiteral("Nam")).toString();
        m_code = dataValue(QStringLiteral("Cod")).toString();
    }
    Tab->setShown(true);
    // Only a hub with no tab selected goes to the documents; on a later activation the tab last
    // used stays.
    if (Tab->selectedIndex() < 0) Tab->setSelectedIndex(Documents);
}

void SendAll::viewDeactivate() { Tab->setShown(false); }

// With Bck true, Nam and Cod are handed on so that the dashboard opens for the same customer;
// otherwise the way leads to the first view. Without a main navigator nothing happens.
void SendAll::back() {
    Navigator *main = Navigator::main();
    if (!main) return;
    if (m_back)
        main->pushView(QStringLiteral("CustomerDashBoardView"),
                       {{QStringLiteral("Nam"), m_name}, {QStringLiteral("Cod"), m_code}});
    else
        main->popToFirstView();
}

void SendAll::setTabBarShown(bool shown) { Tab->setTabBarVisible(shown); }

void SendAll::showBack() { CmdBack->show(); }

VX_REGISTER_VIEW(SendAll, "SendAll")
