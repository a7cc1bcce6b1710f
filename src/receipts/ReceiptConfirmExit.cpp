/*
 * Asks in a callout whether to leave without saving and runs the caller's function on yes alone;
 * either button closes the callout, with true for yes and false for no.
 */
#include "receipts/ReceiptConfirmExit.h"

#include "platform/Callout.h"
#include "platform/View.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace ReceiptConfirmExit {

Callout *open(QWidget *anchor, View *host, std::function<void()> yes) {
    auto *confirm = new Callout(anchor, host);
    confirm->setObjectName(QStringLiteral("ConfirmExit"));
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(new QLabel(QStringLiteral("هل تريد الخروج دون حفظ السند؟"), box));
    auto *row = new QHBoxLayout;
    auto *yesButton = new QPushButton(QStringLiteral("نعم"), box);
    yesButton->setObjectName(QStringLiteral("CmdYes"));
    auto *noButton = new QPushButton(QStringLiteral("لا"), box);
    noButton->setObjectName(QStringLiteral("CmdNo"));
    for (QPushButton *b : {yesButton, noButton}) {
        b->setMinimumSize(120, 56);
        row->addWidget(b);
    }
    layout->addLayout(row);
    confirm->setContent(box);
    // The function moves into the lambda because a click can come after open() has returned. With
    // the callout as context, the connection ends when the callout is destroyed.
    QObject::connect(yesButton, &QPushButton::clicked, confirm, [confirm, yes = std::move(yes)] {
        confirm->closeWith(true);
        // Calling an empty std::function would throw, so this test lets a caller pass none.
        if (yes) yes();
    });
    QObject::connect(noButton, &QPushButton::clicked, confirm, [confirm] { confirm->closeWith(false); });
    confirm->openAnchored();
    return confirm;
}

}  // namespace ReceiptConfirmExit
