/*
 * Builds the rename callout, wires its three buttons and opens it at the anchor. The confirm
 * button passes the typed name and the check box state to the caller's callback, whose answer
 * decides whether the callout closes with that name or stays open for another try.
 */
#include "customers/RenameCallout.h"

#include "customers/DashboardPopup.h"
#include "platform/Callout.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Callout *RenameCallout::open(QWidget *anchor, View *host, const QString &name,
                             std::function<bool(const QString &, bool)> accepted) {
    // The handlers below pick the buttons by position, 0 confirm, 1 clear, 2 cancel, so reordering
    // this list means changing those indexes too.
    const DashboardPopup f = DashboardPopup::make(
        anchor, host, QStringLiteral("AlertMe"), QStringLiteral("اسم الزبون"),
        {{QStringLiteral("موافق"), QStringLiteral("CmdOkName")},
         {QStringLiteral("مسح"), QStringLiteral("CmdOkName0")},
         {QStringLiteral("إلغاء"), QStringLiteral("CmdCancelName")}},
        460);
    Callout *callout = f.callout;
    auto *box = new QLineEdit(name, f.body);
    box->setObjectName(QStringLiteral("TxtChangeName"));
    f.fields->addWidget(box);
    auto *ck = new QCheckBox(QStringLiteral("حفظ الاسم في بيانات الزبون"), f.body);
    ck->setObjectName(QStringLiteral("ck"));
    f.fields->addWidget(ck);
    // The callout is the context object, so the connection ends with it and the captured pointers
    // are not used afterwards.
    QObject::connect(f.buttons[0], &QPushButton::clicked, callout, [callout, box, ck, accepted] {
        if (box->text().isEmpty()) return;
        const QString typed = box->text();
        if (accepted(typed, ck->isChecked())) callout->closeWith(typed);
    });
    QObject::connect(f.buttons[1], &QPushButton::clicked, box, &QLineEdit::clear);
    QObject::connect(f.buttons[2], &QPushButton::clicked, callout, [callout] { callout->closeWith(); });
    callout->openAnchored();
    box->setFocus();
    box->selectAll();
    return callout;
}
