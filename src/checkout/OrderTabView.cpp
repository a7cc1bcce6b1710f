/*
 * Holds three pages in a tabbed navigator whose own bar is hidden, and switches them from two sets
 * of buttons: one in the action bar, one in the head row. The constructor builds the widgets and
 * wires the clicks. `viewActivate` then sets what depends on the current document and on the
 * surrounding host, each time the view is activated. Leaving goes through ConfirmExit, and this
 * view is popped only after a yes.
 */
#include "checkout/OrderTabView.h"

#include "checkout/ConfirmExit.h"
#include "checkout/HostTabBar.h"
#include "core/DocumentKinds.h"
#include "core/Order.h"
#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"
#include "platform/ViewRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VX_REGISTER_VIEW(OrderTabView, "Order")

OrderTabView::OrderTabView(QWidget *parent) : View(parent) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(QStringLiteral(" "));
    CmdBack = actionBar()->addNavigationButton(QStringLiteral("رجوع"), QStringLiteral("CmdBack"));
    CmdTab0 = actionBar()->addNavigationButton(QStringLiteral("السلة"), QStringLiteral("CmdTab0"));
    CmdTab1 = actionBar()->addNavigationButton(QStringLiteral("إنهاء"), QStringLiteral("CmdTab1"));
    CmdTab2 = actionBar()->addNavigationButton(QStringLiteral("ملاحظات"), QStringLiteral("CmdTab2"));

    auto *l = new QVBoxLayout(content());
    auto *head = new QHBoxLayout;
    auto named = [this](const QString &text, const char *name) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        return label;
    };
    // Of these five labels this class fills only LblSalesType; the other four are created empty.
    LblSalesType = named(QString(), "LblSalesType");
    LblSalesType->setStyleSheet(QStringLiteral("font-weight: bold;"));
    LblCustomer = named(QString(), "LblCustomer");
    LblCustomerCode = named(QString(), "LblCustomerCode");
    TxtlastCategory = named(QString(), "TxtlastCategory");
    TxtlastIndex = named(QString(), "TxtlastIndex");
    for (QLabel *w : {LblSalesType, LblCustomer, LblCustomerCode, TxtlastCategory, TxtlastIndex}) head->addWidget(w);
    head->addStretch(1);
    auto tabLabel = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setFlat(true);
        b->setMinimumHeight(48);
        return b;
    };
    // The suffixes do not follow the tab order: LblCustomer1, LblCustomer2 and LblCustomer0 select
    // tabs 0, 1 and 2.
    LblCustomer1 = tabLabel(QStringLiteral("السلة"), "LblCustomer1");
    LblCustomer2 = tabLabel(QStringLiteral("إنهاء المستند"), "LblCustomer2");
    LblCustomer0 = tabLabel(QStringLiteral("ملاحظات الطلبيات"), "LblCustomer0");
    for (QPushButton *b : {LblCustomer1, LblCustomer2, LblCustomer0}) head->addWidget(b);
    l->addLayout(head);

    tabv = new TabbedNavigator(this, this);
    tabv->setObjectName(QStringLiteral("tabv"));
    // The order of these calls sets the indexes that the selectors below rely on: cart 0, checkout
    // 1, comments 2. Moving a page means changing the numbers there too.
    tabv->addTab(QStringLiteral("CartView"), QStringLiteral("السلة"));
    tabv->addTab(QStringLiteral("ChecoutView"), QStringLiteral("إنهاء المستند"));
    tabv->addTab(QStringLiteral("OrdersComments"), QStringLiteral("ملاحظات الطلبيات"));
    tabv->setTabBarVisible(false);
    l->addWidget(tabv, 1);

    const QList<QPair<QList<QPushButton *>, int>> selectors{
        {{CmdTab0, LblCustomer1}, 0}, {{CmdTab1, LblCustomer2}, 1}, {{CmdTab2, LblCustomer0}, 2}};
    for (const auto &[buttons, index] : selectors)
        for (QPushButton *b : buttons) {
            // A plain copy is needed because C++17 does not let a lambda capture a structured
            // binding. It is captured by value, since the click comes long after the loop has
            // ended.
            const int tab = index;
            connect(b, &QPushButton::clicked, this, [this, tab] { tabv->setSelectedIndex(tab); });
        }
    // The back button is also the callout's anchor. The inner lambda is the action for yes, so a
    // click on no leaves the view in place.
    connect(CmdBack, &QPushButton::clicked, this,
            [this] { ConfirmExit::open(CmdBack, this, [this] { navigator()->popView(); }); });
}

void OrderTabView::viewActivate() {
    // The type is read on each activation because the current document can change while this view
    // exists. Any type other than an order or a sales invoice, an empty one included, gets the
    // returns caption.
    const QString type = Order::Ord.Hdr.Type;
    if (type == typeLetter(DocumentType::Order))
        LblSalesType->setText(QStringLiteral("طلبية مبيعات"));
    else if (type == typeLetter(DocumentType::SalesInvoice))
        LblSalesType->setText(QStringLiteral("فاتورة مبيعات"));
    else
        LblSalesType->setText(QStringLiteral("مرجعات مبيعات"));
    // The search starts at this view's parent, so it reaches a navigator around the view and not
    // `tabv`, which is a child.
    HostTabBar::hide(this);
    // ShowMainTab 1 hides the host's action bar; another value or kind changes nothing.
    const QVariant show = dataValue(QStringLiteral("ShowMainTab"));
    bool isNumber = false;
    // Text is ruled out first because `toInt` would turn the string "1" into 1. When the value is
    // absent, the conversion fails and `isNumber` stays false.
    const int value = show.typeId() == QMetaType::QString ? 0 : show.toInt(&isNumber);
    if (isNumber && value == 1)
        if (View *host = hostView())
            if (host->actionBar()) host->actionBar()->hide();
}
