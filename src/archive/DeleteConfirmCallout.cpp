/*
 * Builds the pop-up that asks before a document is deleted, opens it at the anchor and returns it
 * so that the caller can close it.
 */
#include "archive/DeleteConfirmCallout.h"

#include "platform/Callout.h"
#include "platform/View.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The delete key only runs confirm and does not close the pop-up, so confirm has to do that. Its
// connection has the host as context and ends with the host, which matters when confirm captures
// the host.
Callout *DeleteConfirmCallout::open(QWidget *anchor, View *host, const QString &question,
                                    std::function<void()> confirm) {
    auto *callout = new Callout(anchor, host);
    callout->setObjectName(QStringLiteral("AlertMe"));
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(new QLabel(question, box));
    auto *keys = new QHBoxLayout;
    auto *yes = new QPushButton(QStringLiteral("حذف"), box);
    yes->setObjectName(QStringLiteral("CmdConfirm"));
    auto *no = new QPushButton(QStringLiteral("إلغاء"), box);
    no->setObjectName(QStringLiteral("CmdCancel"));
    for (QPushButton *b : {yes, no}) {
        b->setMinimumSize(140, 56);
        keys->addWidget(b);
    }
    layout->addLayout(keys);
    callout->setContent(box);
    QObject::connect(yes, &QPushButton::clicked, host, std::move(confirm));
    QObject::connect(no, &QPushButton::clicked, callout, [callout] { callout->closeWith(false); });
    callout->openAnchored();
    return callout;
}
