/*
 * Asks before a document still held in memory is left, and runs the caller's action only on yes.
 * `open` builds the callout and wires both buttons; `openToDashboard` reuses it with an action
 * that pushes the customer's dashboard. Both read the shared current document, `Order::Ord`.
 */
#include "checkout/ConfirmExit.h"

#include "checkout/CheckoutRoute.h"
#include "core/DocumentKinds.h"
#include "core/Order.h"
#include "platform/Navigator.h"
#include "platform/View.h"
#include "platform/Callout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ConfirmExit {

Callout *open(QWidget *anchor, View *host, std::function<void()> yes) {
    // Null means that no question was shown and `yes` will not run, so a caller must test the
    // result before using it.
    if (Order::Ord.Hdr.Status != int(DocumentStatus::EditingInMemory)) return nullptr;
    auto *callout = new Callout(anchor, host);
    callout->setObjectName(QStringLiteral("ConfirmExit"));
    auto *body = new QWidget;
    body->setLayoutDirection(Qt::RightToLeft);
    auto *l = new QVBoxLayout(body);
    l->addWidget(new QLabel(QStringLiteral("هل تريد الخروج دون حفظ المستند؟"), body));
    auto *row = new QHBoxLayout;
    auto *yesButton = new QPushButton(QStringLiteral("نعم"), body);
    yesButton->setObjectName(QStringLiteral("CmdYes"));
    auto *noButton = new QPushButton(QStringLiteral("لا"), body);
    noButton->setObjectName(QStringLiteral("CmdNo"));
    for (QPushButton *b : {yesButton, noButton}) {
        b->setMinimumSize(140, 56);
        row->addWidget(b);
    }
    l->addLayout(row);
    callout->setContent(body);
    QObject::connect(noButton, &QPushButton::clicked, callout, [callout] { callout->closeWith(); });
    // `yes` is copied into the handler because the click comes after `open` has returned.
    QObject::connect(yesButton, &QPushButton::clicked, callout, [callout, yes] {
        callout->closeWith();
        yes();
    });
    callout->openAnchored();
    return callout;
}

void openToDashboard(QWidget *anchor, View *host) {
    // The header is read when yes is clicked, not when the callout opens.
    open(anchor, host, [host] {
        const Header &h = Order::Ord.Hdr;
        if (Navigator *nav = host->navigator())
            nav->pushView(QStringLiteral("CustomerDashBoardView"), CheckoutRoute::nameAndCode(h));
    });
}

}  // namespace ConfirmExit
