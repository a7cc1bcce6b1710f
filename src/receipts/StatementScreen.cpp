/*
 * Sets up what the statement screens have in common: a titled right-to-left bar with a back button
 * and, through setUp, a grid filling the content. setUp creates the content's layout itself, so it
 * needs a view whose content has none yet.
 */
#include "receipts/StatementScreen.h"

#include "platform/ActionBar.h"
#include "platform/Navigator.h"
#include "platform/View.h"
#include "receipts/PartiesGrid.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace StatementScreen {

void setUpBar(View *view, const QString &title) {
    view->setTitle(title);
    view->setLayoutDirection(Qt::RightToLeft);
    QPushButton *back = view->actionBar()->addNavigationButton(QStringLiteral("رجوع"), QStringLiteral("CmdBack"));
    QObject::connect(back, &QPushButton::clicked, view, [view] {
        // A view that sits in no navigator ignores the tap.
        if (view->navigator()) view->navigator()->popView();
    });
}

PartiesGrid *setUp(View *view, const QString &title, const QStringList &captions) {
    setUpBar(view, title);
    auto *layout = new QVBoxLayout(view->content());
    layout->setContentsMargins(16, 12, 16, 12);
    auto *grid = new PartiesGrid(captions, view->content());
    layout->addWidget(grid);
    return grid;
}

}  // namespace StatementScreen
