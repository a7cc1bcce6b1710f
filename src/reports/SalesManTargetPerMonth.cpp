/*
 * Lists the item targets for the current moment in a grid that fills the pane, on a connection of
 * its own for each activation.
 */
#include "reports/SalesManTargetPerMonth.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "platform/ViewRegistry.h"
#include "reports/MonthTargets.h"
#include "reports/ReportGrid.h"

#include <QVBoxLayout>

SalesManTargetPerMonth::SalesManTargetPerMonth(QWidget *parent)
    : View(parent),
      // The row's four labels: TxtName, LblQty, LblQty0, LblQty1.
      Lst(new ReportGrid({QStringLiteral("الصنف"), QStringLiteral("الهدف"), QStringLiteral("المحقق"),
                          QStringLiteral("المتبقي")},
                         content())) {
    setTitle(QStringLiteral("الاهداف كميات"));
    Lst->setObjectName(QStringLiteral("Lst"));
    auto *layout = new QVBoxLayout(content());
    layout->addWidget(Lst);
}

void SalesManTargetPerMonth::viewActivate() {
    const Sql::OwnConnection db;
    const auto rows = MonthTargets::itemTargets(db, QDateTime::currentDateTime());
    // Without a result the grid keeps the rows it already has.
    if (!rows) return;
    QList<QStringList> shown;
    // QTY is put in as it comes, since it is text already; the two numbers go through
    // NumberText().
    for (const MonthTargets::ItemRow &r : *rows)
        shown << QStringList{r.ItemName, NumberText(r.TargetAmount), r.QTY, NumberText(r.LeftAmnt)};
    Lst->setRows(shown);
}

VX_REGISTER_VIEW(SalesManTargetPerMonth, "SalesManTargetPerMonth")
