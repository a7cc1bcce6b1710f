/*
 * Shows a caption label above a table headed date, document and comment, both without content, and
 * on activation hides the tab bar of the navigator around it.
 */
#include "checkout/OrdersComments.h"

#include "checkout/HostTabBar.h"
#include "platform/ActionBar.h"
#include "platform/ViewRegistry.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

VX_REGISTER_VIEW(OrdersComments, "OrdersComments")

OrdersComments::OrdersComments(QWidget *parent) : View(parent) {
    setLayoutDirection(Qt::RightToLeft);
    actionBar()->hide();
    auto *l = new QVBoxLayout(content());
    LblCustomer1 = new QLabel(this);
    LblCustomer1->setObjectName(QStringLiteral("LblCustomer1"));
    l->addWidget(LblCustomer1);
    Lst = new QTableView(this);
    Lst->setObjectName(QStringLiteral("Lst"));
    // A table view does not take ownership of its model, so this view is made the parent and
    // deletes it.
    auto *model = new QStandardItemModel(0, 3, this);
    model->setHorizontalHeaderLabels({QStringLiteral("التاريخ"), QStringLiteral("المستند"), QStringLiteral("الملاحظة")});
    Lst->setModel(model);
    Lst->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Lst->verticalHeader()->hide();
    l->addWidget(Lst, 1);
}

void OrdersComments::viewActivate() { HostTabBar::hide(this); }
