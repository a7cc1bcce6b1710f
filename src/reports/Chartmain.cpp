/*
 * Fills a seven-column grid with the day's documents at each activation, through a connection that
 * lives only as long as the call. The clock is read anew each time, so an activation after
 * midnight asks for the new day.
 */
#include "reports/Chartmain.h"

#include "core/Sql.h"
#include "platform/ViewRegistry.h"
#include "reports/ReportGrid.h"
#include "reports/TodaysDocuments.h"

#include <QVBoxLayout>

Chartmain::Chartmain(QWidget *parent)
    : View(parent),
      Lst(new ReportGrid({QStringLiteral("رقم المستند"), QStringLiteral("النوع"), QStringLiteral("الزبون"),
                          QStringLiteral("التاريخ"), QStringLiteral("الحالة"), QStringLiteral("المجموع"),
                          QStringLiteral("ملاحظات")},
                         content())) {
    Lst->setObjectName(QStringLiteral("Lst"));
    auto *layout = new QVBoxLayout(content());
    layout->addWidget(Lst);
}

void Chartmain::viewActivate() {
    const Sql::OwnConnection db;
    const auto rows = TodaysDocuments::read(db, QDateTime::currentDateTime());
    if (!rows) return;  // the grid keeps what it showed
    QList<QStringList> shown;
    // The texts follow the order of the captions in the constructor; a column added or moved there
    // has to change here too.
    for (const TodaysDocuments::Row &r : *rows)
        shown << QStringList{r.Code, r.TypeName, r.Name, r.Dat, r.Status, r.Total, r.Remarks};
    Lst->setRows(shown);
}

VX_REGISTER_VIEW(Chartmain, "Chartmain")
