/*
 * Hosts two navigators side by side, one for the report menu and one for the chosen report. The
 * constructor builds the frame, creationComplete pushes a first view into each side, and
 * activation and deactivation are passed on to both navigators. The home button works on the main
 * navigator instead, outside the two panes.
 */
#include "reports/DashBoard.h"

#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/SplitNavigator.h"
#include "platform/ViewRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// What the report pane shows before a report is chosen.
class ReportPaneStart : public View {
public:
    ReportPaneStart() {
        setObjectName(QStringLiteral("ReportPaneStart"));
        auto *layout = new QVBoxLayout(content());
        auto *hint = new QLabel(QStringLiteral("اختر تقريراً من القائمة"), content());
        hint->setAlignment(Qt::AlignCenter);
        hint->setStyleSheet(QStringLiteral("font-size: 18pt; color: #5b6b7a;"));
        layout->addWidget(hint);
    }
};
}  // namespace

DashBoard::DashBoard(QWidget *parent) : View(parent), Src(new SplitNavigator(this, content())) {
    setTitle(QStringLiteral("لوحة التقارير"));
    Src->setObjectName(QStringLiteral("Src"));
    CmdHome = actionBar()->addNavigationButton(QStringLiteral("الرئيسية"), QStringLiteral("CmdHome"),
                                               QStringLiteral(":/report-home.svg"));
    connect(CmdHome, &QPushButton::clicked, this, [this] {
        // Without a main navigator the press does nothing.
        if (Navigator *main = mainNavigator()) main->pushView(QStringLiteral("NewHome"));
    });
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Src);
}

void DashBoard::creationComplete() {
    Src->leftNav()->pushView(QStringLiteral("Charts.DailyReport"));
    // The start view is local to this source and has no registered name, so it is pushed as an
    // object, unlike the menu.
    Src->rightNav()->pushView(new ReportPaneStart);
}

// While the dashboard is covered, the views of its two panes are not active.
void DashBoard::viewActivate() {
    Src->leftNav()->setShown(true);
    Src->rightNav()->setShown(true);
}

void DashBoard::viewDeactivate() {
    Src->leftNav()->setShown(false);
    Src->rightNav()->setShown(false);
}

VX_REGISTER_VIEW(DashBoard, "DashBoard")
