/*
 * Frames an entry screen: an action bar and the customer's name above an inner navigator that
 * shows the screen named in the design. The constructor builds the widgets, creationComplete
 * pushes the entry screen, and viewActivate fills the labels from the current document and shows
 * the inner navigator, which viewDeactivate hides again. Other pages open through push on the
 * navigator around the frame, not on the inner one. The document is shared through Order::Ord and
 * is read here, never changed.
 */
#include "entry/EntryFrame.h"

#include "core/DocumentKinds.h"
#include "core/Order.h"
#include "core/records/Stored.h"
#include "platform/ActionBar.h"
#include "platform/Callout.h"
#include "platform/Navigator.h"
#include "platform/TabbedNavigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

EntryFrame::EntryFrame(Design design, QWidget *parent)
    : View(parent), m_design(std::move(design)), m_customer(new QLabel(content())),
      m_inner(new Navigator(content(), this)) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(QStringLiteral("إدخال المواد"));
    m_back = actionBar()->addNavigationButton(QStringLiteral("رجوع"), QStringLiteral("CmdBack"));
    connect(m_back, &QPushButton::clicked, this, &EntryFrame::Checkback);
    // The key names the view it leads to: "gridTab" gets the grid caption, another name the list
    // caption, and an empty name gets no key.
    const bool toGrid = m_design.switchTo == QLatin1String("gridTab");
    if (!m_design.switchTo.isEmpty())
        connect(actionBar()->addActionButton(toGrid ? QStringLiteral("عرض الشبكة") : QStringLiteral("عرض القائمة"),
                                             QStringLiteral("CmdMuliView")),
                &QPushButton::clicked, this, [this] { push(m_design.switchTo); });
    connect(actionBar()->addActionButton(QStringLiteral("السلة"), QStringLiteral("CmdCart")),
            &QPushButton::clicked, this, [this] { push(QStringLiteral("CartView")); });
    connect(actionBar()->addActionButton(QStringLiteral("إنهاء الطلبية"), QStringLiteral("CmdCheckout")),
            &QPushButton::clicked, this, [this] { push(QStringLiteral("ChecoutView")); });

    m_customer->setObjectName(QStringLiteral("LblCustomer"));
    m_customer->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: bold;"));
    auto *labels = new QHBoxLayout;
    labels->setContentsMargins(12, 4, 12, 4);
    labels->setSpacing(6);
    labels->addWidget(m_customer);
    if (m_design.externalCode) {
        // Apart from the name and under its caption: a name that ends in a number would
        // otherwise run into the code and read as one figure.
        labels->addSpacing(24);
        m_externalCaption = new QLabel(QStringLiteral("رمز الزبون:"), content());
        m_externalCaption->setObjectName(QStringLiteral("LblCustomerCodeCaption"));
        m_externalCaption->setStyleSheet(QStringLiteral("color: #5b6b7a;"));
        labels->addWidget(m_externalCaption);
        m_external = new QLabel(content());
        m_external->setObjectName(QStringLiteral("LblCustomer0"));
        m_external->setStyleSheet(QStringLiteral("font-size: 15pt;"));
        labels->addWidget(m_external);
    }
    labels->addStretch(1);
    m_inner->setObjectName(QStringLiteral("EntryNavigator"));
    m_inner->setShown(false);  // its screen follows the frame's activation
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(labels);
    layout->addWidget(m_inner, 1);
}

void EntryFrame::creationComplete() {
    // An empty name leaves the inner navigator without a screen.
    if (!m_design.entryScreen.isEmpty()) m_inner->pushView(m_design.entryScreen);
}

void EntryFrame::viewActivate() {
    const Header &hdr = Order::Ord.Hdr;
    m_customer->setText(hdr.CustName);
    // The label exists when the design asks for the external code; its caption is built with it,
    // so one test covers both. The caption hides when the customer has no code, or it would stand
    // there with nothing after it.
    if (m_external) {
        m_external->setText(hdr.ExternalCode);
        m_externalCaption->setVisible(!hdr.ExternalCode.isEmpty());
    }
    // With the value 1 the frame takes over the host's screen: the host's action bar is hidden
    // and, if the design wants it, the tab bar too.
    if (dataValue(QStringLiteral("ShowMainTab")).toInt() == 1) {
        if (View *host = hostView()) {
            host->actionBar()->hide();
            if (m_design.hidesTabBar)
                for (QWidget *w = parentWidget(); w && w != host; w = w->parentWidget())
                    if (auto *tabs = qobject_cast<TabbedNavigator *>(w)) {
                        // This is the nearest tabbed navigator between the frame and the host; the
                        // climb ends at the host, so one further out is left alone.
                        tabs->setTabBarVisible(false);
                        break;
                    }
        }
    }
    m_inner->setShown(true);
}

void EntryFrame::viewDeactivate() { m_inner->setShown(false); }

void EntryFrame::push(const QString &name, const QVariantMap &data) {
    // Without a navigator the call does nothing.
    if (Navigator *nav = navigator()) nav->pushView(name, data);
}

void EntryFrame::Checkback() {
    // For a document in another status no question is asked and the back key does nothing.
    if (Order::Ord.Hdr.Status != int(DocumentStatus::EditingInMemory)) return;
    auto *callout = new Callout(m_back, this);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("ConfirmExit"));
    auto *layout = new QVBoxLayout(box);
    auto *text = new QLabel(QStringLiteral("هل تريد الخروج من الطلبية؟ تبقى المواد في الذاكرة."), box);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto *buttons = new QHBoxLayout;
    auto *yes = new QPushButton(QStringLiteral("نعم"), box);
    yes->setObjectName(QStringLiteral("CmdYes"));
    auto *no = new QPushButton(QStringLiteral("لا"), box);
    no->setObjectName(QStringLiteral("CmdNo"));
    buttons->addWidget(yes);
    buttons->addWidget(no);
    layout->addLayout(buttons);
    callout->setContent(box);
    // The callout closes before the dashboard is pushed, so the question is not left over the new
    // page.
    connect(yes, &QPushButton::clicked, this, [this, callout] {
        callout->closeWith(true);
        confirmExit();
    });
    connect(no, &QPushButton::clicked, callout, [callout] { callout->closeWith(false); });
    callout->openAnchored();
}

// Leaves Order::Ord untouched, which keeps the question's promise that the items stay in memory.
// The dashboard gets the customer's name and code as values of its own.
void EntryFrame::confirmExit() {
    const Header &hdr = Order::Ord.Hdr;
    push(QStringLiteral("CustomerDashBoardView"),
         {{QStringLiteral("Nam"), hdr.CustName}, {QStringLiteral("Cod"), Stored::number(hdr.Customer)}});
}
