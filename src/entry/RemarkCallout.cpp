/*
 * Builds a callout with a text box and an OK key, fills in the given text and opens it at the
 * anchor. The caller gets the callout back at once; the edited text arrives later through the
 * callback.
 */
#include "entry/RemarkCallout.h"

#include "platform/Callout.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

Callout *RemarkCallout::open(QWidget *anchor, View *host, const QString &text,
                             std::function<void(const QString &)> ok) {
    auto *callout = new Callout(anchor, host);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("AddRem"));
    auto *layout = new QVBoxLayout(box);
    auto *edit = new QTextEdit(box);
    edit->setObjectName(QStringLiteral("TxtRe"));
    edit->setPlainText(text);
    edit->setMinimumSize(420, 160);
    auto *okKey = new QPushButton(QStringLiteral("موافق"), box);
    okKey->setObjectName(QStringLiteral("CmdRemOk"));
    okKey->setMinimumSize(56, 52);
    layout->addWidget(edit);
    layout->addWidget(okKey);
    callout->setContent(box);
    QObject::connect(okKey, &QPushButton::clicked, callout, [callout, edit, ok = std::move(ok)] {
        // The text is copied out before closeWith(), so the callback does not depend on the text
        // box outliving the callout.
        const QString remark = edit->toPlainText();
        callout->closeWith();
        if (ok) ok(remark);
    });
    callout->openAnchored();
    return callout;
}
