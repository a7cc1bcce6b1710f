/*
 * Hosts the archive's lists and details as tabs of one navigator and switches them from the action
 * bar. The constructor adds the tabs and hides the navigator; activation shows it and picks the
 * orders list if no tab is selected yet. Two hidden labels carry the chosen document's code and
 * type between tabs, which reach them through the ArchiveHost methods. The buttons are checked
 * from the navigator's signal, so a tab selected by other code marks its button too.
 */
#include "archive/AllOrders.h"

#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/TapLabel.h"
#include "platform/ViewRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AllOrders::AllOrders(QWidget *parent)
    : View(parent), m_code(new QLabel(content())), m_type(new QLabel(content())),
      m_tabs(new TabbedNavigator(this, content())) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(QStringLiteral(" "));
    m_code->setObjectName(QStringLiteral("TxtCode"));
    m_type->setObjectName(QStringLiteral("TxtType"));
    m_code->hide();  // only their values matter to the tabs
    m_type->hide();
    connect(actionBar()->addNavigationButton(QStringLiteral("الرئيسية"), QStringLiteral("CmdHome"),
                                             QStringLiteral(":/home-archive.svg")),
            &QPushButton::clicked, this, &AllOrders::Back);

    const QList<QPair<int, QString>> buttons{{Orders, QStringLiteral("الطلبيات")},
                                             {Receipts, QStringLiteral("سندات القبض")},
                                             {Returns, QStringLiteral("المرتجعات")},
                                             {Visits, QStringLiteral("الزيارات")},
                                             {Approved, QStringLiteral("الطلبيات المصدقة")},
                                             {Invoices, QStringLiteral("فواتير المبيعات")}};
    for (int i = 0; i < buttons.size(); ++i) {
        // Button names carry the tab number, label names the position: returns is third in the
        // bar, so it gets CmdTab3 and LblCustomer2.
        const int tab = buttons[i].first;
        QPushButton *b = actionBar()->addActionButton(buttons[i].second, QStringLiteral("CmdTab%1").arg(tab));
        b->setCheckable(true);
        b->setMinimumHeight(56);
        connect(b, &QPushButton::clicked, this, [this, tab] { m_tabs->setSelectedIndex(tab); });
        m_buttons << b;
        auto *label = new TapLabel(QStringLiteral("|"));
        label->setObjectName(QStringLiteral("LblCustomer%1").arg(i));
        label->setMinimumWidth(16);
        connect(label, &TapLabel::tapped, this, [this] { m_tabs->setSelectedIndex(Orders); });
        actionBar()->addActionWidget(label);
        m_labels << label;
    }

    m_tabs->setObjectName(QStringLiteral("TabV"));
    m_tabs->setShown(false);  // the lists open with the archive's first activation
    // The order must match enum Tab. The empty third name holds index 2, so AllReturnsView gets
    // index 3 and the later ones follow.
    for (const char *name : {"OrdersView", "InvoicesView", "", "AllReturnsView", "DetailStockView",
                             "DetailPaymentView", "visitView", "ApprovedOrderView", "AllInvoicesView"})
        m_tabs->addTab(QString::fromLatin1(name), QString());
    m_tabs->setTabBarVisible(false);
    connect(m_tabs, &TabbedNavigator::selectedIndexChanged, this, [this](int index) {
        // Same order as the buttons list above, since entry i belongs to button i. For the
        // details, tabs 4 and 5, no entry matches and every button ends unchecked.
        static const int order[] = {Orders, Receipts, Returns, Visits, Approved, Invoices};
        for (int i = 0; i < m_buttons.size(); ++i) m_buttons[i]->setChecked(order[i] == index);
    });

    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs, 1);
}

void AllOrders::viewActivate() {
    m_tabs->setTabBarVisible(false);
    m_tabs->setShown(true);
    // An index below 0 means no tab was selected yet; otherwise the archive comes back on the tab
    // last open.
    if (m_tabs->selectedIndex() < 0) m_tabs->setSelectedIndex(Orders);
}

void AllOrders::viewDeactivate() { m_tabs->setShown(false); }

void AllOrders::Back() {
    if (Navigator *main = Navigator::main()) main->popToFirstView();
}

VX_REGISTER_VIEW(AllOrders, "AllOrders")
