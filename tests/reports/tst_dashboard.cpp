/*
 * Checks the dashboard as two navigators inside an outer one: the left pane holds the report menu,
 * the right pane gets a new view for each entry opened. Opening a report leaves the outer
 * navigator alone, while the home button pushes onto it. A pane's view stops being active when the
 * dashboard is covered and becomes active again with it, which is why the tests cover the
 * dashboard and come back to it.
 */
#include "ReportFixture.h"
#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/SplitNavigator.h"
#include "platform/ViewRegistry.h"
#include "reports/DailyReport.h"
#include "reports/DashBoard.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {
// A plain view to put below or above the dashboard.
class Earlier : public View {};
}  // namespace

class TstDashBoard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ViewRegistry::add<Earlier>(QStringLiteral("Earlier")); }

    void sevenEntriesWhateverTheActivations() {
        ReportDb f;
        Navigator nav;
        nav.pushView(QStringLiteral("Earlier"));
        auto *dash = qobject_cast<DashBoard *>(nav.pushView(QStringLiteral("DashBoard")));
        QVERIFY(dash);
        auto *menu = qobject_cast<Charts::DailyReport *>(dash->Src->leftNav()->activeView());
        QVERIFY(menu);
        QVERIFY(menu->actionBar()->isHidden());
        // Each round covers the dashboard and activates it again. A menu that added its entries on
        // every activation would hold 28 by then, four times seven.
        for (int i = 0; i < 3; ++i) {
            nav.pushView(QStringLiteral("Earlier"));
            nav.popView();
        }
        QVERIFY(menu->isActive());
        QCOMPARE(menu->entries().size(), 7);
        QCOMPARE(menu->Lst->model()->rowCount(), 7);
        QStringList captions;
        for (const DashCust &e : menu->entries()) {
            QCOMPARE(e.Code, 19);
            captions << e.TXT;
        }
        QCOMPARE(captions, (QStringList{"التقرير اليومي", "الاهداف كميات", "تقرير المبيعات الشهري", "تقرير التحصيل",
                                        "التقرير اليومي", "زيارات الولاء", "تقرير المندوب اليومي"}));
        // Positions 0 and 4 have the same caption, so the image is what tells them apart.
        QVERIFY(menu->entries().at(0).IMG != menu->entries().at(4).IMG);
    }

    void eachPositionOpensItsReport() {
        ReportDb f;
        Navigator nav;
        auto *dash = qobject_cast<DashBoard *>(nav.pushView(QStringLiteral("DashBoard")));
        auto *menu = qobject_cast<Charts::DailyReport *>(dash->Src->leftNav()->activeView());
        Navigator *pane = dash->Src->rightNav();
        const QStringList reports{"Chartmain", "SalesManTargetPerMonth", "SalesReport", "PaymentHistoryByDate",
                                  "DailyTarget", "LoyalityNotDone", "SalesManReport"};
        for (int i = 0; i < reports.size(); ++i) {
            menu->open(i);
            QCOMPARE(pane->nameAt(pane->length() - 1), reports.at(i));
            QVERIFY(pane->activeView()->isActive());
            QCOMPARE(pane->activeView()->viewName(), reports.at(i));
        }
        menu->open(0);  // the same entry again: a new instance above the others
        menu->open(0);
        // The pane's own bottom view, seven reports and the two repeats. Covered views still count
        // in the length although the views themselves are gone.
        QCOMPARE(pane->length(), 1 + 9);
        QVERIFY(pane->viewAt(pane->length() - 2) == nullptr);  // covered reports are gone
        // Positions outside 0 to 6 open nothing.
        menu->open(7);
        menu->open(-1);
        QCOMPARE(pane->length(), 10);
        QCOMPARE(nav.names(), QStringList{"DashBoard"});
    }

    void homeGoesAboveTheDashboard() {
        ReportDb f;
        Connection::StaticLoged = true;
        Navigator nav;
        nav.pushView(QStringLiteral("Earlier"));
        auto *dash = qobject_cast<DashBoard *>(nav.pushView(QStringLiteral("DashBoard")));
        auto *menu = qobject_cast<Charts::DailyReport *>(dash->Src->leftNav()->activeView());
        menu->open(0);
        View *report = dash->Src->rightNav()->activeView();
        dash->CmdHome->click();
        QCOMPARE(nav.names(), (QStringList{"Earlier", "DashBoard", "NewHome"}));
        // Covered with the dashboard, its panes' views are not active.
        QVERIFY(!report->isActive());
        QVERIFY(!menu->isActive());
        nav.popView();
        QVERIFY(report->isActive());
        // The login flag is static and would stay set for the tests that follow.
        Connection::StaticLoged = false;
    }

    void dailyReportIsStillTheVisitReport() {
        ReportDb f;
        // The customer's daily visit report, whatever its class is called: it has the visit
        // report's fields, and it is not the report menu.
        Navigator nav;
        View *visit = nav.pushView(QStringLiteral("DailyReport"), {{"Cod", 7}});
        QVERIFY(visit);
        QVERIFY(!qobject_cast<Charts::DailyReport *>(visit));
        QVERIFY(visit->findChild<QLineEdit *>(QStringLiteral("TxtModSales")));
        // create() gives a view that no navigator holds, so the test deletes it itself.
        View *v = ViewRegistry::create(QStringLiteral("Charts.DailyReport"));
        QVERIFY(qobject_cast<Charts::DailyReport *>(v));
        delete v;
    }
};

QTEST_MAIN(TstDashBoard)
#include "tst_dashboard.moc"
