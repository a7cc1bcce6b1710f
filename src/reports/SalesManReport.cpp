/*
 * Shows one day of the representative in a grid with four totals under it. The date in TxtDate is
 * the only input: the step buttons change it and then call showDay(), which reads the day afresh
 * and fills the grid and the totals. The amounts and their sums come ready from
 * SalesManDay::read(); here they are only turned into text.
 */
#include "reports/SalesManReport.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "platform/ViewRegistry.h"
#include "reports/ReportGrid.h"
#include "reports/ReportWidgets.h"
#include "reports/SalesManDay.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// The base View is built first, since content() serves as parent of the controls made in the
// initializer list.
SalesManReport::SalesManReport(QWidget *parent)
    : View(parent),
      TxtDate(ReportWidgets::datePicker(QStringLiteral("TxtDate"), content())),
      CmdPrevious(ReportWidgets::button(QStringLiteral("CmdPrevious"), QStringLiteral("اليوم السابق"), content())),
      CmdNext(ReportWidgets::button(QStringLiteral("CmdNext"), QStringLiteral("اليوم التالي"), content())),
      CmdShow(ReportWidgets::button(QStringLiteral("CmdShow"), QStringLiteral("عرض"), content())),
      Lst(new ReportGrid({QStringLiteral("الرمز"), QStringLiteral("الزبون"), QStringLiteral("الطلبيات"),
                          QStringLiteral("الفواتير"), QStringLiteral("نقدي"), QStringLiteral("شيكات")},
                         content())),
      TxtOrders(ReportWidgets::figure(QStringLiteral("TxtOrders"), content())),
      TxtInvoices(ReportWidgets::figure(QStringLiteral("TxtInvoices"), content())),
      Txtcash(ReportWidgets::figure(QStringLiteral("Txtcash"), content())),
      TxtCheq(ReportWidgets::figure(QStringLiteral("TxtCheq"), content())) {
    Lst->setObjectName(QStringLiteral("Lst"));
    QGridLayout *grid = ReportWidgets::dayGrid(content(), CmdPrevious, TxtDate, CmdNext, {CmdShow}, Lst);
    // The captions match the last four column headers of the grid, in the same order, so each
    // total can be read against its column.
    const struct {
        const char *name;
        QString caption;
        QLabel *figure;
    } totals[] = {{"LblQty", QStringLiteral("الطلبيات"), TxtOrders},
                  {"LblQty0", QStringLiteral("الفواتير"), TxtInvoices},
                  {"LblQty1", QStringLiteral("نقدي"), Txtcash},
                  {"LblQty3", QStringLiteral("شيكات"), TxtCheq}};
    auto *row = new QHBoxLayout;
    for (const auto &t : totals) {
        row->addWidget(ReportWidgets::caption(QLatin1String(t.name), t.caption, content()));
        row->addWidget(t.figure, 1);
    }
    // dayGrid() has used rows 0 and 1. The span of 4 is its three day controls plus the one button
    // passed in; another button would need a span of 5.
    grid->addLayout(row, 2, 0, 1, 4);
    connect(CmdShow, &QPushButton::clicked, this, &SalesManReport::showDay);
    connect(CmdPrevious, &QPushButton::clicked, this, &SalesManReport::previousDay);
    connect(CmdNext, &QPushButton::clicked, this, &SalesManReport::nextDay);
}

void SalesManReport::showDay() {
    // Emptied before the read, so that a failed query doesn't leave another day's rows under the
    // new date.
    Lst->clearRows();
    const Sql::OwnConnection db;
    const auto day = SalesManDay::read(db, TxtDate->date());
    if (!day) return;  // the totals keep their texts
    QList<QStringList> rows;
    // The six cells follow the order of the column headers given in the constructor.
    for (const SalesManDay::Row &r : day->rows)
        rows << QStringList{r.Externalcode, r.Name, NumberText(r.Orders), NumberText(r.Sales),
                            NumberText(r.Cash), NumberText(r.Cheque)};
    Lst->setRows(rows);
    TxtOrders->setText(NumberText(day->orders));
    TxtInvoices->setText(NumberText(day->sales));
    Txtcash->setText(NumberText(day->cash));
    TxtCheq->setText(NumberText(day->cheque));
}

void SalesManReport::previousDay() {
    // No slot here listens to the picker's own change signal, so the step has to call showDay()
    // itself; a date picked in the calendar waits for CmdShow. addDays() crosses months: a step
    // back from 1 May gives 30 April.
    TxtDate->setDate(TxtDate->date().addDays(-1));
    showDay();
}

void SalesManReport::nextDay() {
    TxtDate->setDate(TxtDate->date().addDays(1));
    showDay();
}

VX_REGISTER_VIEW(SalesManReport, "SalesManReport")
