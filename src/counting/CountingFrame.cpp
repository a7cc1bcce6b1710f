/*
 * Builds the titles, buttons and inner navigator once in the constructor, and fills them from the
 * current document when the frame is activated. Leaving runs from Checkback through ConfirmExit to
 * leave, where beforeLeaving can still hold the frame before the dashboard is pushed.
 */
#include "counting/CountingFrame.h"

#include "checkout/ConfirmExit.h"
#include "core/Order.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "core/records/Stored.h"
#include "platform/ActionBar.h"
#include "platform/Navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The conversion flag picks the form: "1" converts and goes through NumberText, while a text such
// as "abc" is shown unchanged. A missing or null value gives an empty title.
QString oppText(const QVariant &opp) {
    if (!opp.isValid() || opp.isNull()) return {};
    bool isNumber = false;
    const double value = opp.toDouble(&isNumber);
    return isNumber ? NumberText(value) : opp.toString();
}
}  // namespace

CountingFrame::CountingFrame(bool withCart, QWidget *parent) : View(parent) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(QStringLiteral("التعداد"));
    CmdBack = actionBar()->addNavigationButton(QStringLiteral("رجوع"), QStringLiteral("CmdBack"));
    connect(CmdBack, &QPushButton::clicked, this, &CountingFrame::Checkback);
    // Without a cart CmdCart stays null, so code using it must test it.
    if (withCart) {
        CmdCart = actionBar()->addActionButton(QStringLiteral("السلة"), QStringLiteral("CmdCart"));
        connect(CmdCart, &QPushButton::clicked, this, [this] { push(QStringLiteral("CartView")); });
    }
    CmdCheckout = actionBar()->addActionButton(QStringLiteral("إنهاء التعداد"), QStringLiteral("CmdCheckout"));
    connect(CmdCheckout, &QPushButton::clicked, this, [this] { push(QStringLiteral("ChecoutView")); });

    LblCustomer = new QLabel(content());
    LblCustomer->setObjectName(QStringLiteral("LblCustomer"));
    LblCustomer->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: bold;"));
    LblOPP = new QLabel(content());
    LblOPP->setObjectName(QStringLiteral("LblOPP"));
    auto *labels = new QHBoxLayout;
    labels->setContentsMargins(12, 4, 12, 4);
    labels->addWidget(LblCustomer);
    labels->addWidget(LblOPP);
    labels->addStretch(1);

    Tab = new Navigator(content(), this);
    Tab->setObjectName(QStringLiteral("Tab"));
    Tab->setShown(false);  // its screen follows the frame's activation
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(labels);
    layout->addWidget(Tab, 1);
}

// Defined here because the header only forward-declares Sql::OwnConnection, and unique_ptr needs
// the complete type to delete it.
CountingFrame::~CountingFrame() = default;

const Sql::OwnConnection &CountingFrame::ownConnection() {
    // The reference handed out stays valid for the life of the frame, since m_db is not replaced
    // once set.
    if (!m_db) m_db = std::make_unique<Sql::OwnConnection>();
    return *m_db;
}

void CountingFrame::viewActivate() {
    LblCustomer->setText(Order::Ord.Hdr.CustName);
    LblOPP->setText(oppText(dataValue(QStringLiteral("OPP"))));
    if (dataValue(QStringLiteral("ShowMainTab")).toInt() == 1)
        if (View *host = hostView()) host->actionBar()->hide();
    // firstScreen is pure virtual, so it cannot be called from the constructor, where the derived
    // class does not exist yet. The length test keeps the screens already in Tab when the frame is
    // activated again.
    if (Tab->length() == 0) Tab->pushView(firstScreen());
    Tab->setShown(true);
}

void CountingFrame::viewDeactivate() { Tab->setShown(false); }

void CountingFrame::push(const QString &name, const QVariantMap &data) {
    if (Navigator *nav = navigator()) nav->pushView(name, data);
}

void CountingFrame::Checkback() {
    ConfirmExit::open(CmdBack, this, [this] { leave(); });
}

bool CountingFrame::leave() {
    // The hook comes before anything is pushed, so a refusal leaves both the frame and the
    // navigation untouched.
    if (!beforeLeaving()) return false;
    const Header &hdr = Order::Ord.Hdr;
    push(QStringLiteral("CustomerDashBoardView"),
         {{QStringLiteral("Nam"), hdr.CustName}, {QStringLiteral("Cod"), Stored::number(hdr.Customer)}});
    return true;
}
