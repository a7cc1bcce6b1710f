/*
 * Lists how the current order's items stand against their month targets, one grid line per item.
 * The rows are rebuilt on each activation from the database and the shared Order::Ord, so the grid
 * follows changes made to the order between two activations. The back button pops this view off
 * its navigator.
 */
#include "reports/ExpectedTarget.h"

#include "core/Order.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"
#include "reports/ExpectedTargetRows.h"
#include "reports/ReportGrid.h"

#include <QPushButton>
#include <QVBoxLayout>

ExpectedTarget::ExpectedTarget(QWidget *parent)
    : View(parent),
      Lst(new ReportGrid({QStringLiteral("الصنف"), QStringLiteral("الهدف"), QStringLiteral("المحقق مع المستند"),
                          QStringLiteral("المتبقي"), QStringLiteral("المحقق مع الطلبيات"),
                          QStringLiteral("المتبقي الكلي")},
                         content())) {
    setTitle(QStringLiteral("الهدف المتوقع"));
    CmdBack = actionBar()->addNavigationButton(QStringLiteral("رجوع"), QStringLiteral("CmdBack"));
    connect(CmdBack, &QPushButton::clicked, this, [this] {
        if (navigator()) navigator()->popView();
    });
    Lst->setObjectName(QStringLiteral("Lst"));
    auto *layout = new QVBoxLayout(content());
    layout->addWidget(Lst);
}

void ExpectedTarget::viewActivate() {
    const Sql::OwnConnection db;
    const auto rows = ExpectedTargetRows::build(db, QDateTime::currentDateTime(), Order::Ord);
    // Clearing matters because the grid may hold lines from an earlier activation, which would
    // pass for the present order's.
    if (!rows) {
        Lst->clearRows();
        return;
    }
    QList<QStringList> shown;
    for (const ExpectedTargetRows::Row &r : *rows)
        shown << QStringList{r.Name, NumberText(r.Amount), NumberText(r.Credit), NumberText(r.Debit),
                             NumberText(r.RTotal), NumberText(r.GTotal)};
    Lst->setRows(shown);
}

VX_REGISTER_VIEW(ExpectedTarget, "ExpectedTarget")
