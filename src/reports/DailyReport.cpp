/*
 * Shows a fixed table of reports as tiles and opens the tapped one in the dashboard's right pane,
 * while the menu stays where it is. kEntries drives both halves: viewActivate lists icons and
 * captions in table order, and reportAt finds the view name by the same position. Reordering the
 * table therefore keeps each tile with its report.
 */
#include "reports/DailyReport.h"

#include "customers/DashTileModel.h"
#include "platform/Navigator.h"
#include "platform/SplitNavigator.h"
#include "platform/ViewRegistry.h"
#include "reports/DailyReportRnd.h"

#include <QListView>
#include <QScroller>
#include <QVBoxLayout>

namespace Charts {

namespace {
// The caption is read as UTF-8, the other two as Latin-1, so those must stay plain. The report is
// the name under which its view is registered, as with "Chartmain".
struct Entry {
    const char *icon;
    const char *caption;
    const char *report;
};
// Entries 1 and 5 share their caption and differ in their icons.
const Entry kEntries[] = {
    {":/report-chart-pie.svg", "التقرير اليومي", "Chartmain"},
    {":/report-target.svg", "الاهداف كميات", "SalesManTargetPerMonth"},
    {":/report-target.svg", "تقرير المبيعات الشهري", "SalesReport"},
    {":/report-money.svg", "تقرير التحصيل", "PaymentHistoryByDate"},
    {":/report-money.svg", "التقرير اليومي", "DailyTarget"},
    {":/report-money.svg", "زيارات الولاء", "LoyalityNotDone"},
    {":/report-chart-pie.svg", "تقرير المندوب اليومي", "SalesManReport"},
};
}  // namespace

DailyReport::DailyReport(QWidget *parent)
    : View(parent), Lst(new QListView(content())), m_model(new DashTileModel(this)) {
    Lst->setObjectName(QStringLiteral("Lst"));
    Lst->setModel(m_model);
    // The list owns the delegate as its parent, since setItemDelegate does not take it over.
    Lst->setItemDelegate(new DailyReportRnd(Lst));
    Lst->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    Lst->setFrameShape(QFrame::NoFrame);
    Lst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScroller::grabGesture(Lst->viewport(), QScroller::LeftMouseButtonGesture);
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(Lst);
    // Only a tap opens a report; moving the selection does not.
    connect(Lst, &QListView::clicked, this, [this](const QModelIndex &i) { open(i.row()); });
}

QString DailyReport::reportAt(int position) {
    // Positions -1 and 7 both give an empty name, which open takes as nothing to do.
    if (position < 0 || position >= int(std::size(kEntries))) return {};
    return QLatin1String(kEntries[position].report);
}

void DailyReport::viewActivate() {
    m_entries.clear();
    for (const Entry &e : kEntries)
        m_entries.append({QLatin1String(e.icon), QString::fromUtf8(e.caption), EntryCode});
    m_model->setTiles(m_entries);
}

void DailyReport::open(int position) {
    const QString report = reportAt(position);
    if (report.isEmpty()) return;
    SplitNavigator *split = SplitNavigator::of(navigator());
    // Without a split navigator around the menu there is no right pane, and the tap does nothing.
    if (split) split->rightNav()->pushView(report);
}

}  // namespace Charts

using ChartsDailyReport = Charts::DailyReport;
VX_REGISTER_VIEW(ChartsDailyReport, "Charts.DailyReport")
