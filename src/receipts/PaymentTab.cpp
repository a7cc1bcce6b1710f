/*
 * Hosts the receipt screen in a nested navigator and feeds it through static fields of Connection.
 * The inner view is pushed once, at creation, while the navigator is still hidden; each activation
 * writes the customer and payment type first and only then shows it, because the receipt screen
 * reads those fields as it activates.
 */
#include "receipts/PaymentTab.h"

#include "core/Connection.h"
#include "core/records/Stored.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QVBoxLayout>

PaymentTab::PaymentTab(QWidget *parent) : View(parent), m_inner(new Navigator(content(), this)) {
    m_inner->setObjectName(QStringLiteral("PaymentsNavigator"));
    m_inner->setShown(false);  // the receipt screen follows this host's activation
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_inner);
}

void PaymentTab::creationComplete() { m_inner->pushView(QStringLiteral("PaymentsView")); }

void PaymentTab::viewActivate() {
    Connection::CustomerCode = Stored::readText(dataValue(QStringLiteral("value")));
    Connection::CustomerName = dataValue(QStringLiteral("Cod")).toString();
    Connection::Paymentype = dataValue(QStringLiteral("Typ")).toInt();
    m_inner->setShown(true);
}

void PaymentTab::viewDeactivate() { m_inner->setShown(false); }

// Reads the same Connection fields that activation filled. Without an outer navigator there is
// nowhere to go and the call does nothing.
void PaymentTab::Back() {
    Navigator *nav = navigator();
    if (!nav) return;
    nav->pushView(QStringLiteral("SendAll"),
                  {{QStringLiteral("Nam"), Connection::CustomerName},
                   {QStringLiteral("Cod"), Stored::number(Stored::readNumber(Connection::CustomerCode, 0))},
                   {QStringLiteral("Bck"), true}});
}

VX_REGISTER_VIEW(PaymentTab, "PaymentTab")
