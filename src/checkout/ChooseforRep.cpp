/*
 * Shows the lines of the just saved document with tick marks and stores the choice of report
 * lines. It works on the same shared Order::Ord as the checkout, which leaves the document in
 * place for it. Only after a successful store is the document emptied and the customer's dashboard
 * opened.
 */
#include "checkout/ChooseforRep.h"

#include "checkout/DocumentLinesModel.h"
#include "checkout/HostTabBar.h"
#include "checkout/ReportLineChoice.h"
#include "core/Connection.h"
#include "core/Order.h"
#include "core/records/Stored.h"
#include "platform/ActionBar.h"
#include "platform/MobileServices.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScroller>
#include <QTableView>
#include <QVBoxLayout>

// The checkout's route opens this screen by this very string, so the two must stay equal.
VX_REGISTER_VIEW(ChooseforRep, "ChooseforRep")

ChooseforRep::ChooseforRep(QWidget *parent) : View(parent) {
    setLayoutDirection(Qt::RightToLeft);
    setTitle(QStringLiteral("  "));
    CmdSave = actionBar()->addActionButton(QStringLiteral("حفظ"), QStringLiteral("CmdSave"));
    auto *l = new QVBoxLayout(content());
    Lst = new QTableView(this);
    Lst->setObjectName(QStringLiteral("Lst"));
    Lst->setModel(new DocumentLinesModel(&Order::Ord.Stock, DocumentLinesModel::Kind::Ticks, this));
    Lst->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Lst->verticalHeader()->hide();
    Lst->verticalHeader()->setDefaultSectionSize(56);
    QScroller::grabGesture(Lst->viewport(), QScroller::LeftMouseButtonGesture);
    l->addWidget(Lst);
    connect(CmdSave, &QPushButton::clicked, this, &ChooseforRep::save);
}

void ChooseforRep::viewActivate() {
    HostTabBar::hide(this);
    // The sort is unconditional here, while the checkout sorts only when its setting says so.
    Order::Ord.Stock.sortBySerial();
}

void ChooseforRep::save() {
    // A failing update keeps the document and the screen, so the button can be tapped again;
    // the representative is told why, as the checkout's own save tells its failures.
    QString error;
    if (!ReportLineChoice::save(Connection::sqlConnection, Order::Ord, &error)) {
        MobileServices::current().alert(QStringLiteral("Error"), ReportLineChoice::SaveFailedMessage + error);
        return;
    }
    // Copied before the next statement empties the document; taken later, the dashboard would get
    // a blank customer.
    const QVariantMap data{{QStringLiteral("Nam"), Order::Ord.Hdr.CustName},
                           {QStringLiteral("Cod"), Stored::number(Order::Ord.Hdr.Customer)}};
    Order::Ord = OrderClass();
    navigator()->pushView(QStringLiteral("CustomerDashBoardView"), data);
}
