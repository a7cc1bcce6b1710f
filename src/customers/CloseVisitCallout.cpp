/*
 * Builds the callout that asks why a visit is being closed and hands the answer back to whoever
 * opened it. Every edit in the box is copied straight into the caller's string, so text left
 * behind by a cancelled callout is there at the next opening. Only the confirm button with a
 * non-empty box reaches the callback.
 */
#include "customers/CloseVisitCallout.h"

#include "customers/DashboardPopup.h"
#include "platform/Callout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Callout *CloseVisitCallout::open(QWidget *anchor, View *host, QString *reason,
                                 std::function<void(const QString &)> confirmed) {
    const DashboardPopup f = DashboardPopup::make(
        anchor, host, QStringLiteral("ClsVisit"), QStringLiteral("إغلاق الزيارة"),
        {{QStringLiteral("إغلاق الزيارة"), QStringLiteral("CmdOkdddName")},
         {QStringLiteral("إلغاء"), QStringLiteral("CmdCancelClose")}},
        520);
    Callout *callout = f.callout;
    f.fields->addWidget(DashboardPopup::caption(QStringLiteral("سبب الزيارة أو ملاحظاتها"), f.body));
    auto *box = new QPlainTextEdit(*reason, f.body);
    box->setObjectName(QStringLiteral("TxtReasone"));
    box->setMinimumHeight(120);
    f.fields->addWidget(box);
    QObject::connect(box, &QPlainTextEdit::textChanged, callout,
                     [box, reason] { *reason = box->toPlainText(); });
    // An empty box leaves the callout open and runs nothing. The text is copied first because the
    // callout closes before the callback runs, so the callback never needs the box.
    QObject::connect(f.buttons[0], &QPushButton::clicked, callout, [callout, box, confirmed] {
        const QString typed = box->toPlainText();
        if (typed.isEmpty()) return;
        callout->closeWith(typed);
        confirmed(typed);
    });
    QObject::connect(f.buttons[1], &QPushButton::clicked, callout, [callout] { callout->closeWith(); });
    callout->openAnchored();
    box->setFocus();
    return callout;
}
