#pragma once
// ClsVisit: the close-visit callout anchored at the exit button. Its reason box TxtReasone
// keeps what was typed between openings; CmdOkdddName closes the visit with a non-empty reason.

#include <functional>

class Callout;
class QString;
class QWidget;
class View;

class CloseVisitCallout {
public:
    // `reason` is the box's text, kept up to date as it is typed; `confirmed` runs with it
    // after the callout closed.
    static Callout *open(QWidget *anchor, View *host, QString *reason,
                         std::function<void(const QString &reason)> confirmed);
};
