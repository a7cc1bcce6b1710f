/*
 * Shows a grid of daily item targets that is read from the database only when the show button is
 * pressed. The constructor builds the label, grid and button; fill then opens its own connection,
 * asks MonthTargets for the figures of the present moment and turns each row into display text.
 */
#include "reports/DailyTarget.h"

#include "core/Sql.h"
#include "core/Text.h"
#include "platform/ActionBar.h"
#include "platform/ViewRegistry.h"
#include "reports/MonthTargets.h"
#include "reports/ReportGrid.h"
#include "reports/ReportWidgets.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A missing figure gives an empty cell, so it stays distinct from a computed 0.
QString shown(const std::optional<double> &v) { return v ? NumberText(*v) : QString(); }
}  // namespace

DailyTarget::DailyTarget(QWidget *parent)
    : View(parent),
      TxtDate(ReportWidgets::figure(QStringLiteral("TxtDate"), content())),
      Lst(new ReportGrid({QStringLiteral("الصنف"), QStringLiteral("الهدف اليومي"), QStringLiteral("المطلوب اليوم"),
                          QStringLiteral("المتبقي"), QStringLiteral("النسبة")},
                         content())) {
    setTitle(QStringLiteral("الهدف اليومي"));
    CmdShow = actionBar()->addNavigationButton(QStringLiteral("عرض"), QStringLiteral("CmdShow"));
    CmdShow->setMinimumHeight(56);
    Lst->setObjectName(QStringLiteral("Lst"));
    auto *layout = new QVBoxLayout(content());
    layout->addWidget(TxtDate);
    layout->addWidget(Lst, 1);
    connect(CmdShow, &QPushButton::clicked, this, &DailyTarget::fill);
}

void DailyTarget::fill() {
    const Sql::OwnConnection db;
    const auto daily = MonthTargets::dailyTarget(db, QDateTime::currentDateTime());
    // A failed read leaves the label and the grid as they were.
    if (!daily) return;
    TxtDate->setText(daily->label);
    QList<QStringList> rows;
    for (const MonthTargets::DailyRow &r : daily->rows)
        rows << QStringList{r.ItemName, shown(r.DailyTarger), NumberText(r.Collection), shown(r.LeftQTY),
                            shown(r.Percnt)};
    Lst->setRows(rows);
}

VX_REGISTER_VIEW(DailyTarget, "DailyTarget")
