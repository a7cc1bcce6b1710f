/*
 * Shows the plan rows in a grid with their count, the monthly target and the sum of the achieved
 * amounts. Activation reads the target and passes the current filter text to fill(), which also
 * runs whenever the filter field changes. fill() keeps the queried rows in m_listed, builds the
 * grid from them, and Calc() then sums that same list. A tapped row is looked up in m_listed, and
 * its customer is put into the static fields of Connection.
 */
#include "reports/MonthlyPlanReport.h"

#include "core/Connection.h"
#include "core/Sql.h"
#include "core/Text.h"
#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/ViewRegistry.h"
#include "reports/ReportGrid.h"
#include "reports/ReportWidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

MonthlyPlanReport::MonthlyPlanReport(QWidget *parent)
    : View(parent),
      Lst(new ReportGrid({QStringLiteral("الرمز"), QStringLiteral("الزبون"), QStringLiteral("الرمز الخارجي"),
                          QStringLiteral("الهدف السابق"), QStringLiteral("التوزيع"), QStringLiteral("المحسوب"),
                          QStringLiteral("الهدف النهائي"), QStringLiteral("المحقق"), QStringLiteral("التصنيف")},
                         content())),
      LblCount(ReportWidgets::figure(QStringLiteral("LblCount"), content())),
      TxtMonthlyTarget(ReportWidgets::figure(QStringLiteral("TxtMonthlyTarget"), content())),
      txtSum(ReportWidgets::figure(QStringLiteral("txtSum"), content())),
      TxtName(new QLineEdit(content())) {
    setTitle(QStringLiteral("تقرير الخطة الشهرية"));
    CmdHome = actionBar()->addNavigationButton(QStringLiteral("الرئيسية"), QStringLiteral("CmdHome"),
                                               QStringLiteral(":/report-home.svg"));
    connect(CmdHome, &QPushButton::clicked, this, [this] {
        if (Navigator *main = mainNavigator()) main->popToFirstView();
    });
    Lst->setObjectName(QStringLiteral("Lst"));
    ReportWidgets::planGrid(content(), TxtName, LblCount, TxtMonthlyTarget, txtSum,
                            QStringLiteral("مجموع المحقق"), Lst);
    // textChanged fires for text set by code as well as for typing, so either one reruns the
    // query.
    connect(TxtName, &QLineEdit::textChanged, this, &MonthlyPlanReport::fill);
    connect(Lst, &ReportGrid::rowTapped, this, &MonthlyPlanReport::selectRow);
}

// Without a DeviceInfo row or a plan header this returns before fill(), so activation then leaves
// the list as it was.
void MonthlyPlanReport::viewActivate() {
    {
        // The inner block destroys this connection object before fill() makes its own.
        const Sql::OwnConnection db;
        if (!MonthlyPlanStore::deviceNumber(db)) return;
        const auto header = MonthlyPlanStore::header(db);
        if (!header) return;
        TxtMonthlyTarget->setText(header->monthlyTarget);
    }
    fill(TxtName->text());
}

void MonthlyPlanReport::fill(const QString &filter) {
    const Sql::OwnConnection db;
    const auto rows = MonthlyPlanStore::rows(db, filter, true);
    if (!rows) {
        LblCount->setText(QStringLiteral("0"));
        return;
    }
    // The grid is built from m_listed in the same order, and selectRow() relies on that to turn a
    // tapped row number into a customer. Sorting one without the other would pick the wrong
    // customer.
    m_listed = *rows;
    QList<QStringList> shown;
    for (const MonthlyPlanStore::Row &r : m_listed)
        shown << QStringList{QString::number(r.Code), r.Name, r.ExternalCode, MonthlyPlanStore::shown(r.OldTarget),
                             MonthlyPlanStore::shown(r.Split), MonthlyPlanStore::shown(r.Calculated), MonthlyPlanStore::shown(r.FinalTarget),
                             MonthlyPlanStore::shown(r.Atchived), r.Ratt};
    Lst->setRows(shown);
    LblCount->setText(QString::number(m_listed.size()));
    Calc();
}

void MonthlyPlanReport::Calc() { txtSum->setText(NumberText(MonthlyPlanStore::achievedSum(m_listed))); }

void MonthlyPlanReport::selectRow(int row) {
    if (row < 0 || row >= m_listed.size()) return;
    Connection::CustomerCode = QString::number(m_listed.at(row).Code);
    Connection::CustomerName = m_listed.at(row).Name;
}

VX_REGISTER_VIEW(MonthlyPlanReport, "MonthlyPlanReport")
