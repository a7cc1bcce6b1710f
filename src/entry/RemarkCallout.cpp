#include "entry/RemarkCallout.h"

#include "platform/Callout.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace RemarkCallout {

Callout *open(QWidget *anchor, View *host, const QString &remark, std::function<void(const QString &)> ok) {
    auto *callout = new Callout(anchor, host);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("AddRem"));
    auto *layout = new QVBoxLayout(box);
    auto *text = new QTextEdit(box);
    text->setObjectName(QStringLiteral("TxtRe"));
    text->setPlainText(remark);
    text->setMinimumSize(420, 160);
    auto *button = new QPushButton(QStringLiteral("موافق"), box);
    button->setObjectName(QStringLiteral("CmdRemOk"));
    button->setMinimumSize(56, 52);
    layout->addWidget(text);
    layout->addWidget(button);
    callout->setContent(box);
    QObject::connect(button, &QPushButton::clicked, callout, [callout, text, ok = std::move(ok)] {
        const QString typed = text->toPlainText();
        callout->closeWith();
        if (ok) ok(typed);
    });
    callout->openAnchored();
    return callout;
}

}  // namespace RemarkCallout
