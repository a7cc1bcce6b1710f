#pragma once
// ClsVistType: the visit-type question the order tiles ask before an order starts. Answers
// give visit type 1 or 2; cancel, or the application losing the focus, gives none.

#include <functional>

class Callout;
class QWidget;
class View;

class VisitTypeQuestion {
public:
    // Opens the question anchored at `anchor`. `answered` runs with 1 or 2 after the callout
    // closed; `cancelled` when the cancel key closed it. Losing the focus closes it silently.
    static Callout *open(QWidget *anchor, View *host, std::function<void(int)> answered,
                         std::function<void()> cancelled);
};
