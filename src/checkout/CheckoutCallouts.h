#pragma once
// The checkout's three callouts, each modal and anchored at a control of the screen:
// AddRem (a remark typed into TxtRe, OK), Reamrks (the prepared remarks in Lst1, close) and
// ConfPrint (print or not). Each hands its answer to the screen and closes itself.

#include <QStringList>
#include <functional>

class Callout;
class QPushButton;
class QWidget;
class View;

namespace CheckoutCallouts {

// A named button no smaller than a finger, as the checkout's own buttons are.
QPushButton *button(const QString &text, const QString &name, QWidget *parent);

// Opens empty; OK closes it and hands over the typed text (possibly empty).
Callout *openAddRem(QWidget *anchor, View *host, std::function<void(const QString &)> typed);
// Lists `names`; a tapped name closes it and is handed over; close hands over nothing.
Callout *openRemarks(QWidget *anchor, View *host, const QStringList &names,
                     std::function<void(const QString &)> picked);
// "طباعة" (CmdPrint) or "بدون طباعة" (CmdNoPrint); `answer` runs with the choice once it is closed.
Callout *openConfPrint(QWidget *anchor, View *host, std::function<void(bool print)> answer);

}  // namespace CheckoutCallouts
