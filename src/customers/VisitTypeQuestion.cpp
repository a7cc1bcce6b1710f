/*
 * Shows the visit-type question as a callout and passes its outcome to two callbacks. open returns
 * the callout to its caller; the outcome comes later through the button connections.
 */
#include "customers/VisitTypeQuestion.h"

#include "customers/DashboardPopup.h"
#include "platform/Callout.h"

#include <QGuiApplication>
#include <QPushButton>

Callout *VisitTypeQuestion::open(QWidget *anchor, View *host, std::function<void(int)> answered,
                                 std::function<void()> cancelled) {
    const DashboardPopup f = DashboardPopup::make(
        anchor, host, QStringLiteral("ClsVistType"), QStringLiteral("نوع الزيارة"),
        {{QStringLiteral("زيارة ميدانية"), QStringLiteral("VisitType1")},
         {QStringLiteral("طلب هاتفي"), QStringLiteral("VisitType2")},
         {QStringLiteral("إلغاء"), QStringLiteral("CmdCancelVisitType")}},
        0);
    Callout *callout = f.callout;
    // Keys follow the order given to make: type 1 is buttons[0], type 2 is buttons[1] and cancel
    // is buttons[2].
    for (int visitType : {1, 2})
        QObject::connect(f.buttons[visitType - 1], &QPushButton::clicked, callout,
                         [callout, answered, visitType] {
                             callout->closeWith(visitType);
                             answered(visitType);
                         });
    QObject::connect(f.buttons[2], &QPushButton::clicked, callout, [callout, cancelled] {
        callout->closeWith();
        cancelled();
    });
    // qApp outlives the callout; with the callout as context the connection ends when it is
    // destroyed. Neither callback runs on this path.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, callout,
                     [callout](Qt::ApplicationState state) {
                         if (state != Qt::ApplicationActive) callout->closeWith();
                     });
    callout->openAnchored();
    return callout;
}
