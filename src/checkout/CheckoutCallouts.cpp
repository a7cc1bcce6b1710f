/*
 * Builds three small dialogs in the same way: a Frame creates the callout with its body and
 * column, the function adds and connects the controls, and Frame::open() shows the result as the
 * last step. The return value is the callout itself; the user's answer arrives through the
 * callback. Each handler takes its answer first, then closes the callout, then calls back, so the
 * callback starts after the close.
 */
#include "checkout/CheckoutCallouts.h"

#include "platform/Callout.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScroller>
#include <QVBoxLayout>

namespace CheckoutCallouts {

QPushButton *button(const QString &text, const QString &name, QWidget *parent) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setMinimumSize(120, 56);
    return b;
}

namespace {
// A callout with a right-to-left body in one column; open() shows it at its anchor.
struct Frame {
    Callout *callout;
    QWidget *body;
    QVBoxLayout *column;

    // The members are initialised in the order they are declared, and the column needs the body,
    // so `body` must stay declared before `column`. The body is created without a parent: a Frame
    // that never reached open() would leave it without an owner. A minimum width of 0 means none
    // is set.
    Frame(QWidget *anchor, View *host, const QString &name, int minimumWidth = 0)
        : callout(new Callout(anchor, host)), body(new QWidget), column(new QVBoxLayout(body)) {
        callout->setObjectName(name);
        body->setLayoutDirection(Qt::RightToLeft);
        if (minimumWidth > 0) body->setMinimumWidth(minimumWidth);
    }
    Callout *open() const {
        callout->setContent(body);
        callout->openAnchored();
        return callout;
    }
};
constexpr int RemarkWidth = 500;
}  // namespace

Callout *openAddRem(QWidget *anchor, View *host, std::function<void(const QString &)> typed) {
    const Frame f(anchor, host, QStringLiteral("AddRem"), RemarkWidth);
    auto *text = new QPlainTextEdit(f.body);
    text->setObjectName(QStringLiteral("TxtRe"));
    f.column->addWidget(text);
    QPushButton *ok = button(QStringLiteral("موافق"), QStringLiteral("CmdOk"), f.body);
    f.column->addWidget(ok);
    // The handler captures this pointer and not the Frame, which is gone once the function
    // returns.
    Callout *c = f.callout;
    QObject::connect(ok, &QPushButton::clicked, c, [c, text, typed] {
        // Read before closing, as the text box belongs to the callout's body.
        const QString t = text->toPlainText();
        c->closeWith();
        typed(t);
    });
    return f.open();
}

Callout *openRemarks(QWidget *anchor, View *host, const QStringList &names,
                     std::function<void(const QString &)> picked) {
    const Frame f(anchor, host, QStringLiteral("Reamrks"), RemarkWidth);
    auto *list = new QListWidget(f.body);
    list->setObjectName(QStringLiteral("Lst1"));
    list->addItems(names);
    QScroller::grabGesture(list->viewport(), QScroller::LeftMouseButtonGesture);
    f.column->addWidget(list);
    QPushButton *close = button(QStringLiteral("إغلاق"), QStringLiteral("CmdClose"), f.body);
    f.column->addWidget(close);
    Callout *c = f.callout;
    // The name is copied before closing because the item belongs to the list. The callout is the
    // connection's context, so the handler is dropped when the callout is destroyed.
    QObject::connect(list, &QListWidget::itemClicked, c, [c, picked](QListWidgetItem *item) {
        const QString name = item->text();
        c->closeWith();
        picked(name);
    });
    QObject::connect(close, &QPushButton::clicked, c, [c] { c->closeWith(); });
    return f.open();
}

Callout *openConfPrint(QWidget *anchor, View *host, std::function<void(bool print)> answer) {
    const Frame f(anchor, host, QStringLiteral("ConfPrint"));
    f.column->addWidget(new QLabel(QStringLiteral("هل تريد طباعة الطلبية؟"), f.body));
    auto *row = new QHBoxLayout;
    f.column->addLayout(row);
    Callout *c = f.callout;
    const QList<std::pair<QString, QString>> choices{{QStringLiteral("طباعة"), QStringLiteral("CmdPrint")},
                                                     {QStringLiteral("بدون طباعة"), QStringLiteral("CmdNoPrint")}};
    for (const auto &[caption, name] : choices) {
        QPushButton *choice = button(caption, name, f.body);
        row->addWidget(choice);
        // `print` is worked out while connecting, so the handler does not need `choices` later: it
        // is true for CmdPrint, the first entry, and false for CmdNoPrint. Reordering the choices
        // would swap the answers.
        QObject::connect(choice, &QPushButton::clicked, c, [c, answer, print = name == choices.first().second] {
            c->closeWith();
            answer(print);
        });
    }
    return f.open();
}

}  // namespace CheckoutCallouts
